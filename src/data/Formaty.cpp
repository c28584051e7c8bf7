/*
 * Converts dates to and from the text a user sees, and supplies the collator for ordering text.
 * Reading a two-digit year depends on Hodiny::dnes(), so its result moves with the current year.
 */
#include "Formaty.h"

#include "Hodiny.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

QString kratkeDatum(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QDate ctiDatum(const QString& text, QString* chyba)
{
    if (chyba)
        chyba->clear();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    auto odmitni = [&](const QString& zprava) {
        if (chyba)
            *chyba = zprava;
        return QDate();
    };
    // The year takes any number of digits here, so that a wrong length gets its own message below.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d+)$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return odmitni(QStringLiteral("„%1“ není platné datum. Zadejte je ve tvaru den.měsíc.rok.").arg(t));
    const QString rokText = m.captured(3);
    if (rokText.size() != 2 && rokText.size() != 4)
        return odmitni(QStringLiteral("Rok v datu „%1“ musí mít dvě nebo čtyři číslice.").arg(t));
    int rok = rokText.toInt();
    if (rokText.size() == 2) {
        // The hundred years [today - 80, today + 19] hold exactly one year
        // ending in these two digits.
        const int od = Hodiny::dnes().year() - 80;
        // In 2026 od is 1946. For 85, (85 - 1946) % 100 is -61, adding 100 gives 39, and 1946 + 39
        // is 1985. The added 100 is needed because % keeps the minus sign.
        rok = od + ((rok - od) % 100 + 100) % 100;
    }
    const QDate d(rok, m.captured(2).toInt(), m.captured(1).toInt());
    if (rok < 1 || !d.isValid())
        return odmitni(QStringLiteral("„%1“ není platné datum. Zadejte je ve tvaru den.měsíc.rok.").arg(t));
    return d;
}

int rozdilDnu(const QDate& a, const QDate& b)
{
    // Positive when a is the later date; 0 if either date is invalid.
    return int(b.daysTo(a));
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
