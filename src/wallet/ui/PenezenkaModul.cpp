/*
 * Describes the wallet to the rest of the application in a single record: the page description,
 * manual topics, settings, datasets, the home list and the factories for the page and its dialogs.
 * No window is created and no table opened while the record is being filled; that waits until its
 * lambdas are called. An entry can be opened from the home list through the handlers here or from
 * the page through PenezenkaPanel, and the Puvod value tells the two apart afterwards.
 */
#include "PenezenkaModul.h"

#include "PenezenkaData.h"
#include "PenezenkaPanel.h"
#include "PenezenkaStranka.h"
#include "Katalog.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TPenezenkaEDialog.h"
#include "TPenezenkaKDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPenezenkaODialog.h"
#include "TPenezenkaPDialog.h"
#include "TPenezenkaSDialog.h"
#include "TPenezenkaSRDialog.h"
#include "TPenezenkaT1Dialog.h"
#include "TPenezenkaTDialog.h"

namespace Penezenka {

const Modul& modul()
{
    // Built by the lambda on the first call and kept until the program ends, so the returned
    // reference stays valid. The inner m is a separate, still changeable object from which the
    // constant one is made.
    static const Modul m = [] {
        Modul m;
        m.popis = penezenkaStranka();
        m.prikaz = QStringLiteral("Peněženka");
        // Its start page and topics in the manual panel, in the panel's order.
        m.manual = {QStringLiteral("index_p.htm"),
                    {
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("p1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("p2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("p3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("p4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("p5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("p6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("p7.htm")},
                        {QStringLiteral("Měsíční pohyby"), QStringLiteral("p8.htm")},
                        {QStringLiteral("Roční pohyby"), QStringLiteral("p9.htm")},
                        {QStringLiteral("Tisk a náhled sestav"), QStringLiteral("p10.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("p11.htm")},
                    }};
        m.ikona = QStringLiteral("accessories-calculator");
        m.nastaveni = Penezenka::klice();
        // Two names over one file: the page description gives P to the grid and P1 to searching.
        // PohybDialog::zobraz also reads its list of descriptions through P1, so it need not move
        // P.
        m.datasety = {{QStringLiteral("P"), Penezenka::kSoubor, {}}, {QStringLiteral("P1"), Penezenka::kSoubor, {}}};
        m.domov = SeznamDomova{QStringLiteral("Table2"),
                               Penezenka::kSoubor,
                               QStringLiteral("DATUM"),
                               {{QString(), QStringLiteral("DATUM"), 80, true},
                                {QString(), QString()},
                                {QString(), QStringLiteral("CASTKA")}},
                               QStringLiteral("Seznam příjmů a výdajů v peněžence :"),
                               QStringLiteral("Počet záznamů v peněžence"),
                               QStringLiteral("Přidat záznam"),
                               QStringLiteral("Odstranit záznam")};
        // The home list's buttons open the dialogs on the home cursor.
        m.domov->naPodrobnosti = [](Dataset& seznam, const QString&) {
            Okna::dej<TPenezenkaPDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naPridat = [](Dataset& seznam, const QString&) {
            // Puvod::Domov has two effects later: PohybDialog::hideEvent puts the dataset back to
            // DATUM order, and PenezenkaPanel::dialogZmenil leaves the page's balance alone.
            Okna::dej<TPenezenkaNDialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.domov->naOdstranit = [](Dataset& seznam, const QString&) {
            Okna::dej<TPenezenkaODialog>()->otevri(&seznam, Puvod::Domov);
        };
        m.zavritPriVstupu = {QStringLiteral("P"), QStringLiteral("P1")};
        m.zavritDomu = {QStringLiteral("P"), QStringLiteral("P1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* {
            return new PenezenkaPanel(data, parent);
        };
        m.poPrihlaseni = [](TDataModule1& data, DataError* error) {
            // The wallet is kept open by date at its last entry once somebody logged in.
            Dataset& d = data.sada(QStringLiteral("P"));
            // The order is set first, so that last() moves to the end by date and not to the row
            // written last. When open fails, its error is left to the caller and last() is not
            // reached.
            d.setOrder(QStringLiteral("DATUM"));
            if (!d.open(error))
                return false;
            d.last();
            return true;
        };
        m.sestavy = {
            {"TPenezenkaT1Dialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaT1Dialog(hlavni); }},
        };
        // The factories for adding and editing use the Sluzby argument because PohybDialog keeps a
        // reference to it; that object has to outlive both dialogs. The others leave it unnamed.
        // Every dialog gets the main window as its parent.
        m.okna = {
            {"TPenezenkaPDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaPDialog(hlavni); }},
            {"TPenezenkaEDialog",
             [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TPenezenkaEDialog(s, hlavni); }},
            {"TPenezenkaKDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaKDialog(hlavni); }},
            {"TPenezenkaODialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaODialog(hlavni); }},
            {"TPenezenkaNDialog",
             [](QWidget* hlavni, const Sluzby& s) -> QWidget* { return new TPenezenkaNDialog(s, hlavni); }},
            {"TPenezenkaSDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaSDialog(hlavni); }},
            {"TPenezenkaSRDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaSRDialog(hlavni); }},
            {"TPenezenkaTDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TPenezenkaTDialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Penezenka
