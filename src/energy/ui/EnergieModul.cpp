#include "EnergieModul.h"

#include "EnergiePanel.h"
#include "EnergieStranka.h"
#include "Katalog.h"
#include "TDataModule1.h"
#include "TEnergieEDialog.h"
#include "TEnergieKDialog.h"
#include "TEnergieNDialog.h"
#include "TEnergieODialog.h"
#include "TEnergieSDialog.h"
#include "TEnergieSRDialog.h"
#include "TEnergieSVDialog.h"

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
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* {
            return new EnergiePanel(data, parent);
        };
        m.okna = {
            {"TEnergieKDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieKDialog(hlavni); }},
            {"TEnergieODialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieODialog(hlavni); }},
            {"TEnergieNDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieNDialog(hlavni); }},
            {"TEnergieEDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieEDialog(hlavni); }},
            {"TEnergieSDialog", [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSDialog(hlavni); }},
            {"TEnergieSRDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSRDialog(hlavni); }},
            {"TEnergieSVDialog",
             [](QWidget* hlavni, const Sluzby&) -> QWidget* { return new TEnergieSVDialog(hlavni); }},
        };
        return m;
    }();
    return m;
}

} // namespace Energie
