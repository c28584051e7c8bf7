#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <limits>
#include <optional>

// An exact amount: a 64-bit count of ten-thousandths of a crown, so sums of
// many entries never drift the way binary fractions do (100,000 times 0,01
// is exactly 1000). The range is symmetric, about ±922 337 203 685 477,58,
// so negation never overflows.
//
// Every numeric field of a table is read and written as a Castka: amounts,
// and also odometer readings, litres and energy readings. A field keeps as
// many of the four decimal places as its own decimals allow; a value with
// more places than its field is refused, never rounded on the way in.
class Castka
{
public:
    static constexpr int kMista = 4;           // decimal places held
    static constexpr qint64 kJednotka = 10000; // ten-thousandths in one crown
    static constexpr qint64 kMax = std::numeric_limits<qint64>::max();

    constexpr Castka() = default;
    // v must lie in -kMax..kMax; the one value outside (INT64_MIN) reads as -kMax.
    static constexpr Castka zDesetitisicin(qint64 v) { return Castka(v < -kMax ? -kMax : v); }
    // Whole crowns; nothing when the amount is out of range.
    static std::optional<Castka> zKorun(qint64 koruny);

    // Reads an amount as typed: decimal comma (a point also does), optional
    // leading minus, blanks around it, no thousands separator, at most four
    // decimal places (trailing zeros do not count). Returns nothing and sets
    // *chyba to a Czech message otherwise.
    static std::optional<Castka> cti(QStringView text, QString* chyba = nullptr);

    // The shortest Czech form: "1250,5", "-80", "0,01", "0".
    QString text() const;

    qint64 desetitisiciny() const { return m_v; }
    // Decimal places the value needs: 0 for 12, 1 for 12,5, 4 for 0,0001.
    int desetinnaMista() const;
    bool jeNula() const { return m_v == 0; }
    bool jeZaporna() const { return m_v < 0; }

    constexpr Castka operator-() const { return Castka(-m_v); }
    // Sum and difference; nothing on overflow.
    std::optional<Castka> plus(Castka b) const;
    std::optional<Castka> minus(Castka b) const;
    // Adds b in place; false (and the value unchanged) on overflow.
    bool pricti(Castka b);
    // Rounded to `mista` decimal places, half away from zero (2,675 -> 2,68,
    // -2,675 -> -2,68); nothing when the rounded value is out of range.
    std::optional<Castka> zaokrouhleno(int mista) const;

    // Exact product and quotient (litres x 100 / km, price x quantity, a
    // price spread over readings), computed on 128 bits and rounded once to
    // `mista` decimal places (at most four), half away from zero. Nothing
    // when the result is out of range or b is zero.
    std::optional<Castka> krat(Castka b, int mista = kMista) const;
    std::optional<Castka> deleno(Castka b, int mista = kMista) const;

    friend constexpr bool operator==(Castka a, Castka b) = default;
    friend constexpr std::strong_ordering operator<=>(Castka a, Castka b) = default;

private:
    constexpr explicit Castka(qint64 v) : m_v(v) {}
    qint64 m_v = 0; // ten-thousandths of a crown
};

Q_DECLARE_METATYPE(Castka)

// "2 desetinná místa", "1 desetinné místo", "5 desetinných míst".
QString desetinnaMistaText(int mista);

// Exact intermediate values wider than an amount: a product of two amounts
// is counted in hundred-millionths, and a quotient of two such values is
// written out in the general number form.
namespace Presne {
using Cislo = __int128;
constexpr Cislo kJednotkaSoucinu = Cislo(Castka::kJednotka) * Castka::kJednotka;
inline Cislo soucin(Castka a, Castka b)
{
    return Cislo(a.desetitisiciny()) * b.desetitisiciny();
}
// An amount in the unit of a product.
inline Cislo naSoucin(Castka a)
{
    return Cislo(a.desetitisiciny()) * Castka::kJednotka;
}
// citatel / jmenovatel (jmenovatel not 0) rounded to 15 significant digits,
// half away from zero; no trailing zeros, decimal comma, no thousands separator.
QString obecnyTvar(Cislo citatel, Cislo jmenovatel);
} // namespace Presne
