// The date criterion the filter dialogs and the report options share: when
// the main button may run, what condition goes onto the cursor and how the
// period is named. The conditions are tested on a real table.
#include "Dataset.h"
#include "Katalog.h"
#include "Obdobi.h"
#include "PenezenkaData.h"

#include <QTemporaryDir>
#include <QtTest>

using Kriterium::Obdobi;

// Lets zTextu_data keep this enum in a column of its own type; zTextuVyber_data passes the choice
// as an int and casts it back instead.
Q_DECLARE_METATYPE(Kriterium::ObdobiTexty::Datum)

namespace {

// Builds a ticked criterion; the unticked one is written Obdobi{} in the rows. All values are
// stored whatever volba says, so a row can also fill the fields that its choice has to ignore.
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

// Each test is a pair of slots: the _data slot fills a table of named rows, and QtTest runs the
// slot of the same name once for each row. A new column has to be added in both, as QFETCH finds
// it by name and type.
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
        // An unticked criterion asks for nothing, so it counts as complete.
        QTest::newRow("not ticked, nothing filled") << Obdobi{} << true;
        QTest::newRow("year") << obdobi(V::Rok, QStringLiteral("2004"), {}, {}, {}) << true;
        QTest::newRow("year outside the list") << obdobi(V::Rok, QStringLiteral("1998"), {}, {}, {}) << true;
        // Date and range are valid here and the row still expects false: only the field that
        // belongs to the choice counts.
        QTest::newRow("year empty") << obdobi(V::Rok, QString(), a, a, b) << false;
        QTest::newRow("year 0 is no year") << obdobi(V::Rok, QStringLiteral("0"), {}, {}, {}) << false;
        QTest::newRow("date") << obdobi(V::Datum, QString(), a, {}, {}) << true;
        QTest::newRow("date empty") << obdobi(V::Datum, QStringLiteral("2004"), {}, a, b) << false;
        QTest::newRow("range") << obdobi(V::Rozmezi, QString(), {}, a, b) << true;
        // Both bounds belong to the range, so od equal to do is one whole day; only od later than
        // do is refused.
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
        // The record without a date shows as an empty text and comes first in date order. Only a
        // criterion that sets no condition lets it through.
        QTest::newRow("all") << Obdobi{} << QStringLiteral("bez výběru")
                             << QStringList{"", "31.12.2003", "1.1.2004", "15.6.2004", "31.12.2004", "1.1.2005"};
        // The table holds the neighbours 31.12.2003 and 1.1.2005 as well, so a bound that is off
        // by one day changes the list.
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
        // od lies after do, so jeUplne refuses this criterion. filtr and popis then answer as for
        // an unticked one, and their results alone do not tell the two cases apart.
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
        const QString cesta = dir.filePath(Penezenka::kSoubor);
        QVERIFY(DbfTable::create(cesta, Penezenka::pole(), &e));
        Dataset d(QStringLiteral("d"), Penezenka::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        // Written out of order and with an empty date in the middle, so the expected lists come
        // out only if the order by DATUM is really applied.
        for (const QDate& den : {QDate(2004, 12, 31), QDate(2003, 12, 31), QDate(), QDate(2005, 1, 1),
                                 QDate(2004, 6, 15), QDate(2004, 1, 1)}) {
            QVERIFY(d.append());
            QVERIFY(d.setDate("DATUM", den));
            QVERIFY(d.post());
        }
        QVERIFY(d.setOrder(QStringLiteral("DATUM")));
        // The condition goes onto a dataset that is already open, so the rows have to be chosen
        // anew for the walk below.
        QVERIFY2(d.setFilter(Kriterium::filtr(o, "DATUM"), &e), qPrintable(e.message));
        QStringList videne;
        // The walk hands over row numbers of the table, not positions in the view, so the text is
        // read from the table itself. Column 0 has to be DATUM for the dates to match.
        d.forEachRow([&](int row) { videne << d.table()->text(row, 0); });
        QCOMPARE(videne, data);
        QCOMPARE(Kriterium::popis(o), popis);
    }

    // The filter dialogs hand over texts: how they read and how the filter's
    // description line shows them, as typed and written anew from the dates.
    void zTextu_data()
    {
        QTest::addColumn<Kriterium::ObdobiTexty::Datum>("volba");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("den");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("do_");
        QTest::addColumn<bool>("uplne");
        // jakNapsano is the description made from the typed texts, zDat the one made from the
        // criterion that zTextu has read out of them.
        QTest::addColumn<QString>("jakNapsano");
        QTest::addColumn<QString>("zDat");
        using V = Kriterium::ObdobiTexty::Datum;
        QTest::newRow("year") << V::Rok << "2004" << "" << "" << "" << true << "2004" << "2004";
        QTest::newRow("year with blanks") << V::Rok << " 2004 " << "" << "" << "" << true << "2004" << "2004";
        // Four digits are a year even with a zero in front: the typed form keeps "0999", while the
        // one written anew from the number gives "999".
        QTest::newRow("year with a leading zero") << V::Rok << "0999" << "" << "" << "" << true << "0999" << "999";
        QTest::newRow("day with leading zeros") << V::Den << "" << "01.03.2004" << "" << "" << true << "01.03.2004"
                                                << "1.3.2004";
        // The year 04 is read as 2004. The description as typed loses the blank in front but keeps
        // the short year.
        QTest::newRow("day with a two-digit year") << V::Den << "" << " 1.3.04" << "" << "" << true << "1.3.04"
                                                   << "1.3.2004";
        // February has no 31st, and the year filled in beside it does not stand in for the day.
        // The empty descriptions are never compared, because zTextu returns early for incomplete
        // rows.
        QTest::newRow("day that is no date") << V::Den << "2004" << "31.2.2004" << "" << "" << false << "" << "";
        QTest::newRow("range") << V::Rozmezi << "" << "" << "1.6.2004" << "15.01.2005" << true
                               << "od 1.6.2004 do 15.01.2005" << "od 1.6.2004 do 15.1.2005";
        QTest::newRow("range of one day") << V::Rozmezi << "" << "" << "1.6.2004" << "1.6.2004" << true
                                          << "od 1.6.2004 do 1.6.2004" << "od 1.6.2004 do 1.6.2004";
        QTest::newRow("range backwards") << V::Rozmezi << "" << "" << "15.1.2005" << "1.6.2004" << false << ""
                                         << "";
        // The day field holds a valid date, but a range takes its bounds only from od and do.
        QTest::newRow("range without od") << V::Rozmezi << "2004" << "1.6.2004" << "" << "1.6.2004" << false << ""
                                          << "";
    }
    void zTextu()
    {
        Kriterium::ObdobiTexty t;
        t.podleData = true;
        QFETCH(Kriterium::ObdobiTexty::Datum, volba);
        t.volba = volba;
        QFETCH(QString, rok);
        t.rok = rok;
        QFETCH(QString, den);
        t.den = den;
        QFETCH(QString, od);
        t.od = od;
        QFETCH(QString, do_);
        t.do_ = do_;
        QFETCH(bool, uplne);
        QFETCH(QString, jakNapsano);
        QFETCH(QString, zDat);
        const Obdobi o = Kriterium::zTextu(t);
        QCOMPARE(Kriterium::jeUplne(o), uplne);
        if (!uplne)
            return;
        QCOMPARE(Kriterium::popisVyberu(t), jakNapsano);
        QCOMPARE(Kriterium::popisVyberu(o), zDat);
    }

    // The list runs from 2000 to 2050, both included. A year outside it is still a complete
    // criterion, as 1998 in uplnost_data shows, so false here does not mean a wrong year.
    void rokZeSeznamu_data()
    {
        QTest::addColumn<QString>("rok");
        QTest::addColumn<bool>("zeSeznamu");
        QTest::newRow("year before the list") << "1999" << false;
        QTest::newRow("first year") << "2000" << true;
        QTest::newRow("last year") << "2050" << true;
        QTest::newRow("year after the list") << "2051" << false;
        QTest::newRow("no year") << "" << false;
    }
    void rokZeSeznamu()
    {
        QFETCH(QString, rok);
        QFETCH(bool, zeSeznamu);
        Kriterium::ObdobiTexty t;
        t.podleData = true;
        t.rok = rok;
        QCOMPARE(Kriterium::rokZeSeznamu(Kriterium::zTextu(t)), zeSeznamu);
    }

    // The typed date criterion: complete enough to press "Vybrat", and the
    // reason when its texts are no year or date.
    void zTextuVyber_data()
    {
        using D = Kriterium::ObdobiTexty::Datum;
        QTest::addColumn<int>("volba");
        QTest::addColumn<QStringList>("texty"); // rok, den, od, do
        // vyplneno and filtr are two stages: the first asks whether enough is typed, the second
        // whether the texts can be read. A row with true and false is one where the user gets the
        // message in chyba.
        QTest::addColumn<bool>("vyplneno");
        QTest::addColumn<bool>("filtr");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("year") << int(D::Rok) << QStringList{"2004", "", "", ""} << true << true << QString();
        // A blank alone counts as nothing typed, so there is no message to expect.
        QTest::newRow("no year typed") << int(D::Rok) << QStringList{" ", "", "", ""} << false << false << QString();
        // Four digits are typed, so vyplneno is true, but the year zero is refused when the filter
        // is made.
        QTest::newRow("year 0000")
            << int(D::Rok) << QStringList{"0000", "", "", ""} << true << false
            << QStringLiteral("Rok „0000“ není rok o čtyřech číslicích.");
        QTest::newRow("day no date") << int(D::Den) << QStringList{"", "32.1.2004", "", ""} << true << false
                                     << QStringLiteral("„32.1.2004“ není platné datum. Zadejte je ve tvaru den.měsíc.rok.");
        // Both ends are readable dates in the wrong order, which vyplneno already refuses. An
        // unreadable end, as in the next row, passes it and is explained by filtr.
        QTest::newRow("range reversed") << int(D::Rozmezi) << QStringList{"", "", "2.1.2004", "1.1.2004"} << false
                                        << false << QString();
        QTest::newRow("range end no date")
            << int(D::Rozmezi) << QStringList{"", "", "1.1.2004", "x"} << true << false
            << QStringLiteral("„x“ není platné datum. Zadejte je ve tvaru den.měsíc.rok.");
    }
    void zTextuVyber()
    {
        QFETCH(int, volba);
        QFETCH(QStringList, texty);
        QFETCH(bool, vyplneno);
        QFETCH(bool, filtr);
        QFETCH(QString, chyba);
        Kriterium::ObdobiTexty t;
        t.podleData = true;
        t.volba = Kriterium::ObdobiTexty::Datum(volba);
        // The positions are fixed by the rows: every list needs four texts, with empty ones for
        // the unused fields.
        t.rok = texty[0];
        t.den = texty[1];
        t.od = texty[2];
        t.do_ = texty[3];
        QCOMPARE(Kriterium::vyplneno(t), vyplneno);
        if (!vyplneno)
            return;
        QString proc;
        // No value means that a text could not be read, and proc then says which one. On success
        // proc has to stay empty.
        const std::optional<Filter> f = Kriterium::filtr(t, "DATUM", &proc);
        QCOMPARE(f.has_value(), filtr);
        QCOMPARE(proc, chyba);
        // A filter without a condition would show the whole table although a period was chosen.
        if (f)
            QVERIFY(!f->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestObdobi)
#include "TestObdobi.moc"
