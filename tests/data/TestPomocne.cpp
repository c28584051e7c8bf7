// The shared helpers: date and amount text, day differences, value lists.
#include "Dataset.h"
#include "Katalog.h"
#include "Pomocne.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Runs the helpers on fixed inputs and compares the results with literal expected values. Qt Test
// calls a slot that has a _data partner once per row of that table. The value-list and file tests
// build their own files in a temporary folder that goes away with its QTemporaryDir object. The
// date set through Hodiny outlasts a single call, so the clock test resets it before it ends.
class TestPomocne : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dates_data();
    void dates();
    void amountText_data();
    void amountText();
    void typedAmounts_data();
    void typedAmounts();
    void dayDifference();
    void distinctValues();
    void clockCanBeSet();
    void caseInsensitiveFiles();
};

void TestPomocne::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short form") << "15.6.2004" << QDate(2004, 6, 15) << "15.6.2004";
    QTest::newRow("leading zeros") << "05.06.2004" << QDate(2004, 6, 5) << "5.6.2004";
    QTest::newRow("leap day") << "29.2.2004" << QDate(2004, 2, 29) << "29.2.2004";
    // 2005 is not a leap year, so the text gives a null date, and a null date is shown as empty
    // text.
    QTest::newRow("no leap day") << "29.2.2005" << QDate() << "";
    QTest::newRow("empty") << "" << QDate() << "";
    QTest::newRow("only separators") << "..." << QDate() << "";
    QTest::newRow("two-digit year stays year 4") << "1.1.4" << QDate(4, 1, 1) << "1.1.4";
    QTest::newRow("words") << "dnes" << QDate() << "";
}

void TestPomocne::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QCOMPARE(ctiDatum(text), date);
    QCOMPARE(kratkeDatum(ctiDatum(text)), shown);
}

void TestPomocne::amountText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma, shortest") << 1250.5 << "1250,5";
    QTest::newRow("whole") << -80.0 << "-80";
    QTest::newRow("no thousands separator") << 1234567.25 << "1234567,25";
    // The double sum is 0.30000000000000004, so the text has to be rounded to come out as 0,3.
    QTest::newRow("float noise hidden") << (0.1 + 0.2) << "0,3";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("small") << 0.05 << "0,05";
}

void TestPomocne::amountText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(castkaText(value), text);
}

void TestPomocne::typedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "1250,5" << true << 1250.5;
    QTest::newRow("point") << "3.25" << true << 3.25;
    QTest::newRow("minus, blanks") << " -80 " << true << -80.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "7," << true << 7.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("currency") << "12 Kč" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("thousands blank") << "1 000" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
}

void TestPomocne::typedAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QString error;
    const auto v = ctiCastku(text, &error);
    // A failed QCOMPARE leaves the function, so v is dereferenced below only when it holds a
    // value.
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
    else
        QVERIFY(!error.isEmpty());
}

void TestPomocne::dayDifference()
{
    // The first date minus the second: 2004 is a leap year, so 28 February to 1 March is 2 days.
    QCOMPARE(rozdilDnu(QDate(2004, 3, 1), QDate(2004, 2, 28)), 2);
    QCOMPARE(rozdilDnu(QDate(2005, 1, 1), QDate(2004, 12, 31)), 1);
    QCOMPARE(rozdilDnu(QDate(2004, 1, 1), QDate(2004, 1, 10)), -9);
}

void TestPomocne::distinctValues()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Katalog::kPenezenka), Katalog::polePenezenky(), &e));
    Dataset d(QStringLiteral("P1"), Katalog::kPenezenka);
    d.setFolder(dir.path());
    QVERIFY(d.open());
    // Repeated texts and amounts, one empty text and one null amount, none of which may add an
    // entry to the lists.
    const QList<QPair<QString, QVariant>> rows = {{"Nákup", 10},  {"", 2.5},       {"chleba", 10},
                                                 {"Nákup", -100}, {"hrnec", QVariant()}, {"chleba", 2.5}};
    for (const auto& r : rows)
        QVERIFY(d.append() && d.setValue("POPIS", r.first) && d.setValue("CASTKA", r.second) && d.post());
    // Czech alphabetical order, in which ch follows h, so hrnec precedes chleba.
    QCOMPARE(ruzneHodnoty(d, QStringLiteral("POPIS")), (QStringList{"hrnec", "chleba", "Nákup"}));
    // Numeric order: sorted as text, 10 would come before 2,5.
    QCOMPARE(ruzneHodnoty(d, QStringLiteral("CASTKA")), (QStringList{"-100", "2,5", "10"}));
    QCOMPARE(ruzneHodnoty(d, QStringLiteral("DATUM")), QStringList{});
}

void TestPomocne::clockCanBeSet()
{
    Hodiny::nastavDnes(QDate(2004, 2, 29));
    QCOMPARE(Hodiny::dnes(), QDate(2004, 2, 29));
    // A null date brings back the system date; without this the fixed day would stay set for later
    // code in the process.
    Hodiny::nastavDnes(QDate());
    QCOMPARE(Hodiny::dnes(), QDate::currentDate());
}

void TestPomocne::caseInsensitiveFiles()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("uzivatele.DBF")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(najdiSoubor(dir.path(), QStringLiteral("Uzivatele.dbf")), dir.filePath(QStringLiteral("uzivatele.DBF")));
    // With no match in any letter case, the result is the path under the requested name rather
    // than an empty string.
    QCOMPARE(najdiSoubor(dir.path(), QStringLiteral("nic.dbf")), dir.filePath(QStringLiteral("nic.dbf")));
}

QTEST_GUILESS_MAIN(TestPomocne)
#include "TestPomocne.moc"
