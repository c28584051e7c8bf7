/*
 * Gives the pages of a report one list-like face, whether they are held here or fetched by index
 * from a source, and fills bands with texts, rules and drawings. A list over a source keeps only
 * an offset and a count, so slices made by mid() share that source. The two functions at the end
 * turn a page back into strings.
 */
#include "Sestava.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace Sestava {

// The count comes from m_zdroj because zdroj is already moved from; this relies on m_zdroj being
// declared before m_pocet.
Stranky::Stranky(std::shared_ptr<const ZdrojStranek> zdroj)
    : m_zdroj(std::move(zdroj)), m_pocet(m_zdroj ? m_zdroj->pocet() : 0)
{
}

const Stranka& Stranky::operator[](qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    return m_zdroj ? m_zdroj->stranka(int(m_od + i)) : m_stranky.at(i);
}

const Stranka& Stranky::value(qsizetype i) const
{
    // Static, as the caller gets a reference that must outlive this call.
    static const Stranka prazdna;
    return i >= 0 && i < size() ? (*this)[i] : prazdna;
}

Stranky Stranky::mid(qsizetype od, qsizetype n) const
{
    od = std::clamp<qsizetype>(od, 0, size());
    // With 10 pages, mid(8, 5) gives 2 pages and mid(12) none.
    if (n < 0 || n > size() - od)
        n = size() - od;
    Stranky s;
    if (m_zdroj) {
        s.m_zdroj = m_zdroj;
        // Offsets add up: a slice from 3 of a slice from 5 starts at the source's page 8.
        s.m_od = m_od + od;
        s.m_pocet = n;
    } else {
        s.m_stranky = m_stranky.mid(od, n);
    }
    return s;
}

void Stranky::append(Stranka stranka)
{
    Q_ASSERT(!m_zdroj);
    m_stranky.append(std::move(stranka));
}

void Pruh::text(double x, double y, double sirka, double vyskaTextu, const QString& t, Pismo pismo,
                Qt::Alignment zarovnani)
{
    texty.append({t, QRectF(x, y, sirka, vyskaTextu), pismo, zarovnani});
}

void Pruh::cara(double x1, double y1, double x2, double y2)
{
    cary.append({QLineF(x1, y1, x2, y2)});
}

void Pruh::obraz(const QPicture& o, const QRectF& obdelnik)
{
    obrazy.append({o, obdelnik});
}

QStringList radky(const Stranka& stranka)
{
    // Tops are rounded to a hundredth of a millimetre, so sums of band heights
    // that differ in the last bit still share a line.
    QMap<qint64, QList<const Text*>> podleVysky;
    for (const Text& t : stranka.texty) {
        if (!t.text.isEmpty()) // prints nothing
            podleVysky[std::llround(t.obdelnik.top() * 100)].append(&t);
    }
    QStringList out;
    for (QList<const Text*>& radek : podleVysky) {
        // Stable, so texts with the same left edge stay in the order they were placed.
        std::stable_sort(radek.begin(), radek.end(),
                         [](const Text* a, const Text* b) { return a->obdelnik.left() < b->obdelnik.left(); });
        QStringList casti;
        for (const Text* t : radek)
            casti << t->text;
        out << casti.join(QStringLiteral(" | "));
    }
    return out;
}

QStringList texty(const Stranka& stranka)
{
    QStringList out;
    for (const Text& t : stranka.texty)
        out << t.text;
    return out;
}

} // namespace Sestava
