#pragma once

// For tests: filling a table with records written as "value|value|..." and
// reading every record back the same way, fields named in order.
#include "Castka.h"
#include "Dataset.h"

#include <QDate>
#include <QStringList>

namespace TestTabulky {

// Appends records "value|value|..." with the fields in the order of jmena.
inline bool zapis(const QString& slozka, const QString& soubor, const QList<DbfFieldDef>& pole,
                  const QList<QByteArray>& jmena, const QStringList& radky)
{
    Dataset d(QStringLiteral("test"), soubor);
    d.setFolder(slozka);
    d.setLayout(pole);
    if (!d.open())
        return false;
    for (const QString& r : radky) {
        const QStringList v = r.split(u'|');
        if (!d.append())
            return false;
        for (int i = 0; i < jmena.size() && i < v.size(); ++i) {
            const DbfField& f = d.table()->fields()[d.table()->fieldIndex(jmena[i])];
            bool ok = true;
            if (f.type == 'D')
                ok = d.setDate(jmena[i], QDate::fromString(v[i], QStringLiteral("d.M.yyyy")));
            else if (f.type == 'N')
                ok = v[i].isEmpty() ? d.clear(jmena[i]) : d.setCastka(jmena[i], *Castka::cti(v[i]));
            else
                ok = d.setText(jmena[i], v[i]);
            if (!ok)
                return false;
        }
        if (!d.post())
            return false;
    }
    return true;
}

// A new table of that layout holding the records.
inline bool zaloz(const QString& slozka, const QString& soubor, const QList<DbfFieldDef>& pole,
                  const QList<QByteArray>& jmena, const QStringList& radky)
{
    DataError e;
    return DbfTable::create(slozka + QLatin1Char('/') + soubor, pole, &e) && zapis(slozka, soubor, pole, jmena, radky);
}

// Every record in stored order as "value|value|...".
inline QStringList obsah(const QString& slozka, const QString& soubor, const QList<QByteArray>& jmena)
{
    Dataset d(QStringLiteral("kontrola"), soubor);
    d.setFolder(slozka);
    QStringList out;
    if (!d.open())
        return {QStringLiteral("nelze otevřít")};
    d.forEachRow([&](int row) {
        QStringList v;
        for (const QByteArray& j : jmena)
            v << d.table()->text(row, d.table()->fieldIndex(j));
        out << v.join(u'|');
    });
    return out;
}

} // namespace TestTabulky
