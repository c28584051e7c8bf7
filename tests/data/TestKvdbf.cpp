// The kvdbf tool: users get their data out with it.
#include "Dataset.h"
#include "Katalog.h"
#include "Cile.h"
#include "PenezenkaData.h"
#include "RodinaData.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built kvdbf program as a separate process on tables made in temporary folders, and
// judges it by its exit code, its output and the bytes it leaves on disk. Tables are written
// through DbfTable and Dataset; for the damaged cases the finished bytes are then altered
// directly. In the cases shown check returns 0 for a sound table, 2 for a table with problems and
// 1 for a missing one. Datasets are closed before the tool starts, so that it reads finished
// tables.
class TestKvdbf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dumpIsCsvInUtf8();
    void dumpCalcOpensInCzech();
    void checkReportsProblems();
    void repairWritesACopy_data();
    void repairWritesACopy();
    void repairNeverOverwrites();
};

namespace {
// The caller owns the process and reads exit code and output from it after the wait, which lasts
// 30 seconds at most.
QProcess* run(QProcess& p, const QStringList& args)
{
    // KVDBF_PATH must be defined by the build as a string literal, since QStringLiteral joins a
    // prefix to it.
    p.start(QStringLiteral(KVDBF_PATH), args);
    p.waitForFinished(30000);
    return &p;
}
} // namespace

void TestKvdbf::dumpIsCsvInUtf8()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Penezenka::kSoubor), Penezenka::pole(), &e));
    Dataset d(QStringLiteral("P"), Penezenka::kSoubor);
    d.setFolder(dir.path());
    QVERIFY(d.open());
    QVERIFY(d.append() && d.setValue("DATUM", QDate(2004, 6, 15)) &&
            d.setValue("POPIS", QStringLiteral("Nákup, \"Billa\"")) &&
            d.setCastka("CASTKA", *Castka::cti(QStringLiteral("-1250,5"))) &&
            d.setValue("OSOBA", QStringLiteral("Jiří")) && d.post());
    // A record with no value set, to see that empty fields are still written out.
    QVERIFY(d.append() && d.post());
    // Appended and then deleted; the count of output lines below shows that dump leaves it out.
    QVERIFY(d.append() && d.setValue("POPIS", QStringLiteral("smazáno")) && d.post() && d.remove());
    d.close();

    QProcess p;
    run(p, {QStringLiteral("dump"), dir.filePath(Penezenka::kSoubor.toLower())});
    QCOMPARE(p.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("DATUM,POPIS,CASTKA,OSOBA,POZNAMKA"));
    // The text holds a comma and quotes, so it is enclosed in quotes and its inner ones are
    // doubled. The amount keeps the decimal point and both decimals.
    QCOMPARE(lines.value(1), QStringLiteral("15.6.2004,\"Nákup, \"\"Billa\"\"\",-1250.50,Jiří,"));
    // Five empty fields leave just their four separators.
    QCOMPARE(lines.value(2), QStringLiteral(",,,,"));
    QCOMPARE(lines.size(), 4); // header, two records, the final newline
}

void TestKvdbf::dumpCalcOpensInCzech()
{
    QTemporaryDir dir;
    DataError e;
    // A table laid out as the wallet's.
    const QString soubor = QStringLiteral("Penezenka.dbf");
    QVERIFY(DbfTable::create(dir.filePath(soubor),
                             {{"DATUM", 'D', 8},
                              {"POPIS", 'C', 50},
                              {"CASTKA", 'N', 15, 2},
                              {"OSOBA", 'C', 50},
                              {"POZNAMKA", 'C', 200}},
                             &e));
    Dataset d(QStringLiteral("P"), soubor);
    d.setFolder(dir.path());
    QVERIFY(d.open());
    // The description holds the separator and quotes, so it must come out quoted. The leading "="
    // of the person gets an apostrophe, while the minus of the amount gets none and the cell stays
    // a number.
    QVERIFY(d.append() && d.setValue("DATUM", QDate(2004, 6, 5)) &&
            d.setValue("POPIS", QStringLiteral("Nákup; \"Billa\"")) &&
            d.setCastka("CASTKA", *Castka::cti(QStringLiteral("-1250,5"))) &&
            d.setValue("OSOBA", QStringLiteral("=Jiří")) && d.post());
    QVERIFY(d.append() && d.setValue("POPIS", QStringLiteral("smazáno")) && d.post() && d.remove());
    d.close();

    QProcess p;
    run(p, {QStringLiteral("dump"), QStringLiteral("--calc"), dir.filePath(QStringLiteral("penezenka.DBF"))});
    QCOMPARE(p.exitCode(), 0);
    // Byte-order mark, ";", decimal comma, d.M.yyyy, CRLF; a cell a spreadsheet
    // would run as a formula starts with "'"; the deleted record is left out.
    QCOMPARE(p.readAllStandardOutput(), QByteArray("\xEF\xBB\xBF"
                                                   "DATUM;POPIS;CASTKA;OSOBA;POZNAMKA\r\n"
                                                   "5.6.2004;\"Nákup; \"\"Billa\"\"\";-1250,5;'=Jiří;\r\n"));
}

void TestKvdbf::checkReportsProblems()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"DATUM", 'D', 8}, {"CASTKA", 'N', 6, 2}}, &e));
    QProcess ok;
    run(ok, {QStringLiteral("check"), path});
    QCOMPARE(ok.exitCode(), 0);

    // A bad date, a bad number and a count beyond the file.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    // Takes off the end mark so that the new records follow the header directly.
    b.chop(1);
    // Each record is 15 bytes: a blank for "not deleted", 8 for the date and 6 for the number. The
    // first holds month 13, day 32 and letters in place of a number, the second is valid.
    b += " 20041332  abc "
         " 20040101  1.50";
    // Byte 4 is the lowest byte of the record count in a DBF header; it now claims 5 where 2
    // records follow.
    b[4] = 5;
    // readAll() left the position at the end, so without this the altered bytes would be appended
    // to the old ones.
    f.seek(0);
    f.write(b);
    f.close();
    QProcess bad;
    run(bad, {QStringLiteral("check"), path});
    QCOMPARE(bad.exitCode(), 2);
    const QString out = QString::fromUtf8(bad.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("„20041332“ není datum")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("„abc“ není číslo")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("záhlaví udává 5 záznamů")), qPrintable(out));

    // A table of the catalogue whose fields differ from it.
    QVERIFY(DbfTable::create(dir.filePath(Cile::kUcty), {{"CISLO", 'C', 10}, {"BANKA", 'C', 50}}, &e));
    QProcess layout;
    run(layout, {QStringLiteral("check"), dir.filePath(Cile::kUcty)});
    QCOMPARE(layout.exitCode(), 2);
    const QString said = QString::fromUtf8(layout.readAllStandardOutput());
    QVERIFY2(said.contains(QStringLiteral("pole CISLO je C 10, má být C 20")), qPrintable(said));

    QProcess missing;
    // A table that can't be found gives 1, which a script can tell from the 2 for problems in a
    // table.
    run(missing, {QStringLiteral("check"), dir.filePath(QStringLiteral("nic.dbf"))});
    QCOMPARE(missing.exitCode(), 1);
}

void TestKvdbf::repairWritesACopy_data()
{
    // A wallet of three records, damaged in the ways a kill, a full disk or
    // a careless copy leave it.
    QTest::addColumn<int>("stated");   // record count written into the header
    QTest::addColumn<int>("cut");      // bytes cut off the end of the file
    // The copy holds the smaller of the stated count and the whole records present: 3 stated and 2
    // whole give 2, 9 and 3 give 3, 2 and 3 give 2.
    QTest::addColumn<int>("expected"); // records in the repaired copy
    QTest::addColumn<QString>("said");
    // The 50 bytes are the end mark and 49 bytes of the third record, so only two records remain
    // whole.
    QTest::newRow("torn last record") << 3 << 50 << 2 << "počet v záhlaví opraven z 3 na 2";
    QTest::newRow("count too high, records whole") << 9 << 0 << 3 << "počet v záhlaví opraven z 9 na 3";
    QTest::newRow("end mark missing") << 3 << 1 << 3 << "3 záznamů";
    // Here the header is believed: the third record is complete but not counted, so it is left out
    // and the output says so.
    QTest::newRow("uncounted bytes after the last record") << 2 << 0 << 2 << "vynecháno";
    QTest::newRow("sound") << 3 << 0 << 3 << "3 záznamů";
}

void TestKvdbf::repairWritesACopy()
{
    QFETCH(int, stated);
    QFETCH(int, cut);
    QFETCH(int, expected);
    QFETCH(QString, said);
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Penezenka::kSoubor), Penezenka::pole(), &e));
    {
        // The inner block ends the dataset's life before the bytes are read and altered.
        Dataset d(QStringLiteral("P"), Penezenka::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open());
        for (const char* popis : {"první", "druhý", "třetí"})
            QVERIFY(d.append() && d.setText("POPIS", QString::fromUtf8(popis)) && d.post());
        d.first();
        QVERIFY(d.remove()); // a deleted record stays a record of the copy
    }
    const QString path = dir.filePath(Penezenka::kSoubor);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.chop(cut);
    // Only the lowest byte of the count is replaced, which is enough for the small numbers used
    // here.
    bytes[4] = char(stated);
    // Emptied first, because a shortened content written over the old one would leave the old tail
    // in place.
    f.resize(0);
    f.write(bytes);
    f.close();

    const QString out = dir.filePath(QStringLiteral("opraveno.dbf"));
    QProcess p;
    run(p, {QStringLiteral("repair"), path, out});
    // Both channels are joined, so a row doesn't depend on which one carries the message.
    const QString said0 = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(said0.contains(said), qPrintable(said0));

    // The original is as it was; the copy opens strictly and writably.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    f.close();
    QFile copy(out);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QBuffer buf;
    buf.setData(copy.readAll());
    QVERIFY(buf.open(QIODevice::ReadOnly));
    // Strict mode is the harder check: the count, the records and the end mark have to agree
    // without being tolerated.
    auto t = DbfTable::open(&buf, QStringLiteral("opraveno.dbf"), &e, DbfTable::Mode::Strict);
    QVERIFY2(t, qPrintable(e.message));
    QCOMPARE(t->physicalCount(), expected);
    QVERIFY(t->warnings().isEmpty());
    // Header, whole records and one byte for the end mark, with nothing after it.
    QCOMPARE(buf.data().size(), t->headerLength() + expected * t->recordLength() + 1);
    QCOMPARE(buf.data().back(), '\x1A');
    QVERIFY(t->isDeleted(0));
    QCOMPARE(t->text(1, t->fieldIndex("POPIS")), QStringLiteral("druhý"));
    // Compares the header on both sides of bytes 4 to 7, the record count, which is the one part a
    // repair may change.
    QCOMPARE(QByteArray(buf.data().left(4)), bytes.left(4)); // the rest of the header is kept
    QCOMPARE(buf.data().mid(8, t->headerLength() - 8), bytes.mid(8, t->headerLength() - 8));
    Dataset d(QStringLiteral("P"), QStringLiteral("opraveno.dbf"));
    d.setFolder(dir.path());
    // With the expected fields set, open() also compares the layout, so damage() covers more than
    // the strict open above.
    d.setLayout(Penezenka::pole());
    QVERIFY(d.open(&e));
    QVERIFY2(!d.damage().isError(), qPrintable(d.damage().message));
}

void TestKvdbf::repairNeverOverwrites()
{
    QTemporaryDir dir;
    DataError e;
    const QString path = dir.filePath(Rodina::kSoubor);
    QVERIFY(DbfTable::create(path, Rodina::pole(), &e));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Three targets that must fail: the source itself, its name in capitals and none given. The
    // empty string stands for the last and is not passed on.
    for (const QString& target : {path, dir.filePath(QStringLiteral("RODINA.DBF")), QString()}) {
        QProcess p;
        run(p, target.isEmpty() ? QStringList{QStringLiteral("repair"), path}
                                : QStringList{QStringLiteral("repair"), path, target});
        QVERIFY2(p.exitCode() != 0, qPrintable(target));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The source must be unchanged after all three attempts, not just after the last.
    QCOMPARE(f.readAll(), before);
    QProcess missing;
    run(missing,
        {QStringLiteral("repair"), dir.filePath(QStringLiteral("nic.dbf")), dir.filePath(QStringLiteral("x.dbf"))});
    QCOMPARE(missing.exitCode(), 1);
    // A failed repair must not leave a target behind that could pass for a repaired table.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.dbf"))));
}

QTEST_GUILESS_MAIN(TestKvdbf)
#include "TestKvdbf.moc"
