/*
 * Does exact decimal arithmetic on a 64-bit count of ten-thousandths, and reads and prints such
 * amounts. Sums, products and quotients give nothing when they leave the range, so a wrapped
 * number never gets out. Products and quotients pass through 128-bit values and one shared
 * rounding helper, while obecnyTvar writes a quotient as text by long division.
 */
#include "Castka.h"

#include <algorithm>

namespace {

// Entry n is ten to the power n. Indexing with kMista minus the wanted places gives the rounding
// step, such as 100 for two places.
constexpr qint64 kMocniny[] = {1, 10, 100, 1000, 10000};

// Accepts ASCII digits only, because the callers get the value by subtracting '0'; QChar::isDigit
// would let through digits of other scripts.
bool jeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A result of INT64_MIN is out of the symmetric range as well.
bool vRozsahu(qint64 v)
{
    return v >= -Castka::kMax;
}

} // namespace

std::optional<Castka> Castka::zKorun(qint64 koruny)
{
    qint64 v = 0;
    if (__builtin_mul_overflow(koruny, kJednotka, &v) || !vRozsahu(v))
        return std::nullopt;
    return Castka(v);
}

std::optional<Castka> Castka::cti(QStringView text, QString* chyba)
{
    const QStringView t = text.trimmed();
    auto odmitni = [&](const QString& zprava) -> std::optional<Castka> {
        if (chyba)
            *chyba = zprava;
        return std::nullopt;
    };
    if (t.isEmpty())
        return odmitni(QStringLiteral("Částka není zadána."));
    const QString ukaz = t.toString();
    const auto neplatna = [&] { return odmitni(QStringLiteral("„%1“ není platná částka.").arg(ukaz)); };

    qsizetype i = 0;
    const bool zaporna = t[0] == QLatin1Char('-');
    if (zaporna)
        ++i;
    qint64 cele = 0;
    // An overflow is only noted here and the scan goes on, so a long row of digits followed by a
    // letter is reported as invalid and not as too large.
    bool prilisVelka = false;
    int cislic = 0;
    for (; i < t.size() && jeCislice(t[i]); ++i, ++cislic) {
        if (__builtin_mul_overflow(cele, 10, &cele) || __builtin_add_overflow(cele, t[i].unicode() - u'0', &cele))
            prilisVelka = true;
    }
    qint64 zlomek = 0; // ten-thousandths
    if (i < t.size() && (t[i] == QLatin1Char(',') || t[i] == QLatin1Char('.'))) {
        ++i;
        int mist = 0;
        for (; i < t.size() && jeCislice(t[i]); ++i, ++cislic, ++mist) {
            const int c = t[i].unicode() - u'0';
            // Digits past the fourth pass only when they are zero: "1,50000" is read as 1,5 but
            // "1,00001" is refused.
            if (mist < kMista)
                zlomek = zlomek * 10 + c;
            else if (c != 0)
                return odmitni(QStringLiteral("Částka „%1“ má víc než %2.").arg(ukaz, desetinnaMistaText(kMista)));
        }
        // Pads to four places: "2,5" has read 5, which becomes 5000, so the amount ends up as
        // 25000.
        for (; mist < kMista; ++mist)
            zlomek *= 10;
    }
    // Leftover characters, as in "1 000", or no digit at all, as in "-" or ",", make the text
    // invalid. One digit on either side of the comma is enough, so "5," and ",5" pass.
    if (i != t.size() || cislic == 0)
        return neplatna();
    qint64 v = 0;
    if (prilisVelka || __builtin_mul_overflow(cele, kJednotka, &v) || __builtin_add_overflow(v, zlomek, &v))
        return odmitni(QStringLiteral("Částka „%1“ je příliš velká.").arg(ukaz));
    return Castka(zaporna ? -v : v);
}

QString Castka::text() const
{
    const quint64 a = m_v < 0 ? quint64(-m_v) : quint64(m_v);
    QString s = m_v < 0 ? QStringLiteral("-") : QString();
    s += QString::number(a / kJednotka);
    quint64 zlomek = a % kJednotka;
    if (zlomek) {
        int mist = kMista;
        while (zlomek % 10 == 0) {
            zlomek /= 10;
            --mist;
        }
        // The padding restores zeros right after the comma: a fraction of 500 shrinks to 5 with
        // two places left and prints as "05".
        s += QLatin1Char(',') + QString::number(zlomek).rightJustified(mist, QLatin1Char('0'));
    }
    return s;
}

int Castka::desetinnaMista() const
{
    // The remainder keeps the sign of m_v, but only its divisibility by ten matters, so negative
    // amounts need no special case.
    qint64 zlomek = m_v % kJednotka;
    if (zlomek == 0)
        return 0;
    int mist = kMista;
    while (zlomek % 10 == 0) {
        zlomek /= 10;
        --mist;
    }
    return mist;
}

std::optional<Castka> Castka::plus(Castka b) const
{
    qint64 v = 0;
    if (__builtin_add_overflow(m_v, b.m_v, &v) || !vRozsahu(v))
        return std::nullopt;
    return Castka(v);
}

std::optional<Castka> Castka::minus(Castka b) const
{
    return plus(-b);
}

bool Castka::pricti(Castka b)
{
    const auto s = plus(b);
    if (!s)
        return false;
    *this = *s;
    return true;
}

std::optional<Castka> Castka::zaokrouhleno(int mista) const
{
    if (mista >= kMista)
        return *this;
    // A negative mista counts as 0. For 2,675 to two places the step is 100 and the remainder of
    // 26750 is 50; doubled it reaches the step, so 26700 goes up to 26800, which is 2,68.
    const qint64 krok = kMocniny[kMista - qMax(mista, 0)];
    const qint64 zbytek = m_v % krok; // has the sign of m_v
    qint64 v = m_v - zbytek;
    if (2 * (zbytek < 0 ? -zbytek : zbytek) >= krok) {
        if (__builtin_add_overflow(v, m_v < 0 ? -krok : krok, &v) || !vRozsahu(v))
            return std::nullopt;
    }
    return Castka(v);
}

namespace {

// v / d rounded half away from zero (d above zero), in steps of krok
// ten-thousandths; nothing out of range.
std::optional<Castka> zaokrouhli(Presne::Cislo v, Presne::Cislo d, qint64 krok)
{
    const Presne::Cislo a = v < 0 ? -v : v;
    Presne::Cislo q = a / d;
    // Comparing the doubled remainder with the divisor finds the half exactly, without fractions.
    if (2 * (a % d) >= d)
        ++q;
    // q counted steps until now; this turns it back into ten-thousandths, still on 128 bits so
    // that the range check sees the true value.
    q *= krok;
    if (q > Castka::kMax)
        return std::nullopt;
    return Castka::zDesetitisicin(qint64(v < 0 ? -q : q));
}

} // namespace

std::optional<Castka> Castka::krat(Castka b, int mista) const
{
    const qint64 krok = kMocniny[kMista - qBound(0, mista, kMista)];
    // The product is in hundred-millionths, so one kJednotka returns it to ten-thousandths and
    // krok to steps. 1,5 x 2,25 to two places: 337500000 / 1000000 is 337 and a half, rounded to
    // 338 steps, or 3,38.
    return zaokrouhli(Presne::soucin(*this, b), Presne::Cislo(kJednotka) * krok, krok);
}

std::optional<Castka> Castka::deleno(Castka b, int mista) const
{
    if (b.m_v == 0)
        return std::nullopt;
    const qint64 krok = kMocniny[kMista - qBound(0, mista, kMista)];
    // The extra factor in the numerator makes up for the unit of b. 10 / 3 to two places:
    // 1000000000 / 3000000 gives 333 steps, or 3,33.
    Presne::Cislo citatel = Presne::naSoucin(*this);
    Presne::Cislo jmenovatel = Presne::Cislo(b.m_v) * krok;
    // zaokrouhli needs a divisor above zero; changing both signs keeps the quotient.
    if (jmenovatel < 0) {
        citatel = -citatel;
        jmenovatel = -jmenovatel;
    }
    return zaokrouhli(citatel, jmenovatel, krok);
}

namespace Presne {

QString obecnyTvar(Cislo citatel, Cislo jmenovatel)
{
    Q_ASSERT(jmenovatel != 0); // counts and units are never 0
    constexpr int kPlatnych = 15;
    const bool zaporne = (citatel < 0) != (jmenovatel < 0);
    using U = unsigned __int128;
    // Negating in the unsigned type also works for the lowest 128-bit value, whose magnitude has
    // no signed counterpart.
    const U a = citatel < 0 ? U(0) - U(citatel) : U(citatel);
    const U b = jmenovatel < 0 ? U(0) - U(jmenovatel) : U(jmenovatel);

    U cela = a / b;
    U zbytek = a % b;
    QString cifry; // integer digits, then fraction digits
    do {
        cifry.prepend(QChar(u'0' + int(cela % 10)));
        cela /= 10;
    } while (cela > 0);
    int tecka = int(cifry.size()); // digits before the decimal comma
    // A lone 0 before the comma is not significant, and neither are the zeros that follow it, so
    // 1/300 starts counting at its first 3. The limit of 60 fraction digits ends the loop for
    // extremely small quotients.
    int platnych = cifry == QStringLiteral("0") ? 0 : tecka;
    // One digit past the 15 significant ones decides the rounding.
    while (zbytek != 0 && platnych <= kPlatnych && cifry.size() - tecka < 60) {
        zbytek *= 10;
        const int c = int(zbytek / b);
        zbytek %= b;
        cifry.append(QChar(u'0' + c));
        if (platnych > 0 || c != 0)
            ++platnych;
    }
    if (platnych > kPlatnych) {
        // Half away from zero, as the amounts round.
        const int konec = int(cifry.size()) - (platnych - kPlatnych);
        // konec is the position of the 16th significant digit. It can lie inside the integer part:
        // with 18 integer digits the last three are set to zero, not cut, so the others keep their
        // place value.
        const bool nahoru = cifry.at(konec).digitValue() >= 5;
        for (int i = konec; i < int(cifry.size()); ++i)
            cifry[i] = u'0';
        if (nahoru) {
            int i = konec - 1;
            // The carry turns nines into zeros on its way left. If it runs past the first digit, a
            // 1 is put in front and the comma moves with it, as when 9,99... becomes 10.
            while (i >= 0 && cifry.at(i) == u'9')
                cifry[i--] = u'0';
            if (i >= 0) {
                cifry[i] = QChar(u'0' + cifry.at(i).digitValue() + 1);
            } else {
                cifry.prepend(u'1');
                ++tecka;
            }
        }
    }
    QString cele = cifry.left(tecka);
    QString zlomek = cifry.mid(tecka);
    while (zlomek.endsWith(u'0'))
        zlomek.chop(1);
    // Looks at the rounded digits, so a result written as zero gets no minus.
    const bool nula = zlomek.isEmpty() && std::all_of(cele.cbegin(), cele.cend(), [](QChar c) { return c == u'0'; });
    QString out = zaporne && !nula ? QStringLiteral("-") : QString();
    out += cele;
    if (!zlomek.isEmpty())
        out += u',' + zlomek;
    return out;
}

} // namespace Presne

QString desetinnaMistaText(int mista)
{
    // Czech uses one form for 1, another for 2 to 4 and a third from 5 up; 0 takes the third as
    // well.
    if (mista == 1)
        return QStringLiteral("1 desetinné místo");
    if (mista >= 2 && mista <= 4)
        return QStringLiteral("%1 desetinná místa").arg(mista);
    return QStringLiteral("%1 desetinných míst").arg(mista);
}
