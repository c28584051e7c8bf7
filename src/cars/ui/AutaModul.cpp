#include "AutaModul.h"

#include "AutaPanel.h"
#include "AutaStranka.h"
#include "Katalog.h"
#include "TDataModule1.h"

namespace Auta {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = autaStranka();
        m.prikaz = QStringLiteral("Automobil");
        m.ikona = QStringLiteral("kv-auto");
        m.poradiPrechodu = 1;
        m.datasety = {{QStringLiteral("Auta"), Katalog::kAuta, QStringLiteral("SPZ")}, {QStringLiteral("A"), {}, {}}, {QStringLiteral("A1"), {}, {}}};
        m.domov = SeznamDomova{2, QStringLiteral("Table3"), Katalog::kAuta, QStringLiteral("SPZ"),
                               {{QString(), QStringLiteral("SPZ"), 90}, {QString(), QStringLiteral("DRUH")}},
                               QStringLiteral("Seznam evidovaných automobilů :"),
                               QStringLiteral("Počet evidovaných automobilů"), QStringLiteral("Přidat auto"),
                               QStringLiteral("Odstranit auto")};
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
        return m;
    }();
    return m;
}

} // namespace Auta
