#pragma once

#include "Sestava.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <vector>

namespace Sestava {

// The type of the reports and its sizes in millimetres, for laying out
// without a paint device. DejaVu Sans carries every Czech letter.
// Widths are measured once per text and kept: a report repeats its labels
// on every line. Needs a QGuiApplication (the font database).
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
    // Advances of the characters numbers and dates are written with ("0"-"9",
    // ",", ".", "-", " "), measured on first use; -1 until then. Nearly every
    // amount of a long report is a text of its own, and adding these up is
    // what shaping the text would give (no kerning, no ligatures among them).
    double m_znaky[3][128];
    bool cislice(const QString& text, int pismo, double* sirka);
};

} // namespace Sestava
