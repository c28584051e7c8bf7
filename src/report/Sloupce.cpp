/*
 * Fits values into columns by measured width: the free functions wrap, shorten and check texts,
 * and Sloupce shares the printable width among its columns. Its constructor and zmer() collect the
 * widest need of each column, rozvrhni() turns these into positions and widths, and nadpisy(),
 * radek() and vyska() read the result. Rows measured after rozvrhni() change no width until it
 * runs again. Wrapped lines are cached per column, so vyska() and a later radek() of the same row
 * wrap its values once in the normal type.
 */
#include "Sloupce.h"

#include "DbfTable.h"

#include <algorithm>
#include <numeric>

namespace Sestava {

namespace {

constexpr double kRezerva = 0.01; // mm: measuring and rounding never cut a text that fits
const QString kTrojtecka = QStringLiteral("…");

Qt::Alignment zarovnani(const Sloupec& s)
{
    // Only the horizontal part is the column's choice; the vertical centring is added either way.
    if (s.zarovnani)
        return s.zarovnani | Qt::AlignVCenter;
    return (s.druh == Druh::Cislo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The longest start of slovo no wider than sirka; at least one letter, so the text moves on.
qsizetype vejdeSe(const QString& slovo, double sirka, Pismo pismo, Metriky& m)
{
    qsizetype n = 1;
    while (n < slovo.size() && m.sirka(slovo.left(n + 1), pismo) <= sirka)
        ++n;
    return n;
}

} // namespace

// A text that fits comes back untouched, with its runs of spaces; once it has to wrap, those runs
// shrink to single spaces between words and vanish at line ends.
QStringList zalom(const QString& text, double sirka, Pismo pismo, Metriky& m)
{
    QStringList radky;
    if (text.isEmpty())
        return radky;
    if (m.sirka(text, pismo) <= sirka)
        return {text};
    QString radek;
    for (QString slovo : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString spolu = radek.isEmpty() ? slovo : radek + u' ' + slovo;
        if (m.sirka(spolu, pismo) <= sirka) {
            radek = spolu;
            continue;
        }
        if (!radek.isEmpty())
            radky << radek;
        // A word wider than the column is broken where it must be.
        while (m.sirka(slovo, pismo) > sirka) {
            // At least one letter is taken each time, so the loop ends even when a single letter
            // is wider than the column. The tail left over starts the next line, and following
            // words may still join it.
            const qsizetype n = vejdeSe(slovo, sirka, pismo, m);
            radky << slovo.left(n);
            slovo = slovo.mid(n);
        }
        radek = slovo;
    }
    if (!radek.isEmpty())
        radky << radek;
    return radky;
}

QString zkrat(const QString& text, double sirka, Pismo pismo, Metriky& m)
{
    if (m.sirka(text, pismo) <= sirka)
        return text;
    QString zacatek = text;
    // The ellipsis is measured together with the text, so the result fits as a whole. When not
    // even one letter fits beside it, the ellipsis stands alone.
    while (!zacatek.isEmpty() && m.sirka(zacatek + kTrojtecka, pismo) > sirka)
        zacatek.chop(1);
    return zacatek.trimmed() + kTrojtecka;
}

QStringList nejsirsiHodnoty(const QList<DbfFieldDef>& pole, QByteArrayView jmeno)
{
    const auto f = std::find_if(pole.cbegin(), pole.cend(),
                                [jmeno](const DbfFieldDef& d) { return QByteArrayView(d.name) == jmeno; });
    if (f == pole.cend())
        return {};
    // The width holds the digits, the decimal point and a minus sign.
    const int mista = f->decimals;
    // For N 15,2 the point and two decimals take 3 places, leaving 12 whole digits, or 11 beside a
    // minus sign. Both forms are returned because which one is wider depends on the font.
    const int cele = f->length - (mista > 0 ? mista + 1 : 0);
    const auto cislo = [mista](int celych, bool minus) {
        QString t = minus ? QStringLiteral("-") : QString();
        // At least one whole digit is written: N 1,0 has no place left beside the minus sign, yet
        // gives "-9".
        t += QString(qMax(celych, 1), u'9');
        if (mista > 0)
            t += u',' + QString(mista, u'9');
        return t;
    };
    return {cislo(cele, false), cislo(cele - 1, true)};
}

QStringList presahujici(const Dokument& dokument, Metriky& m)
{
    QStringList out;
    for (int i = 0; i < dokument.stranky.size(); ++i) {
        for (const Text& t : dokument.stranky[i].texty) {
            if (!t.text.isEmpty() && m.sirka(t.text, t.pismo) > t.obdelnik.width() + kRezerva)
                out << QStringLiteral("%1: %2").arg(i + 1).arg(t.text);
        }
    }
    return out;
}

Sloupce::Sloupce(QList<Sloupec> sloupce, Metriky& m, double sirka, double vlevo)
    : m_sloupce(std::move(sloupce)), m_m(m), m_celkem(sirka), m_vlevo(vlevo)
{
    for (const Sloupec& s : m_sloupce) {
        // Headings and samples count from the start, before any row is measured, so a number
        // column has its full width even in a report without rows.
        double nejsirsi = s.nadpis.isEmpty() ? 0 : m.sirka(s.nadpis, Pismo::Tucne);
        for (const QString& v : s.vzory)
            nejsirsi = qMax(nejsirsi, m.sirka(v, Pismo::Tucne)); // bold is the wider
        m_nejsirsi << nejsirsi;
        m_plny << false;
    }
}

void Sloupce::zmer(const QStringList& hodnoty)
{
    // A row may have fewer or more values than there are columns; the surplus on either side is
    // ignored.
    for (int i = 0; i < m_sloupce.size() && i < hodnoty.size(); ++i) {
        if (hodnoty[i].isEmpty())
            continue;
        m_plny[i] = true;
        m_nejsirsi[i] = qMax(m_nejsirsi[i], m_m.sirka(hodnoty[i]));
    }
}

void Sloupce::rozvrhni()
{
    const int n = int(m_sloupce.size());
    QList<double> sirky(n, 0.0);
    // What must be whole first: numbers, one-line columns' headings, and
    // the text columns no row fills, which keep only their heading.
    double volno = m_celkem - kMezera * (n - 1);
    QList<int> textove;
    for (int i = 0; i < n; ++i) {
        const Sloupec& s = m_sloupce[i];
        const double nadpis = s.nadpis.isEmpty() ? 0 : m_m.sirka(s.nadpis, Pismo::Tucne);
        if (s.druh == Druh::Cislo || !m_plny[i]) {
            // A number column keeps its full width even when no row fills it.
            sirky[i] = s.druh == Druh::Cislo ? m_nejsirsi[i] : nadpis;
            volno -= sirky[i];
        } else {
            // The heading's width is only a lower limit here and is not taken from volno, since
            // the column still competes for its share. One-line columns with values take part as
            // well as wrapping ones.
            sirky[i] = nadpis;
            textove << i;
        }
    }
    // The text columns share the rest by weight; one that needs less than its
    // share takes only what it needs, and the others share what it leaves.
    QList<int> sdileji = textove;
    bool zmena = true;
    // Example with 100 mm free, equal weights and needs of 20 and 90: the share is 50, so the
    // first takes 20. The second then has a share of 80, still less than it needs, so it stays in
    // sdileji and gets 80 below.
    while (zmena && !sdileji.isEmpty()) {
        zmena = false;
        const double vahy = std::accumulate(sdileji.cbegin(), sdileji.cend(), 0.0,
                                            [this](double a, int i) { return a + m_sloupce[i].vaha; });
        for (qsizetype k = 0; k < sdileji.size(); ++k) {
            const int i = sdileji[k];
            if (m_nejsirsi[i] <= volno * m_sloupce[i].vaha / vahy) {
                sirky[i] = m_nejsirsi[i];
                volno -= sirky[i];
                sdileji.removeAt(k);
                zmena = true;
                // Both volno and the list have changed, so the sum of weights is out of date and
                // the shares must be worked out anew.
                break;
            }
        }
    }
    const double vahy = std::accumulate(sdileji.cbegin(), sdileji.cend(), 0.0,
                                        [this](double a, int i) { return a + m_sloupce[i].vaha; });
    // The columns left here need more than their share, so their values wrap or are shortened; the
    // heading's width still holds as the minimum.
    for (int i : std::as_const(sdileji))
        sirky[i] = qMax(sirky[i], volno * m_sloupce[i].vaha / vahy);
    if (sdileji.isEmpty() && !textove.isEmpty() && volno > 0) {
        // Everything fits: the room left goes to the text columns by weight.
        const double vsechny = std::accumulate(textove.cbegin(), textove.cend(), 0.0,
                                               [this](double a, int i) { return a + m_sloupce[i].vaha; });
        for (int i : std::as_const(textove))
            sirky[i] += volno * m_sloupce[i].vaha / vsechny;
    }
    m_x.clear();
    m_sirka.clear();
    // Lines wrapped for the old widths would be wrong now, so the cache starts empty with one
    // table per column.
    m_zalomene = QList<QHash<QString, QStringList>>(n);
    double x = m_vlevo;
    for (int i = 0; i < n; ++i) {
        m_x << x;
        // The box is a little wider than the column, while the next x is counted from the bare
        // width, so the reserve comes out of the gap.
        m_sirka << sirky[i] + kRezerva;
        x += sirky[i] + kMezera;
    }
}

void Sloupce::nadpisy(Pruh& pruh, double y) const
{
    const double vyska = m_m.vyskaRadku(Pismo::Tucne);
    for (int i = 0; i < m_sloupce.size(); ++i) {
        const Sloupec& s = m_sloupce[i];
        if (s.nadpis.isEmpty())
            continue;
        // Only the items are added; the height of pruh is left for the caller to set.
        pruh.text(x(i), y, sirka(i), vyska, s.nadpis, Pismo::Tucne, zarovnani(s));
    }
}

QStringList Sloupce::zalomeno(int i, const QString& h, Pismo pismo) const
{
    // The cache is keyed by the text alone, so it can serve just one type; bold and large texts
    // are wrapped afresh. Before rozvrhni() there is no table to use.
    if (pismo != Pismo::Normalni || i >= m_zalomene.size())
        return zalom(h, sirka(i), pismo, m_m);
    auto it = m_zalomene[i].constFind(h);
    if (it == m_zalomene[i].constEnd())
        it = m_zalomene[i].insert(h, zalom(h, sirka(i), pismo, m_m));
    return *it;
}

double Sloupce::vyska(const QStringList& hodnoty, Pismo pismo) const
{
    // Must count lines the way radek() does, or pages counted from heights would break elsewhere
    // than pages laid out from rows. Number and one-line columns never add a line.
    qsizetype radku = 1;
    for (int i = 0; i < m_sloupce.size() && i < hodnoty.size(); ++i)
        if (m_sloupce[i].druh == Druh::Text && !hodnoty[i].isEmpty())
            radku = qMax(radku, zalomeno(i, hodnoty[i], pismo).size());
    return double(radku) * m_m.vyskaRadku(pismo);
}

Pruh Sloupce::radek(const QStringList& hodnoty, Pismo pismo) const
{
    const double vyska = m_m.vyskaRadku(pismo);
    Pruh p;
    int radku = 1;
    for (int i = 0; i < m_sloupce.size() && i < hodnoty.size(); ++i) {
        const QString& h = hodnoty[i];
        if (h.isEmpty())
            continue;
        switch (m_sloupce[i].druh) {
        case Druh::Cislo:
            // A number wider than its column gets a wider box, reaching to the right, instead of
            // being cut.
            p.text(x(i), 0, qMax(sirka(i), m_m.sirka(h, pismo) + kRezerva), vyska, h, pismo, zarovnani(m_sloupce[i]));
            break;
        case Druh::Radek:
            p.text(x(i), 0, sirka(i), vyska, zkrat(h, sirka(i), pismo, m_m), pismo);
            break;
        case Druh::Text: {
            const QStringList radky = zalomeno(i, h, pismo);
            for (int r = 0; r < radky.size(); ++r)
                p.text(x(i), r * vyska, sirka(i), vyska, radky[r], pismo);
            radku = qMax(radku, int(radky.size()));
            break;
        }
        }
    }
    // With radku starting at 1, a row of empty values still has one line's height and is not
    // dropped as a band of zero height.
    p.vyska = radku * vyska;
    return p;
}

} // namespace Sestava
