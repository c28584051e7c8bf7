/*
 * Reads and writes single values of a sectioned text file in whole-file passes. readLines loads
 * and decodes the lines, findKey locates one, and ctiText or zapisText takes the value out or puts
 * a new line in; the overloads for Klic and for numbers all end in those two. The shared state is
 * the path g_file, so useFile has to run before the first access that is meant for another file.
 * Keys are held in the file in the form zakodujKlic gives them.
 */
#include "Nastaveni.h"

#include "Cp1250.h"
#include "Soubory.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace Nastaveni {

namespace {

QString g_file = QStringLiteral("KV2004.ini");

constexpr int kMaxValue = 2047; // longest value read back

// Lines of the file; a file from the old program is in Windows-1250, ours in UTF-8.
bool readLines(QStringList* lines)
{
    QFile f(g_file);
    // On false *lines stays untouched: ctiText then answers with the default, and zapisText goes
    // on with an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // UTF-8 is tried first because accented Windows-1250 text seldom passes as valid UTF-8: "ř" is
    // the byte 0xF8 there, which UTF-8 never uses. Plain ASCII reads the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = Cp1250::decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    *lines = text.split(QLatin1Char('\n'));
    // The line break that ends the file leaves an empty last item after the split. Without
    // dropping it each save would add one more blank line.
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

// Anything after the first ']' is ignored and blanks inside the brackets are trimmed, so "[
// Nastaveni ] x" gives "Nastaveni".
bool sectionName(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype end = t.indexOf(QLatin1Char(']'));
    if (end < 0)
        return false;
    *name = t.mid(1, end - 1).trimmed();
    return true;
}

// The first '=' separates, so a value may hold more of them: "a = b=c" gives "a" and "b=c". A line
// without '=' or with nothing before it is no key.
bool keyValue(const QString& line, QString* key, QString* value)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

// Finds the key: index of its line, or -1; *sectionEnd is the line after the
// section's last key (-1 if the section is missing).
int findKey(const QStringList& lines, const QString& section, const QString& key, int* sectionEnd)
{
    // The file holds encoded names, so the comparison is made in that form.
    const QString stored = zakodujKlic(key);
    bool inSection = false;
    *sectionEnd = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name, k, v;
        if (sectionName(lines[i], &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            // The header itself counts as the end while the section has no keys. Blank lines and
            // comments don't move it: with "[A]", "x=1", "", "[B]" a new key of A goes to index 2,
            // before the blank line.
            if (inSection && *sectionEnd < 0)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (keyValue(lines[i], &k, &v)) {
            *sectionEnd = i + 1;
            if (k.compare(stored, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

// A line break inside a value would start a line of its own in the file and be read back as
// something else.
QString singleLine(QString v)
{
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

} // namespace

QList<Klic> programove()
{
    return {Klic::Pomocnik, Klic::Pomocnik1, Klic::Nabidky, Klic::Kontrola, Klic::Sifra, Klic::PrvniHeslo};
}

// The default takes no part in the comparison.
bool stejny(const Klic& a, const Klic& b)
{
    return QLatin1String(a.sekce).compare(QLatin1String(b.sekce), Qt::CaseInsensitive) == 0 &&
           QLatin1String(a.klic).compare(QLatin1String(b.klic), Qt::CaseInsensitive) == 0;
}

QString nazev(const Klic& klic)
{
    return QStringLiteral("[%1] %2").arg(QLatin1String(klic.sekce), QLatin1String(klic.klic));
}

void useFile(const QString& path)
{
    g_file = path;
}

QString file()
{
    return g_file;
}

QString text(const Klic& p)
{
    return ctiText(QLatin1String(p.sekce), QLatin1String(p.klic), QString::fromUtf8(p.vychozi));
}

// A default that is no number, such as an empty one, counts as 0.
int cislo(const Klic& p)
{
    return ctiCislo(QLatin1String(p.sekce), QLatin1String(p.klic), QByteArray(p.vychozi).toInt());
}

bool nastav(const Klic& p, const QString& hodnota, DataError* error)
{
    return zapisText(QLatin1String(p.sekce), QLatin1String(p.klic), hodnota, error);
}

bool nastav(const Klic& klic, int hodnota, DataError* error)
{
    return nastav(klic, QString::number(hodnota), error);
}

// The default stands in for a missing file or key only; a key that is present with nothing after
// '=' gives an empty text.
QString ctiText(const QString& sekce, const QString& klic, const QString& vychozi)
{
    QStringList lines;
    if (!readLines(&lines))
        return vychozi;
    int end = -1;
    const int i = findKey(lines, sekce, klic, &end);
    if (i < 0)
        return vychozi;
    QString k, v;
    keyValue(lines[i], &k, &v);
    // Quotes around a value are not part of it.
    if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) && v.endsWith(v.at(0)))
        v = v.mid(1, v.size() - 2);
    return v.left(kMaxValue);
}

int ctiCislo(const QString& sekce, const QString& klic, int vychozi)
{
    bool ok = false;
    // The empty default makes a missing key fail the conversion just as "12a" does, so ok covers
    // both cases.
    const int v = ctiText(sekce, klic, QString()).trimmed().toInt(&ok);
    return ok ? v : vychozi;
}

bool zapisText(const QString& sekce, const QString& klic, const QString& hodnota, DataError* error)
{
    QStringList lines;
    readLines(&lines);
    const QString line = zakodujKlic(klic) + QLatin1Char('=') + singleLine(hodnota);
    int end = -1;
    const int i = findKey(lines, sekce, klic, &end);
    if (i >= 0) {
        // The whole line is replaced, so the key takes on the caller's spelling of upper and lower
        // case.
        lines[i] = line;
    } else if (end >= 0) {
        lines.insert(end, line);
    } else {
        // A new section is set off by one blank line, unless the file is empty or already ends
        // with one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + singleLine(sekce) + QLatin1Char(']'));
        lines.append(line);
    }
    // The whole file is written anew; a failed write leaves the old one.
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // duvod doubles as the success flag: it must stay empty when the file was written and hold the
    // reason otherwise.
    const bool readOnly = QFile::exists(g_file) && !(QFile::permissions(g_file) & QFile::WriteUser);
    QString duvod;
    if (readOnly)
        duvod = QStringLiteral("soubor je jen pro čtení");
    else
        zapisCelySoubor(g_file, bytes, &duvod);
    if (!duvod.isEmpty())
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("Nastavení nelze uložit do souboru „%1“ (%2). Zkontrolujte, že na disku je místo "
                                   "a že do souboru i jeho složky smíte zapisovat; dosavadní nastavení zůstalo beze "
                                   "změny.")
                        .arg(QDir::toNativeSeparators(g_file), duvod));
    return true;
}

bool zapisCislo(const QString& sekce, const QString& klic, int hodnota, DataError* error)
{
    return zapisText(sekce, klic, QString::number(hodnota), error);
}

// '%' is encoded too, or a key that really contains "%3D" would decode to '='. Blanks matter only
// at the ends, where keyValue trims them, and ';' only in front, where it marks a comment. "1A=2"
// becomes "1A%3D2".
QString zakodujKlic(const QString& klic)
{
    QString out;
    out.reserve(klic.size());
    for (qsizetype i = 0; i < klic.size(); ++i) {
        const QChar c = klic.at(i);
        const bool edge = i == 0 || i == klic.size() - 1;
        if (c == QLatin1Char('%') || c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
            c == QLatin1Char('\r') || c == QLatin1Char('\n') || (i == 0 && c == QLatin1Char(';')) ||
            (edge && c.isSpace()))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString dekodujKlic(const QString& klic)
{
    QString out;
    for (qsizetype i = 0; i < klic.size(); ++i) {
        bool ok = false;
        const int code = klic.mid(i + 1, 2).toInt(&ok, 16);
        // A '%' without two hexadecimal digits after it is kept as it stands. In "1A%3D2" the '%'
        // at index 2 yields '=', and i moves to 4 so that the loop goes on with the last "2".
        if (klic.at(i) == QLatin1Char('%') && i + 2 < klic.size() && ok) {
            out += QChar(code);
            i += 2;
        } else {
            out += klic.at(i);
        }
    }
    return out;
}

} // namespace Nastaveni
