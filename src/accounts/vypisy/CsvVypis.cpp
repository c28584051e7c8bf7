/*
 * Turns a CSV bank statement of unknown layout into statement items. odhadniCsv proposes a
 * MapovaniCsv (encoding, separator, decimal mark, header rows and column positions), overMapovani
 * tells whether a mapping is complete, and ctiCsv reads the file by it, stopping at the first bad
 * row. Both the guess and the reading split the file with bunkyCsv, so header counts and column
 * positions mean the same in both. A mapping can be stored as one line of text and restored by
 * text and zTextu. Column positions start at 0, with -1 for a column not used.
 */
#include "CsvVypis.h"

#include <QHash>
#include <QRegularExpression>

#include <cstring>

namespace Vypis {

// Ten fields joined by "|". The separator and decimal mark are written as character codes, so a
// separator that is itself "|" cannot break the format. Semicolon, decimal comma, one header row,
// date in column 0, amount in 3 and descriptions in 1 and 4 give "UTF-8|59|44|1|0|3|-1|-1|1,4|-1".
// zTextu depends on this order.
QString MapovaniCsv::text() const
{
    QStringList popisy;
    for (int p : popis)
        popisy << QString::number(p);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(kodovani == Kodovani::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("windows-1250"))
        .arg(int(oddelovac.unicode()))
        .arg(int(desetinna.unicode()))
        .arg(zahlavi)
        .arg(datum)
        .arg(castka)
        .arg(debet)
        .arg(kredit)
        .arg(popisy.join(QLatin1Char(',')))
        .arg(poznamka);
}

// Rejects the whole text if any field is bad, so a half-restored mapping is never returned.
// Columns are not compared with a file here; a position past the end of a row later reads as an
// empty cell.
std::optional<MapovaniCsv> MapovaniCsv::zTextu(const QString& text)
{
    const QStringList c = text.split(QLatin1Char('|'));
    if (c.size() != 10)
        return std::nullopt;
    MapovaniCsv m;
    bool ok = true;
    // Collects failures in ok, so the fields can be read in a row and judged once at the end.
    // Accepted values run from min to 999.
    const auto cislo = [&](const QString& s, int min) {
        bool jo = false;
        const int n = s.toInt(&jo);
        ok = ok && jo && n >= min && n < 1000;
        return n;
    };
    if (c[0] == QLatin1String("UTF-8"))
        m.kodovani = Kodovani::Utf8;
    else if (c[0] == QLatin1String("windows-1250"))
        m.kodovani = Kodovani::Cp1250;
    else
        return std::nullopt;
    m.oddelovac = QChar(cislo(c[1], 1));
    m.desetinna = QChar(cislo(c[2], 1));
    m.zahlavi = cislo(c[3], 0);
    m.datum = cislo(c[4], -1);
    m.castka = cislo(c[5], -1);
    m.debet = cislo(c[6], -1);
    m.kredit = cislo(c[7], -1);
    // Splitting an empty text would give one empty part, which cislo would refuse; no description
    // column is a valid mapping.
    if (!c[8].isEmpty())
        for (const QString& p : c[8].split(QLatin1Char(',')))
            m.popis << cislo(p, 0);
    m.poznamka = cislo(c[9], -1);
    if (!ok || (m.desetinna != QLatin1Char(',') && m.desetinna != QLatin1Char('.')))
        return std::nullopt;
    return m;
}

QList<RadekCsv> bunkyCsv(const QByteArray& data, Kodovani kodovani, QChar oddelovac)
{
    const QString text = dekoduj(data, kodovani);
    QList<RadekCsv> out;
    RadekCsv radek;
    QString bunka;
    int cislo = 1;
    radek.radek = 1;
    bool vUvozovkach = false;
    bool prazdnyRadek = true;
    const qsizetype n = text.size();
    const auto konecRadku = [&]() {
        radek.bunky << bunka;
        bunka.clear();
        if (!prazdnyRadek)
            out << radek;
        radek = RadekCsv();
        prazdnyRadek = true;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (vUvozovkach) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote: "a""b" becomes a"b. A single
                // one ends the quoted part.
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    bunka += c;
                    ++i;
                } else {
                    vUvozovkach = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++cislo;
                bunka += c;
            }
            continue;
        }
        // A quote opens a quoted part only at the start of a cell, spaces aside; in the middle of
        // a text it is an ordinary character.
        if (c == QLatin1Char('"') && bunka.trimmed().isEmpty()) {
            bunka.clear();
            vUvozovkach = true;
            prazdnyRadek = false;
        } else if (c == oddelovac) {
            radek.bunky << bunka;
            bunka.clear();
            // A separator alone makes the row count, so ";;" is kept as a row of empty cells.
            prazdnyRadek = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR and LF together are one line end; counted apart they would shift all later line
            // numbers.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            konecRadku();
            radek.radek = ++cislo;
        } else {
            bunka += c;
            if (!c.isSpace())
                prazdnyRadek = false;
        }
    }
    // Finishes a last row that has no line end. After a closing line end nothing is left, and no
    // extra row appears.
    if (!prazdnyRadek || !bunka.isEmpty())
        konecRadku();
    for (RadekCsv& r : out)
        for (QString& b : r.bunky)
            b = b.trimmed();
    return out;
}

namespace {

// The pattern comes first, so a text with other letters is refused before ctiCastku sees it; at
// least one digit is required.
bool jeCastka(const QString& s, QChar desetinna)
{
    static const QRegularExpression tvar(QStringLiteral("^[-+]?[\\d\\s\\x{00A0}.,']*\\d[\\d\\s\\x{00A0}.,']*(CZK|Kč)?$"));
    return !s.isEmpty() && tvar.match(s).hasMatch() && ctiCastku(s, desetinna).has_value();
}

// Decomposition separates a letter from its accent, and the accent is then skipped: "Částka"
// becomes "castka", the form in which the header keywords are written.
QString bezDiakritiky(const QString& s)
{
    QString out;
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

} // namespace

// Each step uses the results of the one before: encoding and separator give the cells, the cells
// give the header rows, and the rows below them give the decimal mark and the columns. Only the
// start of the file is split, so a large one is not read whole into cells. The result may lack
// columns; overMapovani finds that out.
MapovaniCsv odhadniCsv(const QByteArray& data)
{
    MapovaniCsv m;
    m.kodovani = odhadniKodovani(data);
    // The separator that splits the first lines into the same number of cells, most of them.
    const QList<QByteArray> lines = radky(data.left(64 * 1024));
    int nejlepsi = -1;
    for (QChar o : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(','), QLatin1Char('|')}) {
        QHash<int, int> pocty;
        for (qsizetype i = 0; i < lines.size() && i < 50; ++i) {
            const int k = int(lines[i].count(char(o.unicode())));
            if (k > 0)
                ++pocty[k];
        }
        int skore = 0;
        // The number of agreeing lines weighs most, the separators per line decide between equals:
        // ten lines with 4 semicolons score 1004, nine lines with 8 commas 908. On equal scores
        // the earlier candidate stays, so a file without any of them gets the semicolon.
        for (auto it = pocty.cbegin(); it != pocty.cend(); ++it)
            skore = std::max(skore, it.value() * 100 + it.key());
        if (skore > nejlepsi) {
            nejlepsi = skore;
            m.oddelovac = o;
        }
    }
    const QList<RadekCsv> r = bunkyCsv(data.left(256 * 1024), m.kodovani, m.oddelovac);
    int sloupcu = 0;
    for (const RadekCsv& x : r)
        sloupcu = std::max(sloupcu, int(x.bunky.size()));

    // Header rows: those before the first row with a date and an amount.
    m.zahlavi = 0;
    for (const RadekCsv& x : r) {
        bool datum = false, castka = false;
        for (const QString& b : x.bunky) {
            datum = datum || ctiDatum(b).has_value();
            // Dates are excluded because a dotted one such as 1.2.2024 also fits the amount
            // pattern. The decimal mark is not known yet, so both are tried.
            castka = castka || (!ctiDatum(b) && (jeCastka(b, QLatin1Char(',')) || jeCastka(b, QLatin1Char('.'))));
        }
        if (datum && castka)
            break;
        ++m.zahlavi;
    }
    // No row had both a date and an amount, so counting ran to the end; one header row is assumed
    // instead of treating the whole file as header.
    if (m.zahlavi >= r.size())
        m.zahlavi = r.isEmpty() ? 0 : 1;

    // Decimal mark: a comma with two digits after it is the Czech form.
    int carky = 0, tecky = 0;
    static const QRegularExpression carka(QStringLiteral(",\\d{1,2}$")), tecka(QStringLiteral("\\.\\d{1,2}$"));
    for (qsizetype i = m.zahlavi; i < r.size() && i < m.zahlavi + 50; ++i)
        for (const QString& b : r[i].bunky) {
            if (ctiDatum(b))
                continue;
            carky += carka.match(b).hasMatch();
            tecky += tecka.match(b).hasMatch();
        }
    // In a file separated by commas the point is taken as decimal mark. Otherwise the more
    // frequent ending wins, and a tie goes to the comma: "1 234,50" counts for the comma,
    // "1,234.50" for the point.
    m.desetinna = (m.oddelovac == QLatin1Char(',') || tecky > carky) ? QLatin1Char('.') : QLatin1Char(',');

    // Columns named by the header.
    QList<int> zbyle;
    if (m.zahlavi > 0) {
        // Only the last header row names the columns; rows above it may hold other information
        // about the statement.
        const QStringList h = r[m.zahlavi - 1].bunky;
        for (int i = 0; i < h.size(); ++i) {
            const QString n = bezDiakritiky(h[i]);
            static const QRegularExpression mezi(QStringLiteral("[^a-z0-9]+"));
            const QStringList slovaSloupce = n.split(mezi, Qt::SkipEmptyParts);
            // Whole words, one letter of ending allowed ("Datumu", "Výdaje"), so
            // "Zpráva pro příjemce" is no "příjem".
            const auto je = [&](std::initializer_list<const char*> slova) {
                for (const char* s : slova) {
                    const QLatin1String k(s);
                    // A keyword with a space is searched for in the whole heading, since the
                    // heading's words were split apart.
                    if (std::strchr(s, ' ')) {
                        if (n.contains(k))
                            return true;
                        continue;
                    }
                    for (const QString& w : slovaSloupce)
                        if (w.startsWith(k) && w.size() - k.size() <= 1)
                            return true;
                }
                return false;
            };
            // The first matching column wins each single role, and a later one falls through to
            // the tests below. Descriptions have no such limit: every match is added, in column
            // order.
            if (m.datum < 0 && je({"datum", "date", "zauctovani", "splatnost"}))
                m.datum = i;
            else if (m.debet < 0 && je({"debet", "vydaj", "odchozi", "debit"}))
                m.debet = i;
            else if (m.kredit < 0 && je({"kredit", "prijem", "prichozi", "credit"}))
                m.kredit = i;
            else if (m.castka < 0 && je({"castka", "castky", "objem", "amount", "suma"}))
                m.castka = i;
            else if (m.poznamka < 0 && je({"poznamka", "note"}))
                m.poznamka = i;
            else if (je({"protiucet", "ucet protistrany", "zprava", "popis", "nazev", "vs", "variabilni", "message",
                          "description", "payee"}))
                m.popis << i;
            else
                zbyle << i;
        }
    } else {
        for (int i = 0; i < sloupcu; ++i)
            zbyle << i;
    }
    // A complete debit and credit pair takes precedence over a single amount column, so a mapping
    // never carries both.
    if (m.debet >= 0 && m.kredit >= 0)
        m.castka = -1;
    else
        m.debet = m.kredit = -1;

    // Columns guessed from the values of the first rows.
    const auto vsechny = [&](int sloupec, auto&& plati) {
        int ano = 0, radku = 0;
        for (qsizetype i = m.zahlavi; i < r.size() && radku < 20; ++i, ++radku) {
            const QString b = r[i].bunky.value(sloupec);
            ano += plati(b);
        }
        return radku > 0 && ano == radku;
    };
    // Only roles the header left open are filled, and only from columns it did not name. A column
    // becomes the description when each checked cell contains a letter.
    for (int i : std::as_const(zbyle)) {
        if (m.datum < 0 && vsechny(i, [](const QString& b) { return ctiDatum(b).has_value(); }))
            m.datum = i;
        else if (m.castka < 0 && m.debet < 0 &&
                 vsechny(i, [&](const QString& b) { return !ctiDatum(b) && jeCastka(b, m.desetinna); }))
            m.castka = i;
        else if (m.popis.isEmpty() && vsechny(i, [](const QString& b) {
                     return !b.isEmpty() && b.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]")));
                 }))
            m.popis << i;
    }
    return m;
}

// Captions for choosing columns, counted from 1 for the user: "3: Částka", or "Sloupec 3" where
// the heading is empty or missing. The heading is inserted last, so a percent sign in it is not
// taken for a placeholder.
QStringList sloupceCsv(const QList<RadekCsv>& radky, const MapovaniCsv& m)
{
    int sloupcu = 0;
    for (const RadekCsv& r : radky)
        sloupcu = std::max(sloupcu, int(r.bunky.size()));
    QStringList out;
    const QStringList h = m.zahlavi > 0 && m.zahlavi <= radky.size() ? radky[m.zahlavi - 1].bunky : QStringList();
    for (int i = 0; i < sloupcu; ++i) {
        const QString n = h.value(i);
        out << (n.isEmpty() ? QStringLiteral("Sloupec %1").arg(i + 1) : QStringLiteral("%1: %2").arg(i + 1).arg(n));
    }
    return out;
}

// An empty result means the mapping can be used. One amount column is enough, otherwise both
// columns of the pair are needed.
QString overMapovani(const MapovaniCsv& m)
{
    if (m.datum < 0)
        return QStringLiteral("Zvolte sloupec s datem.");
    if (m.castka < 0 && (m.debet < 0 || m.kredit < 0))
        return QStringLiteral("Zvolte sloupec s částkou, nebo dvojici sloupců debet a kredit.");
    return {};
}

// The first error ends the reading with a message naming the line; rows read before it are already
// in polozky, so check the result before using them.
Vysledek ctiCsv(const QByteArray& data, const MapovaniCsv& m)
{
    Vysledek v;
    v.format = Format::Csv;
    v.chyba = overMapovani(m);
    if (!v.ok())
        return v;
    if (m.kodovani == Kodovani::Utf8 && odhadniKodovani(data) != Kodovani::Utf8) {
        // The first line that is no UTF-8 names the place.
        const QList<QByteArray> lines = radky(data);
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (odhadniKodovani(lines[i]) != Kodovani::Utf8) {
                v.chyba = naRadku(int(i) + 1, QStringLiteral("text není v kódování UTF-8; zvolte jiné kódování."));
                return v;
            }
    }
    const QList<RadekCsv> r = bunkyCsv(data, m.kodovani, m.oddelovac);
    // zahlavi counts rows as bunkyCsv returns them, without blank lines, while messages use
    // x.radek, the line in the file.
    for (qsizetype i = m.zahlavi; i < r.size(); ++i) {
        const RadekCsv& x = r[i];
        const auto bunka = [&](int s) { return x.bunky.value(s); };
        Polozka p;
        p.radek = x.radek;
        const std::optional<QDate> d = ctiDatum(bunka(m.datum));
        if (!d) {
            v.chyba = naRadku(x.radek, bunka(m.datum).isEmpty()
                                           ? QStringLiteral("chybí datum (sloupec %1).").arg(m.datum + 1)
                                           : QStringLiteral("datum „%1“ neexistuje.").arg(bunka(m.datum)));
            return v;
        }
        p.datum = *d;
        QString chyba;
        if (m.castka >= 0) {
            const std::optional<Castka> c = ctiCastku(bunka(m.castka), m.desetinna, &chyba);
            if (!c) {
                v.chyba = naRadku(x.radek, chyba + QStringLiteral(" (sloupec %1).").arg(m.castka + 1));
                return v;
            }
            p.castka = *c;
        } else {
            // Some banks fill the unused side of the pair with a zero.
            const auto prazdna = [&](int sloupec) {
                const QString b = bunka(sloupec);
                const std::optional<Castka> c = b.isEmpty() ? std::nullopt : ctiCastku(b, m.desetinna);
                return b.isEmpty() || (c && c->jeNula());
            };
            // A zero counts as empty here. An unreadable cell does not, so it reaches ctiCastku
            // below and is reported with its column.
            const bool bezDebetu = prazdna(m.debet), bezKreditu = prazdna(m.kredit);
            const QString deb = bezDebetu ? QString() : bunka(m.debet), kre = bezKreditu ? QString() : bunka(m.kredit);
            // Equal emptiness means both sides are filled or neither is, and then the direction of
            // the movement cannot be told.
            if (deb.isEmpty() == kre.isEmpty()) {
                v.chyba = naRadku(x.radek, deb.isEmpty() ? QStringLiteral("chybí částka v debetu i v kreditu.")
                                                         : QStringLiteral("částka je v debetu i v kreditu."));
                return v;
            }
            const int s = deb.isEmpty() ? m.kredit : m.debet;
            const std::optional<Castka> c = ctiCastku(bunka(s), m.desetinna, &chyba);
            if (!c) {
                v.chyba = naRadku(x.radek, chyba + QStringLiteral(" (sloupec %1).").arg(s + 1));
                return v;
            }
            // The column decides the sign, whatever sign the bank wrote: a debit of "150,00" or
            // "-150,00" gives -150, a credit gives 150.
            const Castka abs = c->jeZaporna() ? -*c : *c;
            p.castka = deb.isEmpty() ? abs : -abs;
        }
        QStringList popis;
        for (int s : m.popis)
            if (!bunka(s).isEmpty())
                popis << bunka(s);
        // Empty cells were left out above, so no stray commas appear; simplified also turns line
        // breaks from quoted cells into single spaces.
        p.zprava = popis.join(QStringLiteral(", ")).simplified();
        if (m.poznamka >= 0)
            p.poznamka = bunka(m.poznamka).simplified();
        v.polozky << p;
    }
    return v;
}

} // namespace Vypis
