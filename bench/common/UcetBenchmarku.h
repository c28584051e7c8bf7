#pragma once

// What the account and wallet benchmarks share: a main window that does
// nothing, and an account whose movement table is written straight as a
// file (appending a hundred thousand records one by one would take longer
// than what is measured).
#include "Castka.h"
#include "Cile.h"
#include "Dataset.h"
#include "DbfTable.h"
#include "Okna.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>

namespace UcetBenchmarku {

// Stands in for the shell's main window: the pages need one, the benchmarks
// measure only the pages.
class TichyHlavni : public HlavniOkno
{
public:
    QWidget* okno() override { return &m_okno; }
    QString uzivatel() const override { return QStringLiteral("Jana"); }
    void nastavUzivatele(const QString&) override {}
    void ukazUvod() override {}
    void ukazStranku(StrankaId) override {}
    void ukazManual(StrankaId) override {}
    void obnovPocty() override {}
    int animaceSkupin() const override { return 0; }

private:
    QWidget m_okno;
};

struct Pohyb
{
    QDate datum;
    qint64 halere;
    QString popis;
};

// The same random movements every run: dates over twenty years from 2000,
// 300 descriptions, amounts of every size and sign in hellers.
class Nahoda
{
public:
    Pohyb dalsi()
    {
        const QDate datum = QDate(2000, 1, 1).addDays(cislo() % 7300);
        const qint64 halere = qint64(cislo() % 2000000) - 1500000;
        return {datum, halere, QStringLiteral("Pohyb cislo %1").arg(cislo() % 300)};
    }

private:
    quint32 cislo() { return m_stav = m_stav * 1103515245u + 12345u; }
    quint32 m_stav = 12345;
};

// The register's row for the account `cislo` and its movement table
// `tabulka` in slozkaDat with the movements pohyb(0) .. pohyb(pocet - 1).
// False and *chyba when something cannot be written.
inline bool zalozUcet(const QString& slozkaDat, const QString& cislo, const QString& tabulka, int pocet,
                      const std::function<Pohyb(int)>& pohyb, QString* chyba)
{
    DataError e;
    Dataset r(QStringLiteral("Ucty"), Cile::kUcty);
    r.setFolder(slozkaDat);
    if (!r.open(&e) || !r.append(&e) || !r.setText("CISLO", cislo, &e) || !r.setText("BANKA", "Banka", &e) ||
        !r.post(&e)) {
        *chyba = e.message;
        return false;
    }
    QByteArray prazdna = DbfTable::emptyTableBytes(Cile::poleUctu());
    QBuffer b(&prazdna);
    b.open(QIODevice::ReadWrite);
    const auto t = DbfTable::open(&b, tabulka, &e);
    if (!t) {
        *chyba = e.message;
        return false;
    }
    const auto pole = [&](const char* jmeno) { return t->fields()[t->fieldIndex(jmeno)]; };
    const DbfField datum = pole("DATUM"), castka = pole("CASTKA"), popis = pole("POPIS");
    QByteArray out = prazdna.left(t->headerLength());
    out.reserve(out.size() + qsizetype(pocet) * t->recordLength() + 1);
    for (int i = 0; i < pocet; ++i) {
        const Pohyb p = pohyb(i);
        QByteArray rec = t->blankRecord();
        DbfTable::formatDate(p.datum, datum, rec.data() + datum.offset);
        DbfTable::formatCastka(Castka::zDesetitisicin(p.halere * 100), castka, rec.data() + castka.offset);
        const QByteArray text = p.popis.toLatin1();
        std::memcpy(rec.data() + popis.offset, text.constData(), std::min<qsizetype>(text.size(), popis.length));
        out += rec;
    }
    out += char(0x1A);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((quint32(pocet) >> (8 * i)) & 0xFF);
    QFile f(slozkaDat + u'/' + tabulka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        *chyba = QStringLiteral("cannot write the movements");
        return false;
    }
    return true;
}

} // namespace UcetBenchmarku
