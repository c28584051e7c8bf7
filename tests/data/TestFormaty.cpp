// Dates as typed and shown (two-digit years included), day differences,
// the clock and case-insensitive file names.
#include "Formaty.h"
#include "Hodiny.h"
#include "Soubory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Feeds typed dates through ctiDatum and kratkeDatum, and probes rozdilDnu, the Hodiny clock and
// najdiSoubor with fixed values. Each row of dates_data carries its own "today", which dates()
// hands to Hodiny before parsing, because the century of a two-digit year depends on it. That date
// is state shared by the whole process, so cleanup() takes it back after each test function and
// data row.
class TestFormaty : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A null date returns the clock to the system date, as clockCanBeSet() checks, so a date set
    // by one row can't leak into the next.
    void cleanup() { Hodiny::nastavDnes(QDate()); }
    void dates_data();
    void dates();
    void dayDifference();
    void clockCanBeSet();
    void caseInsensitiveFiles();
};

void TestFormaty::dates_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message"); // part of the refusal; empty: none
    // The two values of today give different windows for two-digit years: 2026 covers 1946 to
    // 2045, 2004 covers 1924 to 2023. So "24" means 2024 in the first and 1924 in the second.
    const QDate y2026(2026, 5, 1), y2004(2004, 6, 15);
    QTest::newRow("short form") << y2004 << "15.6.2004" << QDate(2004, 6, 15) << "15.6.2004"
                                << "";
    QTest::newRow("leading zeros") << y2004 << "05.06.2004" << QDate(2004, 6, 5) << "5.6.2004"
                                   << "";
    QTest::newRow("blanks around") << y2004 << " 1.2.2003 " << QDate(2003, 2, 1) << "1.2.2003"
                                   << "";
    QTest::newRow("leap day") << y2004 << "29.2.2004" << QDate(2004, 2, 29) << "29.2.2004"
                              << "";
    QTest::newRow("no leap day") << y2004 << "29.2.2005" << QDate() << ""
                                 << "„29.2.2005“ není platné datum";
    // Blank text yields a null date just as bad text does. Only the error message, empty here,
    // tells the two apart.
    QTest::newRow("empty is no date and no error") << y2004 << "  " << QDate() << ""
                                                   << "";
    QTest::newRow("only separators") << y2004 << "..." << QDate() << ""
                                     << "není platné datum";
    QTest::newRow("words") << y2004 << "dnes" << QDate() << ""
                           << "„dnes“ není platné datum";
    // QDate knows no year 0, so this text has the right shape but names no day.
    QTest::newRow("year 0000") << y2004 << "1.1.0000" << QDate() << ""
                               << "není platné datum";
    QTest::newRow("four digits are taken as they are") << y2026 << "1.1.0085" << QDate(85, 1, 1) << "1.1.85"
                                                       << "";
    // Two-digit years: the hundred years from 80 before to 19 after today's year.
    QTest::newRow("85 in 2026") << y2026 << "15.3.85" << QDate(1985, 3, 15) << "15.3.1985"
                                << "";
    QTest::newRow("24 in 2026") << y2026 << "1.1.24" << QDate(2024, 1, 1) << "1.1.2024"
                                << "";
    QTest::newRow("45 in 2026: 19 years ahead") << y2026 << "1.1.45" << QDate(2045, 1, 1) << "1.1.2045"
                                                << "";
    QTest::newRow("46 in 2026: 80 years back") << y2026 << "1.1.46" << QDate(1946, 1, 1) << "1.1.1946"
                                               << "";
    // The day exists only if the century is chosen first: 2000 was a leap year, 1900 was not.
    QTest::newRow("00 in 2026") << y2026 << "29.2.00" << QDate(2000, 2, 29) << "29.2.2000"
                                << "";
    QTest::newRow("85 in 2004") << y2004 << "15.3.85" << QDate(1985, 3, 15) << "15.3.1985"
                                << "";
    QTest::newRow("23 in 2004: 19 years ahead") << y2004 << "1.1.23" << QDate(2023, 1, 1) << "1.1.2023"
                                                << "";
    QTest::newRow("24 in 2004: 80 years back") << y2004 << "1.1.24" << QDate(1924, 1, 1) << "1.1.1924"
                                               << "";
    QTest::newRow("two-digit year, no such day") << y2026 << "29.2.25" << QDate() << ""
                                                 << "není platné datum";
    // A year of the wrong length gets its own message, different from the one for a day that
    // doesn't exist.
    QTest::newRow("one-digit year") << y2026 << "1.1.4" << QDate() << ""
                                    << "dvě nebo čtyři číslice";
    QTest::newRow("three-digit year") << y2026 << "1.1.985" << QDate() << ""
                                      << "dvě nebo čtyři číslice";
    QTest::newRow("five-digit year") << y2026 << "1.1.20040" << QDate() << ""
                                     << "dvě nebo čtyři číslice";
}

void TestFormaty::dates()
{
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Hodiny::nastavDnes(today);
    // The text put in beforehand shows that ctiDatum empties the message on success; otherwise
    // "stale" would fail the rows without a message.
    QString chyba = QStringLiteral("stale");
    QCOMPARE(ctiDatum(text, &chyba), date);
    // The error argument can be left out, and a null date is shown as empty text.
    QCOMPARE(kratkeDatum(ctiDatum(text)), shown);
    if (message.isEmpty())
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    else
        QVERIFY2(chyba.contains(message), qPrintable(chyba));
}

void TestFormaty::dayDifference()
{
    // The result is first date minus second: over the leap day of 2004 it is 2, and it turns
    // negative when the first date is earlier.
    QCOMPARE(rozdilDnu(QDate(2004, 3, 1), QDate(2004, 2, 28)), 2);
    QCOMPARE(rozdilDnu(QDate(2005, 1, 1), QDate(2004, 12, 31)), 1);
    QCOMPARE(rozdilDnu(QDate(2004, 1, 1), QDate(2004, 1, 10)), -9);
}

void TestFormaty::clockCanBeSet()
{
    Hodiny::nastavDnes(QDate(2004, 2, 29));
    QCOMPARE(Hodiny::dnes(), QDate(2004, 2, 29));
    Hodiny::nastavDnes(QDate());
    QCOMPARE(Hodiny::dnes(), QDate::currentDate());
}

void TestFormaty::caseInsensitiveFiles()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("uzivatele.DBF")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The answer has the spelling found on disk, not the one asked for.
    QCOMPARE(najdiSoubor(dir.path(), QStringLiteral("Uzivatele.dbf")), dir.filePath(QStringLiteral("uzivatele.DBF")));
    // Without a match the asked name comes back as a path in that folder, not as an empty string.
    QCOMPARE(najdiSoubor(dir.path(), QStringLiteral("nic.dbf")), dir.filePath(QStringLiteral("nic.dbf")));
}

QTEST_GUILESS_MAIN(TestFormaty)
#include "TestFormaty.moc"
