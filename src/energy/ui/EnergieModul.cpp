#include "EnergieModul.h"

#include "EnergiePanel.h"
#include "EnergieStranka.h"
#include "Katalog.h"
#include "TDataModule1.h"

namespace Energie {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = energieStranka();
        m.prikaz = QStringLiteral("Energie");
        m.ikona = QStringLiteral("ac-adapter");
        m.poradiPrechodu = 6;
        m.datasety = {{QStringLiteral("E"), Katalog::kEnergie, {}}, {QStringLiteral("E1"), Katalog::kEnergie, {}}};
        m.zavritPriVstupu = {};
        m.zavritDomu = {};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new EnergiePanel(data, parent); };
        return m;
    }();
    return m;
}

} // namespace Energie
