/*
 * Assembles the record through which the shell gets the readings module: page description, manual
 * topics, settings, datasets and factories for the page and its dialogs. The first call of modul()
 * builds it and later calls return the same object. The factories run only when called, so
 * building the record creates no widget; they receive the data module or the main window at that
 * point.
 */
#include "EnergieModul.h"

#include "EnergieData.h"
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
    // A local static is initialised once, even with concurrent first calls, and lives until the
    // program ends, so callers may keep the reference. The inner m is a separate local that
    // becomes the static's value.
    static const Modul m = [] {
        Modul m;
        m.popis = energieStranka();
        m.prikaz = QStringLiteral("Energie");
        // Its start page and topics in the manual panel, in the panel's order.
        m.manual = {QStringLiteral("index_e.htm"),
                    {
                        {QStringLiteral("Pohyb v databázi"), QStringLiteral("e1.htm")},
                        {QStringLiteral("Nový záznam"), QStringLiteral("e2.htm")},
                        {QStringLiteral("Editace záznamu"), QStringLiteral("e3.htm")},
                        {QStringLiteral("Odstranit záznam"), QStringLiteral("e4.htm")},
                        {QStringLiteral("Řazení databáze"), QStringLiteral("e5.htm")},
                        {QStringLiteral("Výběr záznamů"), QStringLiteral("e6.htm")},
                        {QStringLiteral("Zrušení výběru"), QStringLiteral("e7.htm")},
                        {QStringLiteral("Měsíční spotřeba"), QStringLiteral("e8.htm")},
                        {QStringLiteral("Roční spotřeba"), QStringLiteral("e9.htm")},
                        {QStringLiteral("Přechod"), QStringLiteral("e10.htm")},
                    }};
        m.ikona = QStringLiteral("ac-adapter");
        m.nastaveni = Energie::klice();
        // Two datasets over one file: the grid stands on E, while the kind and payment lookups go
        // through E1.
        m.datasety = {{QStringLiteral("E"), Energie::kSoubor, {}}, {QStringLiteral("E1"), Energie::kSoubor, {}}};
        m.zavritPriVstupu = {};
        m.zavritDomu = {};
        m.stranka = [](TDataModule1* data, QWidget* parent) -> ModulovaStranka* {
            return new EnergiePanel(data, parent);
        };
        // Each key spells the class its factory creates. The main window is passed on as the
        // parent, and the services argument is not used.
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
