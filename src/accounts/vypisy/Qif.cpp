/*
 * Turns the text of a QIF export into movements, line by line. ctiQif decodes the data, waits for
 * an accepted "!Type:" line, then collects one movement at a time in p and appends it to the
 * result when "^" closes it. Dates and amounts go through datumQif and castkaQif, which settle the
 * order of day and month and the decimal mark before relying on the shared ctiDatum and ctiCastku.
 * The first bad line ends the reading with a message in chyba; movements closed before it stay in
 * polozky.
 */
#include "Vypis.h"

#include <QRegularExpression>

// QIF of a bank account: "!Type:Bank", then one block per movement of
// lines keyed by their first letter (D date, T or U amount, P payee,
// M memo, N number) ended by "^".
namespace Vypis {

namespace {

// Quicken's dates: "3/7/24", "3/7'24", "03/07/2024", "7.3.2024", "2024-03-07".
// With slashes the month comes first unless the first number cannot be one.
std::optional<QDate> datumQif(const QString& text)
{
    // Slash dates must be caught here: ctiDatum, which gets the remaining forms, reads the day
    // first in "3/7/2024".
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/\\s*(\\d{1,2})\\s*(['/])\\s*(\\d{2}|\\d{4})$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = us.match(t);
    if (!m.hasMatch())
        return ctiDatum(t);
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), r = m.captured(4).toInt();
    // A two-digit year after an apostrophe is in the 2000s; after a slash, 80 to 99 means the
    // 1900s. So "3/7/95" gives 1995 and "3/7'95" gives 2095.
    if (m.captured(4).size() == 2)
        r += m.captured(3) == QLatin1String("'") || r < 80 ? 2000 : 1900;
    // "25/3/2024" has no month 25, so it becomes 25 March; "3/7/2024" stays 7 March. If both
    // numbers exceed 12, the swap does not help and isValid refuses the date.
    if (a > 12)
        std::swap(a, b);
    const QDate d(r, a, b);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// "1,234.56" and "1234,56" alike: the last of the two marks is the decimal one.
std::optional<Castka> castkaQif(const QString& text, QString* chyba)
{
    const qsizetype tecka = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype carka = text.lastIndexOf(QLatin1Char(','));
    // In "1,234.56" the point comes later, so ctiCastku drops the comma as a thousands mark. In
    // "1234,56" tecka is -1 and the comma wins; with neither mark the point is passed.
    return ctiCastku(text, carka > tecka ? QLatin1Char(',') : QLatin1Char('.'), chyba);
}

} // namespace

Vysledek ctiQif(const QByteArray& data)
{
    Vysledek v;
    v.format = Format::Qif;
    const QString text = dekoduj(data, odhadniKodovani(data));
    // "\r\n" stands first in the pattern so that a Windows line end counts once and cislo matches
    // the file's line numbers.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    bool typ = false;
    Polozka p;
    bool datum = false, castka = false, otevrena = false;
    int zacatek = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int cislo = int(i) + 1;
        const QString r = lines[i].trimmed();
        if (r.isEmpty())
            continue;
        if (r.startsWith(QLatin1Char('!'))) {
            if (r.startsWith(QLatin1String("!Type:"), Qt::CaseInsensitive)) {
                const QString druh = r.mid(6).trimmed();
                if (druh.compare(QLatin1String("Bank"), Qt::CaseInsensitive) != 0 &&
                    druh.compare(QLatin1String("Cash"), Qt::CaseInsensitive) != 0 &&
                    druh.compare(QLatin1String("CCard"), Qt::CaseInsensitive) != 0) {
                    v.chyba = naRadku(cislo, QStringLiteral("„%1“ není výpis bankovního účtu.").arg(r));
                    return v;
                }
                typ = true;
            }
            continue;
        }
        if (!typ) {
            v.chyba = naRadku(cislo, QStringLiteral("soubor QIF nezačíná řádkem „!Type:Bank“."));
            return v;
        }
        // The first non-blank line after "^" opens a movement, and a lone "^" does so too, so it
        // is refused for its missing date. zacatek keeps the opening line for errors that concern
        // the whole block.
        if (!otevrena) {
            otevrena = true;
            zacatek = cislo;
            p = Polozka();
            p.radek = cislo;
        }
        const QChar klic = r[0];
        const QString hodnota = r.mid(1).trimmed();
        QString chyba;
        switch (klic.unicode()) {
        case 'D': {
            const std::optional<QDate> d = datumQif(hodnota);
            if (!d) {
                v.chyba = naRadku(cislo, QStringLiteral("datum „%1“ neexistuje.").arg(hodnota));
                return v;
            }
            p.datum = *d;
            datum = true;
            break;
        }
        case 'T':
        case 'U': {
            const std::optional<Castka> c = castkaQif(hodnota, &chyba);
            if (!c) {
                v.chyba = naRadku(cislo, chyba + QLatin1Char('.'));
                return v;
            }
            p.castka = *c;
            castka = true;
            break;
        }
        case 'P':
            p.zprava = hodnota;
            break;
        case 'M':
            p.poznamka = hodnota;
            break;
        case 'N':
            p.vs = hodnota;
            break;
        case '^':
            // The flags are asked, not the values, so a movement of zero passes while one without
            // an amount line does not.
            if (!datum || !castka) {
                v.chyba = naRadku(zacatek, datum ? QStringLiteral("pohybu chybí částka (řádek „T“).")
                                                 : QStringLiteral("pohybu chybí datum (řádek „D“)."));
                return v;
            }
            // The memo is the message when there is no payee.
            if (p.zprava.isEmpty())
                std::swap(p.zprava, p.poznamka);
            v.polozky << p;
            // Clearing the flags makes the next block bring its own date and amount.
            otevrena = datum = castka = false;
            break;
        default:
            break; // categories, addresses, splits: not kept
        }
    }
    if (!typ)
        v.chyba = QStringLiteral("Soubor není výpis QIF (chybí řádek „!Type:Bank“).");
    else if (otevrena)
        v.chyba = naRadku(zacatek, QStringLiteral("poslední pohyb není ukončen řádkem „^“."));
    return v;
}

} // namespace Vypis
