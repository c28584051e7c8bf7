// The date criterion the filter dialogs and the report options share: when
// the main button may run, what condition goes onto the cursor and how the
// period is named. The conditions are tested on a real table.
#include "Dataset.h"
#include "Katalog.h"
#include "Obdobi.h"

#include <QTemporaryDir>
#include <QtTest>

using Kriterium::Obdobi;

namespace {

Obdobi obdobi(Obdobi::Volba volba, const QString& rok, const QDate& datum, const QDate& od, const QDate& do_)
{
    Obdobi o;
    o.vybrano = true;
    o.volba = volba;
    o.rok = rok;
    o.datum = datum;
    o.od = od;
    o.do_ = do_;
    return o;
}

} // namespace

class TestObdobi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uplnost_data()
    {
        QTest::addColumn<Obdobi>("o");
        QTest::addColumn<bool>("uplne");
        using V = Obdobi::Volba;
        const QDate a(2004, 3, 1), b(2004, 3, 31);
        QTest::newRow("not ticked, nothing filled") << Obdobi{} << true;
        QTest::newRow("year") << obdobi(V::Rok, QStringLiteral("2004"), {}, {}, {}) << true;
        QTest::newRow("year outside the list") << obdobi(V::Rok, QStringLiteral("1998"), {}, {}, {}) << true;
        QTest::newRow("year empty") << obdobi(V::Rok, QString(), a, a, b) << false;
        QTest::newRow("year 0 is no year") << obdobi(V::Rok, QStringLiteral("0"), {}, {}, {}) << false;
        QTest::newRow("date") << obdobi(V::Datum, QString(), a, {}, {}) << true;
        QTest::newRow("date empty") << obdobi(V::Datum, QStringLiteral("2004"), {}, a, b) << false;
        QTest::newRow("range") << obdobi(V::Rozmezi, QString(), {}, a, b) << true;
        QTest::newRow("range of one day") << obdobi(V::Rozmezi, QString(), {}, a, a) << true;
        QTest::newRow("range, od after do") << obdobi(V::Rozmezi, QString(), {}, b, a) << false;
        QTest::newRow("range without do") << obdobi(V::Rozmezi, QString(), {}, a, {}) << false;
        QTest::newRow("range without od") << obdobi(V::Rozmezi, QString(), {}, {}, b) << false;
    }
    void uplnost()
    {
        QFETCH(Obdobi, o);
        QFETCH(bool, uplne);
        QCOMPARE(Kriterium::jeUplne(o), uplne);
    }

    void filtrNaTabulce_data()
    {
        QTest::addColumn<Obdobi>("o");
        QTest::addColumn<QString>("popis");
        QTest::addColumn<QStringList>("data");
        using V = Obdobi::Volba;
        QTest::newRow("all") << Obdobi{} << QStringLiteral("bez výběru")
                             << QStringList{"", "31.12.2003", "1.1.2004", "15.6.2004", "31.12.2004", "1.1.2005"};
        QTest::newRow("year, both ends") << obdobi(V::Rok, QStringLiteral("2004"), {}, {}, {})
                                         << QStringLiteral("rok 2004")
                                         << QStringList{"1.1.2004", "15.6.2004", "31.12.2004"};
        QTest::newRow("one day") << obdobi(V::Datum, QString(), QDate(2004, 6, 15), {}, {})
                                 << QStringLiteral("den 15.6.2004") << QStringList{"15.6.2004"};
        QTest::newRow("day without entries") << obdobi(V::Datum, QString(), QDate(2004, 6, 16), {}, {})
                                             << QStringLiteral("den 16.6.2004") << QStringList{};
        QTest::newRow("range, both ends") << obdobi(V::Rozmezi, QString(), {}, QDate(2003, 12, 31), QDate(2004, 6, 15))
                                          << QStringLiteral("rozmezí 31.12.2003 - 15.6.2004")
                                          << QStringList{"31.12.2003", "1.1.2004", "15.6.2004"};
        QTest::newRow("incomplete: no condition") << obdobi(V::Rozmezi, QString(), {}, QDate(2005, 1, 1), QDate(2004, 1, 1))
                                                  << QStringLiteral("bez výběru")
                                                  << QStringList{"", "31.12.2003", "1.1.2004", "15.6.2004",
                                                                 "31.12.2004", "1.1.2005"};
    }
    void filtrNaTabulce()
    {
        QFETCH(Obdobi, o);
        QFETCH(QString, popis);
        QFETCH(QStringList, data);
        QTemporaryDir dir;
        DataError e;
        const QString cesta = dir.filePath(Katalog::kPenezenka);
        QVERIFY(DbfTable::create(cesta, Katalog::polePenezenky(), &e));
        Dataset d(QStringLiteral("d"), Katalog::kPenezenka);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        for (const QDate& den : {QDate(2004, 12, 31), QDate(2003, 12, 31), QDate(), QDate(2005, 1, 1),
                                 QDate(2004, 6, 15), QDate(2004, 1, 1)}) {
            QVERIFY(d.append());
            QVERIFY(d.setDate("DATUM", den));
            QVERIFY(d.post());
        }
        QVERIFY(d.setOrder(QStringLiteral("DATUM")));
        QVERIFY2(d.setFilter(Kriterium::filtr(o, "DATUM"), &e), qPrintable(e.message));
        QStringList videne;
        d.forEachRow([&](int row) { videne << d.table()->text(row, 0); });
        QCOMPARE(videne, data);
        QCOMPARE(Kriterium::popis(o), popis);
    }
};

QTEST_GUILESS_MAIN(TestObdobi)
#include "TestObdobi.moc"
