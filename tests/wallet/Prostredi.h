/*
 * Lays out a small installation in a temporary folder and gives ways to put records in and read
 * them back. Constructing a Slozka creates the files, after which its reading methods turn a table
 * into a list of texts with fixed columns. velkaPenezenka works apart from them: it replaces the
 * wallet file as raw bytes and needs a folder that already exists.
 */
#pragma once

// A data folder for the wallet tests: the installation's empty tables, the
// account 123/0800 and the car 1A2 3456 in their registers, with their
// movement table and logbook, and helpers to fill and read tables.
#include "Dataset.h"
#include "Katalog.h"
#include "Pomocne.h"
#include "TestTabulky.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace TestPenezenky {

using TestTabulky::obsah;
using TestTabulky::zapis;

inline const QString kUcet = QStringLiteral("123/0800");
// The file name is the account number without its slash, while the car's logbook keeps the blank
// of its number.
inline const QString kSouborUctu = QStringLiteral("1230800.dbf");
inline const QString kAuto = QStringLiteral("1A2 3456");
inline const QString kKniha = QStringLiteral("1A2 3456.dbf");

inline const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};
inline const QList<QByteArray> kJizda{"OSOBA", "DATUM", "DATUM_DO", "CENA", "POPIS", "OSTATNI", "OSTATNI_C"};
inline const QList<QByteArray> kZaznam{"DATUM", "CASTKA", "POPIS", "OSOBA", "POZNAMKA"};

struct Slozka
{
    Slozka()
    {
        DataError e;
        // A failed check leaves the constructor early: the object exists, but the steps after it
        // have not run and the test is marked failed.
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = Katalog::slozkaDat(app.path());
        QVERIFY(zapis(data, Cile::kUcty, Cile::poleUcty(), {"CISLO"}, {kUcet}));
        QVERIFY(zapis(data, Cile::kAuta, Cile::poleAut(), {"SPZ"}, {kAuto}));
        QVERIFY(DbfTable::create(data + u'/' + kSouborUctu, Cile::poleUctu(), &e));
        QVERIFY(DbfTable::create(data + u'/' + kKniha, Cile::poleKnihyJizd(), &e));
    }
    QStringList pohyby() const { return obsah(data, kSouborUctu, kPohyb); }
    QStringList jizdy() const { return obsah(data, kKniha, kJizda); }
    QStringList penezenka() const { return obsah(data, Penezenka::kSoubor, kZaznam); }

    QTemporaryDir app;
    QString data;
};

// A wallet of n entries of the same amount written straight as a file, for sums over many records.
inline bool velkaPenezenka(const QString& slozka, int n, Castka castka)
{
    const QString cesta = slozka + u'/' + Penezenka::kSoubor;
    QByteArray bytes = DbfTable::emptyTableBytes(Penezenka::pole());
    QBuffer b(&bytes);
    b.open(QIODevice::ReadWrite);
    DataError e;
    auto t = DbfTable::open(&b, Penezenka::kSoubor, &e);
    if (!t)
        return false;
    QByteArray rec = t->blankRecord();
    const DbfField& f = t->fields()[t->fieldIndex("CASTKA")];
    const DbfField& d = t->fields()[t->fieldIndex("DATUM")];
    if (!DbfTable::formatCastka(castka, f, rec.data() + f.offset) ||
        !DbfTable::formatDate(QDate(2004, 1, 1), d, rec.data() + d.offset))
        return false;
    QByteArray out = bytes.left(t->headerLength());
    out.reserve(out.size() + qsizetype(n) * rec.size() + 1);
    for (int i = 0; i < n; ++i)
        out += rec;
    out += char(0x1A);
    const quint32 pocet = quint32(n);
    // The record count stands in header bytes 4 to 7, lowest byte first: for n = 1000 (hex 3E8)
    // they become E8 03 00 00. The header was copied from an empty table, so without this the
    // records would not be counted.
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((pocet >> (8 * i)) & 0xFF);
    QFile file(cesta);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

} // namespace TestPenezenky
