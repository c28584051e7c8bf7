// The amount criterion the filter dialogs share: the condition it puts on a
// numeric field, tested on a real table, and its description line.
#include "Dataset.h"
#include "Katalog.h"
#include "Porovnani.h"
#include "PenezenkaData.h"

#include <QTemporaryDir>
#include <QtTest>

using Kriterium::Porovnani;

// Checks how a typed amount criterion is judged complete, turned into a filter and described in
// words. The table test goes the whole way: it fills a criterion, builds the filter, applies it to
// a temporary table and compares the rows left with the expected amounts. The other tests call the
// Kriterium functions directly, without a table. The metatype declaration lets the operator enum
// serve as a test column.
Q_DECLARE_METATYPE(Porovnani::Operator)

class TestPorovnani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Completeness asks only whether a ticked criterion has non-blank text, so a lone minus
    // passes.
    void uplnost_data()
    {
        QTest::addColumn<bool>("vybrano");
        QTest::addColumn<QString>("castka");
        QTest::addColumn<bool>("uplne");
        QTest::newRow("not ticked, nothing typed") << false << "" << true;
        QTest::newRow("ticked, nothing typed") << true << "" << false;
        QTest::newRow("ticked, blanks only") << true << "  " << false;
        QTest::newRow("ticked, no number yet") << true << "-" << true; // filtr() tells why not
        QTest::newRow("ticked, an amount") << true << "0" << true;
    }
    void uplnost()
    {
        QFETCH(bool, vybrano);
        QFETCH(QString, castka);
        QFETCH(bool, uplne);
        Porovnani p;
        p.vybrano = vybrano;
        p.castka = castka;
        QCOMPARE(Kriterium::jeUplne(p), uplne);
    }

    void filtrNaTabulce_data()
    {
        QTest::addColumn<Porovnani::Operator>("op");
        QTest::addColumn<QString>("castka");
        QTest::addColumn<QString>("popis"); // with the unit "Kč"
        // Amounts here must be listed in ascending order, because the test sorts the table by
        // CASTKA before reading it.
        QTest::addColumn<QStringList>("castky");
        using O = Porovnani::Operator;
        QTest::newRow("greater, the value itself out") << O::Vetsi << "10" << "> 10 Kč" << QStringList{"10,01", "250"};
        // 10,00 finds the stored 10, yet the description keeps the zeros as typed.
        QTest::newRow("equal compares values") << O::Rovno << "10,00" << "10,00 Kč" << QStringList{"10"};
        QTest::newRow("less, negatives in") << O::Mensi << "10" << "< 10 Kč"
                                            << QStringList{"-20,5", "0", "9,99"};
        // The blanks around the number drop out of the description.
        QTest::newRow("less than a negative") << O::Mensi << " -20 " << "< -20 Kč" << QStringList{"-20,5"};
        // Cut to two decimals, 0,005 would become 0 and match the stored zero; the empty list
        // rules that out.
        QTest::newRow("equal to nothing stored") << O::Rovno << "0,005" << "0,005 Kč" << QStringList{};
    }
    void filtrNaTabulce()
    {
        QFETCH(Porovnani::Operator, op);
        QFETCH(QString, castka);
        QFETCH(QString, popis);
        QFETCH(QStringList, castky);
        Porovnani p;
        p.vybrano = true;
        p.op = op;
        p.castka = castka;
        const std::optional<Filter> f = Kriterium::filtr(p, "CASTKA");
        QVERIFY(f);

        QTemporaryDir dir;
        DataError e;
        QVERIFY(DbfTable::create(dir.filePath(Penezenka::kSoubor), Penezenka::pole(), &e));
        Dataset d(QStringLiteral("d"), Penezenka::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        // Entered out of order, so that the sequence compared below comes from setOrder and not
        // from the order of entry.
        for (const char* c : {"250", "-20,5", "10", "0", "9,99", "10,01"}) {
            QVERIFY(d.append());
            QVERIFY(d.setCastka("CASTKA", *Castka::cti(QString::fromLatin1(c))));
            QVERIFY(d.post());
        }
        QVERIFY(d.setOrder(QStringLiteral("CASTKA")));
        QVERIFY2(d.setFilter(*f, &e), qPrintable(e.message));
        QStringList videne;
        const DbfTable& t = *d.table();
        // The lambda gets a table row number, so the amount is read from the table itself, not
        // through the cursor.
        d.forEachRow([&](int row) { videne << t.castka(row, t.fieldIndex("CASTKA")).text(); });
        QCOMPARE(videne, castky);
        QCOMPARE(Kriterium::popis(p, QStringLiteral("Kč")), popis);
    }

    void bezJednotky()
    {
        Porovnani p;
        p.castka = QStringLiteral("999,50");
        // op is still at its default here, which shows the amount with no sign; an empty unit
        // leaves no trailing blank.
        QCOMPARE(Kriterium::popis(p, QString()), QStringLiteral("999,50"));
        p.op = Porovnani::Operator::Vetsi;
        QCOMPARE(Kriterium::popis(p, QString()), QStringLiteral("> 999,50"));
    }

    void neniCislo_data()
    {
        QTest::addColumn<QString>("castka");
        QTest::newRow("minus alone") << "-";
        QTest::newRow("two commas") << "1,,2";
        QTest::newRow("minus inside") << "1-2";
    }
    void neniCislo()
    {
        QFETCH(QString, castka);
        Porovnani p;
        p.vybrano = true;
        p.castka = castka;
        QVERIFY(!Kriterium::hodnota(p));
        QVERIFY(!Kriterium::filtr(p, "CASTKA"));
        p.vybrano = false; // an unticked criterion is no condition, whatever its text
        // An empty optional means the text is unusable, while a present but empty filter means
        // there is nothing to restrict.
        QVERIFY(Kriterium::filtr(p, "CASTKA").has_value());
        QVERIFY(Kriterium::filtr(p, "CASTKA")->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPorovnani)
#include "TestPorovnani.moc"
