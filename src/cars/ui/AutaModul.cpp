#include "AutaModul.h"

#include "AutaPanel.h"
#include "AutaStranka.h"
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
        m.zavritPriVstupu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.zavritDomu = {QStringLiteral("A"), QStringLiteral("A1")};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* { return new AutaPanel(data, parent); };
        return m;
    }();
    return m;
}

} // namespace Auta
