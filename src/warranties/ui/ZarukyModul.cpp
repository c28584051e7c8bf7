/*
 * Builds the one descriptor through which the rest of the program reaches the warranties: page
 * description, manual topics, settings keys, datasets, home notice and the factories for page,
 * reports and dialogs. It holds plain values and lambdas, and the page and dialogs are created
 * only when their lambda is called with a parent. The notice lambdas read the date at each call,
 * while the plain values are fixed when the descriptor is built.
 */
#include "ZarukyModul.h"

#include "ZarukyData.h"
#include "ZarukyPanel.h"
#include "ZarukyStranka.h"
#include "ZarukyLogika.h"
#include "Hodiny.h"
#include "Katalog.h"
#include "TDataModule1.h"
#include "TZarukyEDialog.h"
#include "TZarukyKDialog.h"
#include "TZarukyNDialog.h"
#include "TZarukyODialog.h"
#include "TZarukyT1Dialog.h"
#include "TZarukyTDialog.h"

namespace Zaruky {

const Modul& modul()
{
    // A function-local static is initialised on the first call, and only once even with concurrent
    // callers. The returned reference therefore stays valid until the program exits.
    static const Modul m = [] {
        Modul m;
        m.popis = zarukyStranka();
        m.prikaz = QStringLiteral("Záruky");
        // Its start page and topics in the manual panel, in the panel's order.
        m.manual = {QStringLiteral("index_z.htm"),
                    {
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("z1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("z2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("z3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("z4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("z5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("z6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("z7.htm")},
                        {QStringLiteral("Tisk a náhled sestav"), QStringLiteral("z8.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("z9.htm")},
                    }};
        m.ikona = QStringLiteral("security-high");
        m.nastaveni = Zaruky::klice();
        // Z and Z1 are two dataset names over the same file, kSoubor. The close lists below repeat
        // these strings, so a renamed dataset must be renamed there too.
        m.datasety = {{QStringLiteral("Z"), Zaruky::kSoubor, {}}, {QStringLiteral("Z1"), Zaruky::kSoubor, {}}};
        // Whoever keeps warranties wants to hear of one before it runs out.
        m.oznameni = OznameniDomova{kOznameni,
                                    [](const QString& dataFolder, DataError* error) {
                                        // The day is asked for at each call and not captured,
                                        // because the descriptor outlives midnight and a stored
                                        // date would go stale. The count and the selection below
                                        // use the same clock, so the records selected belong to
                                        // the day that was counted.
                                        return pocetKoncicich(dataFolder, Hodiny::dnes(), error);
                                    },
                                    [] { return vyberKoncicich(Hodiny::dnes()); }};
        m.zavritPriVstupu = {QStringLiteral("Z"), QStringLiteral("Z1")};
        m.zavritDomu = {QStringLiteral("Z")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* {
            return new ZarukyPanel(data, parent);
        };
        m.sestavy = {
            {"TZarukyT1Dialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyT1Dialog(hlavni); }},
        };
        m.okna = {
            {"TZarukyEDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyEDialog(hlavni); }},
            {"TZarukyKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyKDialog(hlavni); }},
            {"TZarukyODialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyODialog(hlavni); }},
            {"TZarukyNDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyNDialog(hlavni); }},
            {"TZarukyTDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TZarukyTDialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Zaruky
