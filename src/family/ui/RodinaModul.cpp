/*
 * Describes the Rodina module to the shell as one object of data and callbacks: page, manual
 * topics, datasets, home page list and dialog factories. The callbacks run later, when the shell
 * calls them. On the home page, viewing and deleting first check the user against the record the
 * list stands on, while adding opens its dialog directly. The nearest birthday travels separately:
 * a recalculation after login, and a signal that carries the result to the home page.
 */
#include "RodinaModul.h"

#include "RodinaData.h"
#include "RodinaPanel.h"
#include "RodinaStranka.h"
#include "RodinaLogika.h"
#include "Katalog.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TRodinaEDialog.h"
#include "TRodinaKDialog.h"
#include "TRodinaNDialog.h"
#include "TRodinaODialog.h"
#include "TRodinaPDialog.h"
#include "Zpravy.h"

namespace Rodina {

namespace {

// Another member's record asked for by someone who is not the administrator.
void odmitni(const QString& text)
{
    Zpravy::zobraz({Zpravy::Druh::Chyba, Zpravy::kTitulek, text, Zpravy::Typ::Chyba, Zpravy::OK});
}

} // namespace

// Built by the lambda on the first call and kept as a function-local static, so later calls return
// the same object and the reference stays valid until program exit.
const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = rodinaStranka();
        m.prikaz = QStringLiteral("Rodina");
        // Its start page and topics in the manual panel, in the panel's order.
        m.manual = {QStringLiteral("index_r.htm"),
                    {
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("r1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("r2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("r3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("r4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("r5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("r6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("r7.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("r8.htm")},
                    }};
        m.ikona = QStringLiteral("system-users");
        m.nastaveni = Rodina::klice();
        // Both names stand for the same file, Rodina::kSoubor; only R is given MESIC.
        m.datasety = {{QStringLiteral("R"), Rodina::kSoubor, QStringLiteral("MESIC")},
                      {QStringLiteral("R1"), Rodina::kSoubor, {}}};
        // Must be assigned before the callbacks below are attached: they are members of this
        // value, and assigning it later would discard them.
        m.domov = SeznamDomova{QStringLiteral("Table4"),
                               Rodina::kSoubor,
                               QStringLiteral("OSOBA"),
                               {{QString(), QStringLiteral("OSOBA")}},
                               QStringLiteral("Seznam členů domácnosti :"),
                               QStringLiteral("Počet členů domácnosti"),
                               QStringLiteral("Přidat člena"),
                               QStringLiteral("Odstranit člena")};
        // From the home page a member sees and deletes only his own record; the administrator any.
        m.domov->naPodrobnosti = [](Dataset& seznam, const QString& uzivatel) {
            // The name is read from the record the list stands on at the moment of the call, and a
            // refusal returns before the dialog is fetched.
            if (!smiNaClena(uzivatel, seznam.text("OSOBA")))
                return odmitni(kNesmiPodrobnosti);
            Okna::dej<TRodinaPDialog>()->otevri(&seznam, Puvod::Domov);
        };
        // The user name is ignored here: adding has no ownership check.
        m.domov->naPridat = [](Dataset& seznam, const QString&) {
            Okna::dej<TRodinaNDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naOdstranit = [](Dataset& seznam, const QString& uzivatel) {
            if (!smiNaClena(uzivatel, seznam.text("OSOBA")))
                return odmitni(kNesmiOdstranit);
            Okna::dej<TRodinaODialog>()->otevri(&seznam, Puvod::Domov);
        };
        // Names from m.datasety above; renaming a dataset there means renaming it in both lists.
        m.zavritPriVstupu = {QStringLiteral("R"), QStringLiteral("R1")};
        m.zavritDomu = {QStringLiteral("R"), QStringLiteral("R1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* {
            return new RodinaPanel(data, parent);
        };
        // The nearest birthday on the home page: computed once somebody logs in,
        // and whatever computed it last (the Family page, a family dialog) is shown.
        m.napojDomov = [](DomovskaStrana& domov, QObject* kontext) {
            // The lambda holds domov by reference and the connection ends with kontext, so kontext
            // must not outlive the home page.
            QObject::connect(&PosledniNarozeniny::instance(), &PosledniNarozeniny::zmeneno, kontext,
                             [&domov](const NejblizsiNarozeniny& n) {
                                 domov.setNarozeniny(n.jmeno, n.datumNarozeni, n.vek, n.dni);
                             });
        };
        m.poPrihlaseni = [](TDataModule1& data, DataError* error) {
            // Shows no message itself: the result and the error go back to the caller.
            return prepocitejNarozeniny(data.dataFolder(), error);
        };
        m.okna = {
            {"TRodinaEDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaEDialog(hlavni); }},
            {"TRodinaPDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaPDialog(hlavni); }},
            {"TRodinaNDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaNDialog(hlavni); }},
            {"TRodinaKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaKDialog(hlavni); }},
            {"TRodinaODialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TRodinaODialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Rodina
