/*
 * Holds what the statement readers share: telling the format from the content, turning bytes into
 * text and lines, reading dates and amounts, and wording a movement for display. A reader usually
 * gets its encoding from odhadniKodovani, decodes with dekoduj, and hands single fields to
 * ctiDatum and ctiCastku, which return nothing for text they cannot accept. Polozka::popis and
 * Polozka::zbytek build on the same joined text, so what one shortens the other keeps whole. Apart
 * from compiled patterns, no state lasts between calls.
 */
#include "Vypis.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "Cp1250.h"

namespace Vypis {

QString nazev(Format f)
{
    switch (f) {
    case Format::Gpc:
        return QStringLiteral("GPC");
    case Format::Csv:
        return QStringLiteral("CSV");
    case Format::Ofx:
        return QStringLiteral("OFX");
    case Format::Qif:
        return QStringLiteral("QIF");
    case Format::Neznamy:
        break;
    }
    return QStringLiteral("neznámý");
}

namespace {

// Blank parts are dropped before joining, so callers can pass an empty string for a missing field
// without leaving a stray ", ".
QString spoj(const QStringList& casti)
{
    QStringList neprazdne;
    for (const QString& c : casti)
        if (!c.trimmed().isEmpty())
            neprazdne << c.trimmed();
    return neprazdne.join(QStringLiteral(", "));
}

QString celyPopis(const Polozka& p)
{
    return spoj({p.protiucet, p.vs.isEmpty() ? QString() : QString(QStringLiteral("VS ") + p.vs), p.zprava});
}

} // namespace

// The ellipsis takes the last place, so a shortened text is exactly kDelkaPopisu characters long.
QString Polozka::popis() const
{
    const QString cely = celyPopis(*this);
    // Shortened visibly: the whole text stays in the rest.
    if (cely.size() > kDelkaPopisu)
        return cely.left(kDelkaPopisu - 1) + QChar(0x2026);
    return cely;
}

// The full text is repeated here under the same length test that makes popis shorten it; otherwise
// just the symbols, the bank's id and the note remain.
QString Polozka::zbytek() const
{
    const QString cely = celyPopis(*this);
    return spoj({cely.size() > kDelkaPopisu ? cely : QString(),
                 ks.isEmpty() ? QString() : QString(QStringLiteral("KS ") + ks),
                 ss.isEmpty() ? QString() : QString(QStringLiteral("SS ") + ss),
                 idBanky.isEmpty() ? QString() : QString(QStringLiteral("id ") + idBanky), poznamka});
}

QString naRadku(int radek, const QString& co)
{
    return QStringLiteral("Řádek %1: %2").arg(radek).arg(co);
}

// The order of the tests matters: CSV comes last because a comma or semicolon can also occur in
// the other formats.
Format rozpoznej(const QByteArray& data)
{
    QByteArray zacatek = data.left(4096);
    if (zacatek.startsWith("\xEF\xBB\xBF"))
        zacatek.remove(0, 3);
    const QByteArray prvni = radky(zacatek).value(0).trimmed();
    const QByteArray mala = zacatek.toLower();
    // "074" alone could start an ordinary table, so the first line must also be at least 60 bytes
    // long or a "075" record must begin some later line.
    if (prvni.startsWith("074") && (prvni.size() >= 60 || data.contains("\n075")))
        return Format::Gpc;
    if (mala.contains("ofxheader") || mala.contains("<ofx>") || mala.contains("<?ofx"))
        return Format::Ofx;
    const QByteArray prvniMala = prvni.toLower();
    if (prvniMala.startsWith("!type:") || prvniMala.startsWith("!account") || prvniMala.startsWith("!option"))
        return Format::Qif;
    // Text lines with a separator: a table a CSV mapping can read.
    if (!zacatek.contains('\0')) {
        for (const QByteArray& r : radky(zacatek)) {
            if (r.contains(';') || r.contains(',') || r.contains('\t') || r.contains('|'))
                return Format::Csv;
        }
    }
    return Format::Neznamy;
}

Kodovani odhadniKodovani(const QByteArray& data)
{
    // The decoder works lazily: building the QString runs the conversion, and hasError can tell
    // something only after that. Plain ASCII has no errors and counts as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(data));
    return utf8.hasError() ? Kodovani::Cp1250 : Kodovani::Utf8;
}

QString dekoduj(const QByteArray& data, Kodovani k)
{
    if (k == Kodovani::Cp1250)
        return Cp1250::decode(data);
    QByteArrayView v(data);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    return QString::fromUtf8(v);
}

// Splits bytes at "\n", "\r" or "\r\n". Blank lines are kept, so index + 1 is the line number; a
// line end closing the data adds no empty line: "a\r\n\r\nb\n" gives "a", "", "b".
QList<QByteArray> radky(const QByteArray& data)
{
    QList<QByteArray> out;
    qsizetype zacatek = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            out << data.mid(zacatek, i - zacatek);
            if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            zacatek = i + 1;
        }
    }
    if (zacatek < n)
        out << data.mid(zacatek);
    return out;
}

std::optional<QDate> ctiDatum(QStringView text)
{
    static const QRegularExpression tecky(QStringLiteral("^(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression lomitka(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression cislice(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QString t = text.trimmed().toString();
    // "12.3.2024 00:00:00" as some exports write it.
    const qsizetype mezera = t.indexOf(QLatin1Char(' '), t.indexOf(QLatin1Char('.')) + 1);
    // The colon marks a time: "2024-03-07 10:15" is cut at the space, while "7. 3. 2024" has no
    // colon and stays whole.
    if (mezera > 0 && t.indexOf(QLatin1Char(':')) > mezera)
        t = t.left(mezera);
    int d = 0, m = 0, r = 0;
    QRegularExpressionMatch s;
    if ((s = tecky.match(t)).hasMatch()) {
        d = s.captured(1).toInt();
        m = s.captured(2).toInt();
        r = s.captured(3).toInt();
        if (s.captured(3).size() == 2)
            r += 2000;
    } else if ((s = iso.match(t)).hasMatch() || (s = cislice.match(t)).hasMatch()) {
        r = s.captured(1).toInt();
        m = s.captured(2).toInt();
        d = s.captured(3).toInt();
    } else if ((s = lomitka.match(t)).hasMatch()) {
        d = s.captured(1).toInt();
        m = s.captured(2).toInt();
        r = s.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    // The patterns check just the number of digits; a day such as 31.2.2024 is refused here.
    const QDate datum(r, m, d);
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

// With a decimal comma, "1.250,00 Kč" loses the point and the space, then the currency, and
// "1250,00" goes to Castka::cti. chyba may be null; its text has no closing full stop, which
// callers add.
std::optional<Castka> ctiCastku(QStringView text, QChar desetinna, QString* chyba)
{
    QString t;
    t.reserve(text.size());
    const QChar tisice = desetinna == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    for (QChar c : text) {
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F) || c == tisice || c == QLatin1Char('\''))
            continue;
        // Either decimal mark becomes a comma, so Castka::cti gets one form: "1,234.56" read with
        // a point arrives as "1234,56".
        t += c == desetinna ? QLatin1Char(',') : c;
    }
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    // "1 250,00 CZK", "-80 Kč": a currency after the number.
    static const QRegularExpression mena(QStringLiteral("(CZK|Kč|KČ|Kc)$"));
    t.remove(mena);
    if (t.isEmpty()) {
        if (chyba)
            *chyba = QStringLiteral("chybí částka");
        return std::nullopt;
    }
    QString proc;
    const std::optional<Castka> c = Castka::cti(t, &proc);
    if (!c) {
        if (chyba)
            *chyba = QStringLiteral("„%1“ není částka").arg(text.trimmed());
        return std::nullopt;
    }
    if (c->desetinnaMista() > 2) {
        if (chyba)
            *chyba = QStringLiteral("částka „%1“ má víc než dvě desetinná místa").arg(text.trimmed());
        return std::nullopt;
    }
    return c;
}

// Compares prefix and number without leading zeros; the bank code after "/" is ignored.
// "19-2000145399/0800" and "0000192000145399" both become "19-2000145399" and match.
bool stejnyUcet(const QString& a, const QString& b)
{
    const auto cisla = [](QString s) -> QString {
        const qsizetype lomitko = s.indexOf(QLatin1Char('/'));
        if (lomitko >= 0)
            s.truncate(lomitko);
        QString predcisli, cislo = s;
        const qsizetype pomlcka = s.indexOf(QLatin1Char('-'));
        if (pomlcka >= 0) {
            predcisli = s.left(pomlcka);
            cislo = s.mid(pomlcka + 1);
        }
        const auto cifry = [](const QString& x) {
            QString out;
            for (QChar c : x)
                if (c.isDigit())
                    out += c;
            while (out.startsWith(QLatin1Char('0')))
                out.remove(0, 1);
            return out;
        };
        // A prefix glued in front of a 10-digit number, as the header writes it.
        QString p = cifry(predcisli), c = cifry(cislo);
        // The last ten digits are the number and those before them the prefix. The cut can expose
        // new zeros, so they are stripped again: "190000000123" gives "19" and "123".
        if (pomlcka < 0 && c.size() > 10) {
            p = c.left(c.size() - 10);
            c = c.right(10);
            while (c.startsWith(QLatin1Char('0')))
                c.remove(0, 1);
        }
        return p + QLatin1Char('-') + c;
    };
    return cisla(a) == cisla(b);
}

} // namespace Vypis
