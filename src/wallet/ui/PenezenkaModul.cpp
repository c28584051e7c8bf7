#include "PenezenkaModul.h"

#include "PenezenkaPanel.h"
#include "PenezenkaStranka.h"
#include "TDataModule1.h"

namespace Penezenka {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = penezenkaStranka();
        m.prikaz = QStringLiteral("Peněženka");
        m.ikona = QStringLiteral("accessories-calculator");
        m.poradiPrechodu = 3;
        m.zavritPriVstupu = {QStringLiteral("P"), QStringLiteral("P1")};
        m.zavritDomu = {QStringLiteral("P"), QStringLiteral("P1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new PenezenkaPanel(data, parent); };
        return m;
    }();
    return m;
}

} // namespace Penezenka
