/*
 * Converts dates and amounts between values and Czech text, lists the distinct values of a field,
 * and supplies a Czech collator, a file lookup that ignores case and the current date. The
 * functions keep no common state except g_dnes, which Hodiny alone reads and sets.
 */
#include "Pomocne.h"

#include "Dataset.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

QString kratkeDatum(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QDate ctiDatum(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    // The year is taken literally, so "1.2.04" means the year 4. Year 0 is refused, and 31.2.2004
    // fits the pattern but gives an invalid QDate.
    const int y = m.captured(3).toInt();
    if (y < 1)
        return {};
    return QDate(y, m.captured(2).toInt(), m.captured(1).toInt());
}

QString castkaText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        value = 0.0; // no "-0"
    // Fifteen significant digits, like the shortest form of the old number
    // formatting: 0.1 + 0.2 shows as 0,3.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    // to_chars writes a point whatever the locale, so the decimal comma is put in afterwards.
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::optional<double> ctiCastku(const QString& text, QString* error)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d*)(?:[,.](\\d*))?\\s*$"));
    const auto m = re.match(text);
    // The pattern lets either side of the separator be empty, so ",5" and "5," are amounts; this
    // test refuses "," and "-", which have no digit at all.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        if (error)
            *error = text.trimmed().isEmpty() ? QStringLiteral("Částka není zadána.")
                                              : QStringLiteral("„%1“ není platná částka.").arg(text.trimmed());
        return std::nullopt;
    }
    // Fills an empty side with 0, so ",5" is parsed as "0.5". The sign stays at the front of s, is
    // skipped for from_chars and is applied to the result.
    const QByteArray s = (m.captured(1) + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2))
                          + QLatin1Char('.') + (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3)))
                             .toLatin1();
    double v = 0;
    const char* b = s.constData();
    if (*b == '-')
        ++b;
    const auto r = std::from_chars(b, s.constData() + s.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) {
        if (error)
            *error = QStringLiteral("„%1“ není platná částka.").arg(text.trimmed());
        return std::nullopt;
    }
    return s.startsWith('-') ? -v : v;
}

// Positive when a is the later date: 3.1. against 1.1. of the same year gives 2.
int rozdilDnu(const QDate& a, const QDate& b)
{
    return int(b.daysTo(a));
}

QStringList ruzneHodnoty(Dataset& dataset, const QString& field)
{
    QStringList out;
    // Sorting by the field brings equal values together, which the comparison with only the
    // previous value relies on. The dataset keeps this order afterwards.
    dataset.setOrder(field);
    DbfTable* t = dataset.table();
    if (!t)
        return out;
    const int i = t->fieldIndex(field.toLatin1());
    if (i < 0)
        return out;
    const char type = t->fields()[i].type;
    QString previous;
    bool any = false;
    dataset.forEachRow([&](int row) {
        QString v;
        if (type == 'N' || type == 'F') {
            bool isNull = false;
            const double d = t->number(row, i, &isNull);
            if (!isNull)
                v = castkaText(d);
        } else if (type == 'D') {
            v = kratkeDatum(t->date(row, i));
        } else {
            v = t->text(row, i);
        }
        // Empty values are left out and do not replace previous.
        if (v.isEmpty() || (any && v == previous))
            return;
        out.append(v);
        previous = v;
        any = true;
    });
    return out;
}

const QCollator& czechCollator()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        return col;
    }();
    return c;
}

QString najdiSoubor(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    // Reached only when the exact name is absent. Sorting by name settles which of several
    // spellings wins; without a match the path with the requested name is returned, so the result
    // may not exist.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}

namespace {
// While this date is invalid, dnes follows the system clock; passing an invalid date to nastavDnes
// returns to that.
QDate g_dnes;
}

namespace Hodiny {
QDate dnes()
{
    return g_dnes.isValid() ? g_dnes : QDate::currentDate();
}
void nastavDnes(const QDate& date)
{
    g_dnes = date;
}
} // namespace Hodiny
