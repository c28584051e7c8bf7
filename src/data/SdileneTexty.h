#pragma once

#include "DbfTable.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

// A text field read once per distinct value: the rows of a long report
// repeat their descriptions and names, and then share one string each
// instead of holding a copy apiece. Keys point into the table's records, so
// use it only while the table is open and unchanged.
class SdileneTexty
{
public:
    SdileneTexty(const DbfTable& tabulka, int pole) : m_tabulka(tabulka), m_pole(pole) {}

    QString text(int row)
    {
        const char* r = m_tabulka.record(row);
        if (!r || m_pole < 0 || m_pole >= m_tabulka.fields().size())
            return m_tabulka.text(row, m_pole); // reads as empty, as the table says
        const DbfField& f = m_tabulka.fields()[m_pole];
        const QByteArrayView bajty(r + f.offset, f.length);
        auto it = m_texty.constFind(bajty);
        if (it == m_texty.constEnd())
            it = m_texty.insert(bajty, DbfTable::fieldText(f, bajty.data()));
        return *it;
    }

private:
    const DbfTable& m_tabulka;
    int m_pole;
    QHash<QByteArrayView, QString> m_texty;
};
