/*
 * Supplies the wallet's yearly figures to the statistics base class and adds a button that charts
 * the same year's overview.
 */
#include "TPenezenkaSRDialog.h"

#include <QPushButton>

#include "GrafOkno.h"
#include "Okna.h"
#include "PenezenkaLogika.h"
#include "TDataModule1.h"

TPenezenkaSRDialog::TPenezenkaSRDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TPenezenkaSRDialog"), QStringLiteral("Peněženka"),
                             QStringLiteral("Roční statistika"), false, parent)
{
    connect(pridejTlacitko(QStringLiteral("Graf")), &QPushButton::clicked, this, [this]() {
        const std::optional<int> r = rokVstupu();
        if (!r)
            return;
        // The year is captured by value, so the loader keeps it after r is gone.
        GrafOkno::ukazNad(this, [this, rok = *r](DataError* e) { return Penezenka::prehled(*Okna::data(), rok, e); });
    });
}

// The month is unnamed because yearly figures do not use it.
std::optional<Kniha::Statistika> TPenezenkaSRDialog::statistika(int, int rok, DataError* error)
{
    return Penezenka::rocni(*Okna::data(), rok, error);
}
