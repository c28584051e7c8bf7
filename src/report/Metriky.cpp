#include "Metriky.h"

#include <algorithm>
#include <iterator>

namespace Sestava {

namespace {
constexpr int kMericiPixely = 720; // outline size used for measuring
constexpr double kMmNaBod = 25.4 / 72;

double bodu(Pismo pismo)
{
    switch (pismo) {
    case Pismo::Velke:
        return 14;
    default:
        return 9;
    }
}
} // namespace

QFont Metriky::font(Pismo pismo)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(bodu(pismo));
    f.setBold(pismo != Pismo::Normalni);
    // The same advances on screen, in the PDF and on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // Letter spacing other than none keeps the shaper from joining "fi" into
    // one glyph, which a PDF reader would copy and search as "ﬁ".
    f.setLetterSpacing(QFont::PercentageSpacing, 100.001);
    return f;
}

Metriky::Metriky()
{
    for (auto& p : m_znaky)
        std::fill(std::begin(p), std::end(p), -1.0);
    for (int i = 0; i < 3; ++i) {
        QFont f = font(Pismo(i));
        f.setPixelSize(kMericiPixely);
        f.setStyleStrategy(QFont::ForceOutline);
        m_mereni.emplace_back(f);
        m_mmNaPixel[i] = bodu(Pismo(i)) * kMmNaBod / kMericiPixely;
        m_vyska[i] = m_mereni.back().lineSpacing() * m_mmNaPixel[i] * 1.15;
    }
}

bool Metriky::soucet(const QString& text, int i, double* sirka)
{
    double s = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= kZnaku)
            return false;
        double& z = m_znaky[i][u];
        if (z < 0)
            z = m_mereni[size_t(i)].horizontalAdvance(c) * m_mmNaPixel[i];
        s += z;
    }
    *sirka = s;
    return true;
}

double Metriky::sirka(const QString& text, Pismo pismo)
{
    const int i = int(pismo);
    if (double s; soucet(text, i, &s))
        return s;
    auto it = m_sirky[i].constFind(text);
    if (it != m_sirky[i].constEnd())
        return *it;
    const double s = m_mereni[i].horizontalAdvance(text) * m_mmNaPixel[i];
    m_sirky[i].insert(text, s);
    return s;
}

} // namespace Sestava
