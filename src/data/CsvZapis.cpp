/*
 * Turns rows of text into CSV bytes and writes them out as one file. zapis builds the whole
 * content in memory, a row at a time through radek, which passes every value through bunka; the
 * target is replaced by the commit at the end.
 */
#include "CsvZapis.h"

#include <QFileInfo>
#include <QSaveFile>

#include "Castka.h"

namespace CsvZapis {

QString bunka(const QString& hodnota)
{
    QString v = hodnota;
    if (!v.isEmpty()) {
        const QChar c = v[0];
        const bool vzorec = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('@') ||
                            (c == QLatin1Char('-') && !Castka::cti(v).has_value());
        if (vzorec)
            v.prepend(QLatin1Char('\''));
    }
    // Tested after the apostrophe was added, so both can apply: =A;B becomes "'=A;B" with the
    // apostrophe inside the quotes.
    const bool uvozovky = v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) ||
                          v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')) ||
                          (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace()));
    if (!uvozovky)
        return v;
    // Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled
    // too.
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QByteArray radek(const QStringList& hodnoty)
{
    QStringList b;
    b.reserve(hodnoty.size());
    for (const QString& h : hodnoty)
        b << bunka(h);
    return b.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

bool zapis(const QString& cesta, const QStringList& hlavicka, const QList<QStringList>& radky, DataError* error)
{
    QSaveFile f(cesta);
    const auto selhal = [&]() {
        if (error)
            *error = DataError{DataError::WriteFailed, QStringLiteral("„%1“: soubor nelze zapsat (%2).")
                                                           .arg(QFileInfo(cesta).fileName(), f.errorString())};
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return selhal();
    QByteArray obsah(kBom.data(), kBom.size());
    obsah += radek(hlavicka);
    for (const QStringList& r : radky)
        obsah += radek(r);
    // A short write counts as a failure as well.
    if (f.write(obsah) != obsah.size())
        return selhal();
    if (!f.commit())
        return selhal();
    return true;
}

} // namespace CsvZapis
