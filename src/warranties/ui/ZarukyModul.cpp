#include "ZarukyModul.h"

#include "ZarukyPanel.h"
#include "ZarukyStranka.h"
#include "Katalog.h"
#include "TDataModule1.h"

namespace Zaruky {

const Modul& modul()
{
    static const Modul m = [] {
        Modul m;
        m.popis = zarukyStranka();
        m.prikaz = QStringLiteral("Záruky");
        m.ikona = QStringLiteral("security-high");
        m.poradiPrechodu = 5;
        m.datasety = {{QStringLiteral("Z"), Katalog::kZaruky, {}}, {QStringLiteral("Z1"), Katalog::kZaruky, {}}};
        m.zavritPriVstupu = {QStringLiteral("Z"), QStringLiteral("Z1")};
        m.zavritDomu = {QStringLiteral("Z")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new ZarukyPanel(data, parent); };
        return m;
    }();
    return m;
}

} // namespace Zaruky
