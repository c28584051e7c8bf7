/*
 * Computes one kind's result for a whole year and opens a chart of that year. Both actions get the
 * year from rokVstupu, which reports a bad text itself, so its callers just stop when it returns
 * nothing. The chart takes the year alone, while the calculation also passes the chosen kind.
 */
#include "TEnergieSRDialog.h"

#include <QPushButton>

#include "GrafOkno.h"
#include "Hodiny.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "StatistikaVstupy.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TEnergieSRDialog::TEnergieSRDialog(QWidget* parent)
    : StatistikaDialog(QStringLiteral("TEnergieSRDialog"), QStringLiteral("Cena"), parent)
{
    m_rok = seznamRoku(this);
    const QString znaky = QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-");
    KlavesovyFiltr::povol(m_rok, znaky);
    // The combo box and its line edit are separate widgets with their own events, so the filter
    // goes on both. lineEdit() is null unless the combo box is editable.
    KlavesovyFiltr::povol(m_rok->lineEdit(), znaky);
    pridejVstup(QStringLiteral("Rok"), m_rok);
    sleduj(m_rok);
    connect(pridejTlacitko(QStringLiteral("Graf")), &QPushButton::clicked, this, [this]() {
        const std::optional<int> r = rokVstupu();
        if (!r)
            return;
        // The lambda holds its own copy of the year, so editing the field later does not change
        // what the chart asks for.
        GrafOkno::ukazNad(this, [rok = *r](DataError* e) { return Energie::prehled(*Okna::data(), rok, e); });
    });
}

std::optional<int> TEnergieSRDialog::rokVstupu() const
{
    bool cislo = false;
    const int rok = m_rok->currentText().trimmed().toInt(&cislo);
    // The text "20,5" fails toInt, 0 fails because QDate has no year 0, and 9998 is the last year
    // accepted.
    if (!cislo || !QDate(rok, 1, 1).isValid() || rok >= 9999) {
        Zpravy::obecnaChyba(QStringLiteral("„%1“ není platný rok.").arg(m_rok->currentText()));
        return std::nullopt;
    }
    return rok;
}

bool TEnergieSRDialog::vyplneno() const
{
    return !m_rok->currentText().isEmpty() && !druh()->currentText().isEmpty();
}

void TEnergieSRDialog::pripravVstupy()
{
    nastavRok(m_rok, Hodiny::dnes().year());
    vymazVysledky();
    m_rok->setFocus();
}

void TEnergieSRDialog::spocitej()
{
    const std::optional<int> rok = rokVstupu();
    if (!rok)
        return;
    DataError chyba;
    const auto v = Energie::rocni(*Okna::data(), druh()->currentText(), *rok, &chyba);
    if (!v) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukazVysledek(*v);
}
