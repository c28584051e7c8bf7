// Damaged tables of the data folder open read-only with a message naming
// the file and the fault, read what is there, and refuse every write, so the
// file stays byte for byte as it was.
#include "Cp1250.h"
#include "Dataset.h"
#include "Katalog.h"
#include "PenezenkaData.h"
#include "RodinaData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

namespace {

using Pole = QList<DbfFieldDef>;
using Zaznam = QMap<QByteArray, QByteArray>; // field -> stored bytes, blanks for the rest

// A table file of the given fields and records; `pocet` overrides the record
// count in the header and `uriznout` cuts that many bytes off the end.
QByteArray tabulka(const Pole& pole, const QList<Zaznam>& zaznamy, int pocet = -1, int uriznout = 0)
{
    QByteArray b = DbfTable::emptyTableBytes(pole);
    b.chop(1); // the end mark goes after the records
    const quint32 n = pocet >= 0 ? quint32(pocet) : quint32(zaznamy.size());
    for (int i = 0; i < 4; ++i)
        b[4 + i] = char((n >> (8 * i)) & 0xFF);
    for (const Zaznam& z : zaznamy) {
        b += ' ';
        for (const DbfFieldDef& f : pole)
            b += z.value(f.name).leftJustified(f.length, ' ', true);
    }
    b += '\x1A';
    b.chop(uriznout);
    return b;
}

Pole zmenene(const Pole& pole, const char* jmeno, char typ, int delka, int desetin = 0)
{
    Pole p = pole;
    for (DbfFieldDef& f : p)
        if (qstrcmp(f.name, jmeno) == 0)
            f.type = typ, f.length = delka, f.decimals = desetin;
    return p;
}

Pole bez(const Pole& pole, const char* jmeno)
{
    Pole p;
    for (const DbfFieldDef& f : pole)
        if (qstrcmp(f.name, jmeno) != 0)
            p.append(f);
    return p;
}

const QList<Zaznam> kClenove = {{{"OSOBA", "Adam"}, {"NAROZENINY", "19700301"}, {"POMOCNA", "20050301"}},
                                {{"OSOBA", Cp1250::encode(QStringLiteral("Bára"))}, {"NAROZENINY", "19800105"}},
                                {{"OSOBA", "Cyril"}, {"NAROZENINY", "19600709"}}};

} // namespace

class TestPoskozenaTabulka : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensReadOnlyAndNeverWrites_data();
    void opensReadOnlyAndNeverWrites();
};

void TestPoskozenaTabulka::opensReadOnlyAndNeverWrites_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");         // DataError::None: a sound table
    QTest::addColumn<QString>("fault");    // part of the message
    QTest::addColumn<int>("records");      // records that can be read
    QTest::addColumn<QByteArray>("field"); // read from the first record
    QTest::addColumn<QString>("value");
    const Pole rodina = Rodina::pole();
    const int delka =
        1 + std::accumulate(rodina.begin(), rodina.end(), 0, [](int s, const DbfFieldDef& f) { return s + f.length; });
    QTest::newRow("sound table") << Rodina::kSoubor << tabulka(rodina, kClenove) << int(DataError::None) << "" << 3
                                 << QByteArray("OSOBA") << "Adam";
    QTest::newRow("truncated tail") << Rodina::kSoubor << tabulka(rodina, kClenove, -1, delka / 2 + 1)
                                    << int(DataError::BadHeader)
                                    << "záhlaví udává 3 záznamů, soubor jich obsahuje jen 2" << 2 << QByteArray("OSOBA")
                                    << "Adam";
    QTest::newRow("header count too high")
        << Rodina::kSoubor << tabulka(rodina, kClenove, 7) << int(DataError::BadHeader)
        << "záhlaví udává 7 záznamů, soubor jich obsahuje jen 3" << 3 << QByteArray("NAROZENINY") << "1.3.1970";
    QTest::newRow("date field 1 byte wide")
        << Rodina::kSoubor << tabulka(zmenene(rodina, "NAROZENINY", 'D', 1), {{{"OSOBA", "Adam"}, {"NAROZENINY", "1"}}})
        << int(DataError::BadLayout) << "pole NAROZENINY je D 1, má být D 8" << 1 << QByteArray("OSOBA") << "Adam";
    QTest::newRow("date field as text") << Rodina::kSoubor
                                        << tabulka(zmenene(rodina, "NAROZENINY", 'C', 8),
                                                   {{{"OSOBA", "Adam"}, {"NAROZENINY", "01.03.70"}}})
                                        << int(DataError::BadLayout) << "pole NAROZENINY je C 8, má být D 8" << 1
                                        << QByteArray("NAROZENINY") << "01.03.70";
    QTest::newRow("text field narrower") << Rodina::kSoubor << tabulka(zmenene(rodina, "PIN1", 'C', 4), kClenove)
                                         << int(DataError::BadLayout) << "pole PIN1 je C 4, má být C 10" << 3
                                         << QByteArray("OSOBA") << "Adam";
    QTest::newRow("missing OSOBA") << Rodina::kSoubor << tabulka(bez(rodina, "OSOBA"), kClenove)
                                   << int(DataError::BadLayout) << "chybí pole OSOBA (C 50)" << 3
                                   << QByteArray("NAROZENINY") << "1.3.1970";
    QTest::newRow("a field of another table")
        << Rodina::kSoubor << tabulka(rodina + Pole{{"CASTKA", 'N', 15, 2}}, kClenove) << int(DataError::BadLayout)
        << "pole CASTKA do této tabulky nepatří" << 3 << QByteArray("OSOBA") << "Adam";
    QTest::newRow("amount with other decimals, name in other letters")
        << Penezenka::kSoubor.toUpper()
        << tabulka(zmenene(Penezenka::pole(), "CASTKA", 'N', 15, 1),
                   {{{"POPIS", "Chleba"}, {"CASTKA", "          -25.5"}}})
        << int(DataError::BadLayout) << "pole CASTKA je N 15,1, má být N 15,2" << 1 << QByteArray("CASTKA") << "-25,5";
}

void TestPoskozenaTabulka::opensReadOnlyAndNeverWrites()
{
    QFETCH(QString, soubor);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, fault);
    QFETCH(int, records);
    QFETCH(QByteArray, field);
    QFETCH(QString, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(soubor);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    // Opened by the catalogue name, as the pages do (the wallet file is named in other letters).
    const QString katalog =
        soubor.compare(Penezenka::kSoubor, Qt::CaseInsensitive) == 0 ? Penezenka::kSoubor : Rodina::kSoubor;
    Dataset d(QStringLiteral("R"), katalog);
    d.setFolder(dir.path());
    DataError e;
    QVERIFY2(d.open(&e), qPrintable(e.message));

    // Reading works, as far as the file holds records.
    QCOMPARE(int(d.damage().code), code);
    QCOMPARE(d.recordCount(), records);
    d.first();
    QCOMPARE(d.text(field, &e), value);
    if (code == DataError::None) {
        QVERIFY(d.append(&e) && d.setText("OSOBA", QStringLiteral("Dana"), &e) && d.post(&e));
        QCOMPARE(d.recordCount(), records + 1);
        return;
    }
    const DataError poskozeni = d.damage();
    QVERIFY2(poskozeni.message.contains(QStringLiteral("„%1“").arg(soubor)), qPrintable(poskozeni.message));
    QVERIFY2(poskozeni.message.contains(fault), qPrintable(poskozeni.message));
    QVERIFY2(poskozeni.message.contains(QStringLiteral("jen pro čtení")), qPrintable(poskozeni.message));
    for (int i = 0; i < records; ++i, d.next()) // every record and field reads without a fault
        for (const DbfField& f : d.table()->fields())
            d.text(f.name);
    if (!d.hasField("OSOBA")) {
        e = DataError();
        QVERIFY(d.text("OSOBA", &e).isEmpty());
        QCOMPARE(e.code, DataError::BadField); // an error, not a blank member
        e = DataError();
    }

    // Every kind of change fails with the damage itself.
    const auto refused = [&](bool ok, const char* what) {
        QVERIFY2(!ok, what);
        QCOMPARE(e.code, poskozeni.code);
        QCOMPARE(e.message, poskozeni.message);
        e = DataError();
    };
    d.first();
    refused(d.append(&e), "append");
    refused(d.edit(&e), "edit");
    refused(d.remove(&e), "remove");
    refused(d.table()->append(d.table()->blankRecord(), &e) >= 0, "table append");
    refused(d.table()->markDeleted(0, &e), "table delete");
    refused(d.table()->rewrite(0, QByteArray(d.table()->record(0), d.table()->recordLength()), &e), "table rewrite");
    refused(d.table()->dropLast(&e), "table drop");
    QCOMPARE(d.state(), Dataset::State::Browse);

    // A second cursor on the same file shares the table and its damage.
    Dataset d1(QStringLiteral("R1"), katalog);
    d1.setFolder(dir.path());
    QVERIFY(d1.open(&e));
    QCOMPARE(d1.table(), d.table());
    refused(d1.append(&e), "second cursor");
    d.close();
    d1.close();

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes); // the file is as it was, header and torn tail included
}

QTEST_GUILESS_MAIN(TestPoskozenaTabulka)
#include "TestPoskozenaTabulka.moc"
