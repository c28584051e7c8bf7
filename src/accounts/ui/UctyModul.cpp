#include "UctyModul.h"

#include "UctyPanel.h"
#include "UctyStranka.h"
#include "TDataModule1.h"

namespace Ucty {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = uctyStranka();
        m.prikaz = QStringLiteral("Účty");
        m.ikona = QStringLiteral("x-office-spreadsheet");
        m.poradiPrechodu = 4;
        m.zavritPriVstupu = {QStringLiteral("U"), QStringLiteral("U1")};
        m.zavritDomu = {QStringLiteral("U"), QStringLiteral("U1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new UctyPanel(data, parent); };
        return m;
    }();
    return m;
}

} // namespace Ucty
