#include "AutaModul.h"

#include "AutaPanel.h"
#include "AutaStranka.h"
#include "Dataset.h"
#include "Katalog.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaNDialog.h"
#include "TAutaODDialog.h"
#include "TAutaODialog.h"
#include "TAutaPDialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaT1Dialog.h"
#include "TAutaT2Dialog.h"
#include "TAutaT3Dialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"

namespace Auta {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = autaStranka();
        m.prikaz = QStringLiteral("Automobil");
        m.ikona = QStringLiteral("kv-auto");
        m.poradiPrechodu = 1;
        m.datasety = {{QStringLiteral("Auta"), Katalog::kAuta, QStringLiteral("SPZ")},
                      {QStringLiteral("A"), {}, {}},
                      {QStringLiteral("A1"), {}, {}}};
        m.domov = SeznamDomova{2,
                               QStringLiteral("Table3"),
                               Katalog::kAuta,
                               QStringLiteral("SPZ"),
                               {{QString(), QStringLiteral("SPZ"), 90}, {QString(), QStringLiteral("DRUH")}},
                               QStringLiteral("Seznam evidovaných automobilů :"),
                               QStringLiteral("Počet evidovaných automobilů"),
                               QStringLiteral("Přidat auto"),
                               QStringLiteral("Odstranit auto")};
        // The home list's buttons open the register dialogs on the home cursor.
        m.domov->naPodrobnosti = [](Dataset& seznam, const QString&) {
            Okna::dej<TAutaPDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naPridat = [](Dataset& seznam, const QString&) {
            Okna::dej<TAutaNDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naOdstranit = [](Dataset& seznam, const QString&) {
            Okna::dej<TAutaODDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.zavritPriVstupu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.zavritDomu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new AutaPanel(data, parent); };
        m.poPrihlaseni = [](TDataModule1& data, DataError* error) {
            // The list of cars is kept open at its first record once somebody logged in.
            Dataset& d = data.sada(QStringLiteral("Auta"));
            if (!d.open(error))
                return false;
            d.first();
            return true;
        };
        m.sestavy = {
            {"TAutaT1Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT1Dialog(hlavni); }},
            {"TAutaT2Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT2Dialog(hlavni); }},
            {"TAutaT3Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaT3Dialog(hlavni); }},
        };
        m.okna = {
            {"TAutaNDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaNDialog(hlavni); }},
            {"TAutaPDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPDialog(hlavni); }},
            {"TAutaODialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaODialog(s, hlavni); }},
            {"TAutaKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaKDialog(hlavni); }},
            {"TAutaODDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaODDialog(hlavni); }},
            {"TAutaZDialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaZDialog(s, hlavni); }},
            {"TAutaEDialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TAutaEDialog(s, hlavni); }},
            {"TAutaSDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSDialog(hlavni); }},
            {"TAutaSRDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaSRDialog(hlavni); }},
            {"TAutaPSDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaPSDialog(hlavni); }},
            {"TAutaTDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TAutaTDialog(hlavni); }},
        };
        m.poradiSestav = 2;
        return m;
    }();
    return m;
}

} // namespace Auta
