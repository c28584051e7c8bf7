/*
 * Builds the one descriptor through which the shell runs the accounts module: its page, help
 * topics, datasets, home list and dialogs. Much of it is plain data; the behaviour sits in
 * callbacks that run later, when a home list button is used, the page is created or somebody logs
 * in. The home callbacks look their dialogs up by type with Okna::dej, and the factories near the
 * end create those same classes under their class names.
 */
#include "UctyModul.h"

#include "UctyData.h"
#include "UctyPanel.h"
#include "UctyStranka.h"
#include "Katalog.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TUctyEDialog.h"
#include "TUctyKDialog.h"
#include "TUctyNDialog.h"
#include "TUctyODDialog.h"
#include "TUctyODialog.h"
#include "TUctyPDialog.h"
#include "TUctySDialog.h"
#include "TUctySRDialog.h"
#include "TUctyT1Dialog.h"
#include "TUctyTDialog.h"
#include "TUctyZDialog.h"
#include "Cile.h"

namespace Ucty {

// Returns the same object on every call, so callers may keep the reference. The lambda fills the
// static on the first call, and the language guarantees that this happens once even with
// concurrent callers.
const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        // UctyPanel hands the same uctyStranka() description to its base class, so the shell and
        // the page work from one source.
        m.popis = uctyStranka();
        m.prikaz = QStringLiteral("Účty");
        // The register topics come first, though they carry the highest page numbers.
        m.manual = {QStringLiteral("index_u.htm"),
                    {
                        {QStringLiteral("Přidání / odebrání účtu"), QStringLiteral("u13.htm")},
                        {QStringLiteral("Informace o účtu"), QStringLiteral("u14.htm")},
                        {QStringLiteral("Výběr účtu"), QStringLiteral("u12.htm")},
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("u1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("u2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("u3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("u4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("u5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("u6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("u7.htm")},
                        {QStringLiteral("Měsíční pohyby"), QStringLiteral("u8.htm")},
                        {QStringLiteral("Roční pohyby"), QStringLiteral("u9.htm")},
                        {QStringLiteral("Tisk a náhled sestav"), QStringLiteral("u10.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("u11.htm")},
                        {QStringLiteral("Import výpisu a export"), QStringLiteral("u15.htm")},
                    }};
        m.ikona = QStringLiteral("x-office-spreadsheet");
        m.nastaveni = Ucty::klice();
        // The register has a fixed table and field. The other two entries leave both blank, as the
        // movement table depends on which account is opened.
        m.datasety = {{QStringLiteral("Ucty"), Cile::kUcty, QStringLiteral("CISLO")},
                      {QStringLiteral("U"), {}, {}},
                      {QStringLiteral("U1"), {}, {}}};
        // The home list reads the same table and field as the register dataset above.
        m.domov = SeznamDomova{QStringLiteral("Table1"),
                               Cile::kUcty,
                               QStringLiteral("CISLO"),
                               {{QString(), QStringLiteral("CISLO")}},
                               QStringLiteral("Seznam evidovaných bankovních účtů :"),
                               QStringLiteral("Počet evidovaných účtů"),
                               QStringLiteral("Přidat účet"),
                               QStringLiteral("Odstranit účet")};
        // The home list's buttons open the register dialogs on the home cursor.
        m.domov->naPodrobnosti = [](Dataset& seznam, const QString&) {
            Okna::dej<TUctyPDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naPridat = [](Dataset& seznam, const QString&) {
            // The dialog works on the home list's own dataset, not on a copy, and keeps the
            // pointer after this call. The dataset therefore has to stay alive while the dialog is
            // in use.
            Okna::dej<TUctyNDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naOdstranit = [](Dataset& seznam, const QString&) {
            Okna::dej<TUctyODDialog>()->otevri(&seznam, Puvod::Domov);
        };
        // The register dataset is in neither of these two lists, which fits its being kept open
        // from login on.
        m.zavritPriVstupu = {QStringLiteral("U"), QStringLiteral("U1")};
        m.zavritDomu = {QStringLiteral("U"), QStringLiteral("U1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new UctyPanel(data, parent); };
        m.poPrihlaseni = [](TDataModule1& data, DataError* error) {
            // The list of accounts is kept open at its first record once somebody logged in.
            Dataset& d = data.sada(QStringLiteral("Ucty"));
            // On failure the reason is left in the caller's error and the cursor is not moved.
            if (!d.open(error))
                return false;
            d.first();
            return true;
        };
        // The report is listed apart from the windows below; the print dialog later fetches it by
        // type.
        m.sestavy = {
            {"TUctyT1Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyT1Dialog(hlavni); }},
        };
        // The services matter only to TUctyNDialog, which keeps a reference to them, so they must
        // outlive it; the other factories ignore them. The import dialog is not listed because the
        // page makes it itself at its first use.
        m.okna = {
            {"TUctyODialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyODialog(hlavni); }},
            {"TUctyEDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyEDialog(hlavni); }},
            {"TUctyNDialog", [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TUctyNDialog(s, hlavni); }},
            {"TUctyPDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyPDialog(hlavni); }},
            {"TUctyZDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyZDialog(hlavni); }},
            {"TUctyODDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyODDialog(hlavni); }},
            {"TUctyKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyKDialog(hlavni); }},
            {"TUctySDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctySDialog(hlavni); }},
            {"TUctySRDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctySRDialog(hlavni); }},
            {"TUctyTDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TUctyTDialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Ucty
