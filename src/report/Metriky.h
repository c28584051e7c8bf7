#pragma once

#include "Sestava.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <vector>

namespace Sestava {

// The type of the reports and its sizes in millimetres, for laying out
// without a paint device. DejaVu Sans carries every Czech letter.
// Widths of texts with characters beyond the table below are measured once
// per text and kept: a report repeats its labels on every line. Needs a QGuiApplication (the font database).
class Metriky
{
public:
    Metriky();

    // The font to paint with; its size is in points, so it comes out the
    // same on every device.
    static QFont font(Pismo pismo);

    double vyskaRadku(Pismo pismo) const { return m_vyska[int(pismo)]; } // mm, with a little air
    double sirka(const QString& text, Pismo pismo = Pismo::Normalni);   // mm

private:
    std::vector<QFontMetricsF> m_mereni; // outline fonts at a large pixel size, so widths scale exactly
    double m_mmNaPixel[3];
    double m_vyska[3];
    QHash<QString, double> m_sirky[3];
    // Advances of the characters of Czech and western texts (up to Latin
    // Extended-A), measured on first use; -1 until then. With kerning off and
    // ligatures kept apart by the letter spacing, a text of these characters
    // is as wide as their advances added up, and adding up is what lets a
    // long report measure a million values without shaping each of them.
    static constexpr char16_t kZnaku = 0x180;
    double m_znaky[3][kZnaku];
    bool soucet(const QString& text, int pismo, double* sirka);
};

} // namespace Sestava
