/*
 * Adds a chart button to the refuelling statistics of one year; a click without a usable year does
 * nothing.
 */
#include "TAutaSRDialog.h"

#include <QPushButton>

#include "AutaLogika.h"
#include "GrafOkno.h"
#include "Okna.h"
#include "TDataModule1.h"

TAutaSRDialog::TAutaSRDialog(QWidget* parent)
    : TankovaniDialog(QStringLiteral("TAutaSRDialog"), false, parent)
{
    connect(pridejTlacitko(QStringLiteral("Graf")), &QPushButton::clicked, this, [this]() {
        const std::optional<int> r = rokVstupu();
        if (!r)
            return;
        // The year is copied into the lambda, while m_spz is read through this each time the
        // lambda runs.
        GrafOkno::ukazNad(this,
                          [this, rok = *r](DataError* e) { return Auta::prehled(*Okna::data(), m_spz, rok, e); });
    });
}
