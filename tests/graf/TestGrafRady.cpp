// The series the charts are handed, from small ledgers, logbooks and meter
// readings: exact values per month and per year, the gaps, and the words
// shown over a year without data.
#include "AutaLogika.h"
#include "EnergieLogika.h"
#include "Graf.h"
#include "Katalog.h"
#include "Kniha.h"
#include "TestTabulky.h"
#include "Cile.h"
#include "EnergieData.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Castka::text() is the bare form the expected strings are written in: a decimal comma, no
// grouping and no padding, as in "-250,5". Graf::text() is the padded form for labels and tables.
QString hodnota(const std::optional<Castka>& c)
{
    return c ? c->text() : QStringLiteral("–");
}

// Series r of g as "v1 v2 …", a gap as "–".
QString rada(const Graf::Popis& g, int r)
{
    // value() answers a missing series with an empty one, so a chart with too few series fails the
    // comparison and does not stop on an index. The result is a temporary, and the loop's
    // reference to its hodnoty keeps it alive until the loop ends.
    QStringList out;
    for (const std::optional<Castka>& c : g.rady.value(r).hodnoty)
        out << hodnota(c);
    return out.join(u' ');
}

} // namespace

// The tests share no state: those that read a table write it into a temporary folder of their own,
// have it summed up for one year and turn the summary into charts. QFETCH finds a column by the
// name of the local variable, so the two must be renamed together.
class TestGrafRady : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("castka");
        QTest::addColumn<QString>("jednotka");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands") << "1234,5" << "Kč" << "1 234,50 Kč";
        QTest::newRow("millions, negative") << "-1234567,8" << "Kč" << "-1 234 567,80 Kč";
        QTest::newRow("below a thousand") << "999" << "Kč" << "999,00 Kč";
        QTest::newRow("zero") << "0" << "Kč" << "0,00 Kč";
        // Rounding comes before grouping: 999,996 has three digits before the comma, and the space
        // belongs to the 1 000,00 it becomes.
        QTest::newRow("rounds to a thousand") << "999,996" << "Kč" << "1 000,00 Kč";
        QTest::newRow("no unit") << "1100,5" << "" << "1 100,50";
    }
    void text()
    {
        QFETCH(QString, castka);
        QFETCH(QString, jednotka);
        QFETCH(QString, text);
        QCOMPARE(Graf::text(*Castka::cti(castka), jednotka), text);
    }

    // Income and expense bars, the net and the balance at each month's end
    // of the year 2004, and the years compared.
    void kniha_data()
    {
        QTest::addColumn<QStringList>("zaznamy"); // DATUM|CASTKA
        QTest::addColumn<QString>("prijmy");
        QTest::addColumn<QString>("vydaje");
        QTest::addColumn<QString>("bilance");
        QTest::addColumn<QString>("zustatek");
        QTest::addColumn<QStringList>("roky");
        QTest::addColumn<int>("sloupcu");
        const QString nuly = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0");
        // The balance drops from 1000 to 1000 - 250,5 = 749,5 in March and stays there to
        // December. A month without entries is a 0 here, not a gap.
        QTest::newRow("a month without entries between two")
            << QStringList{"10.1.2004|1000", "5.3.2004|-250,5"} << "1000 0 0 0 0 0 0 0 0 0 0 0"
            << "0 0 -250,5 0 0 0 0 0 0 0 0 0" << "1000 0 -250,5 0 0 0 0 0 0 0 0 0"
            << "1000 1000 749,5 749,5 749,5 749,5 749,5 749,5 749,5 749,5 749,5 749,5" << QStringList{"2004"} << 2;
        // The 500 of 2003 is in none of the bars, yet January closes at 500 - 100 = 400 and
        // December at 400 + 200 = 600. The -999 dated one day after the year must not reach
        // December.
        QTest::newRow("year boundary: the old year is the opening balance")
            << QStringList{"31.12.2003|500", "1.1.2004|-100", "31.12.2004|200", "1.1.2005|-999"}
            << "0 0 0 0 0 0 0 0 0 0 0 200" << "-100 0 0 0 0 0 0 0 0 0 0 0" << "-100 0 0 0 0 0 0 0 0 0 0 200"
            << "400 400 400 400 400 400 400 400 400 400 400 600" << QStringList{"2003", "2004", "2005"} << 2;
        // The net and the balance are 0 all year, but the two bars in June still keep the chart
        // from counting as empty.
        QTest::newRow("a reversal: both count, the net is 0")
            << QStringList{"3.6.2004|1200", "4.6.2004|-1200"} << "0 0 0 0 0 1200 0 0 0 0 0 0"
            << "0 0 0 0 0 -1200 0 0 0 0 0 0" << nuly << nuly << QStringList{"2004"} << 2;
        // The limit itself is on the small side: -0,5 is no expense, while 0,51 is income. The net
        // comes from the bars, 0,51 + 0, but the balance adds up all three amounts: 0,4 - 0,5 +
        // 0,51 = 0,41.
        QTest::newRow("amounts below half a crown are neither, but stay in the balance")
            << QStringList{"1.2.2004|0,4", "2.2.2004|-0,5", "3.2.2004|0,51"} << "0 0,51 0 0 0 0 0 0 0 0 0 0" << nuly
            << "0 0,51 0 0 0 0 0 0 0 0 0 0" << "0 0,41 0,41 0,41 0,41 0,41 0,41 0,41 0,41 0,41 0,41 0,41"
            << QStringList{"2004"} << 1;
        QTest::newRow("leap day in February") << QStringList{"29.2.2004|-80"} << nuly << "0 -80 0 0 0 0 0 0 0 0 0 0"
                                              << "0 -80 0 0 0 0 0 0 0 0 0 0"
                                              << "0 -80 -80 -80 -80 -80 -80 -80 -80 -80 -80 -80"
                                              << QStringList{"2004"} << 1;
    }
    void kniha()
    {
        QFETCH(QStringList, zaznamy);
        QFETCH(QString, prijmy);
        QFETCH(QString, vydaje);
        QFETCH(QString, bilance);
        QFETCH(QString, zustatek);
        QFETCH(QStringList, roky);
        QFETCH(int, sloupcu);
        // Declared before the dataset, so that the dataset is gone before the folder is removed.
        QTemporaryDir dir;
        QVERIFY(
            TestTabulky::zaloz(dir.path(), QStringLiteral("ucet.dbf"), Cile::poleUctu(), {"DATUM", "CASTKA"}, zaznamy));
        Dataset d(QStringLiteral("U1"), QStringLiteral("ucet.dbf"));
        d.setFolder(dir.path());
        QVERIFY(d.open());
        DataError e;
        const std::optional<Kniha::Prehled> p = Kniha::prehled(d, Kniha::Popis{}, 2004, &e);
        QVERIFY2(p, qPrintable(e.message));
        const Graf::Prehled g = Graf::zKnihy(*p, QStringLiteral("Účet"), true);
        QCOMPARE(g.rokGraf.kategorie.size(), 12);
        QVERIFY(!g.rokGraf.jePrazdny());
        QCOMPARE(rada(g.rokGraf, 0), prijmy);
        QCOMPARE(rada(g.rokGraf, 1), vydaje);
        QCOMPARE(rada(g.rokGraf, 2), bilance);
        QCOMPARE(rada(g.rokGraf, 3), zustatek);
        QCOMPARE(g.rokGraf.rady[2].druh, Graf::Druh::Cara);
        // This counts the bars that show something, not the series: a 0 adds none, and neither do
        // the net and the balance. Income in January and an expense in March make 2, the leap day
        // alone makes 1.
        QCOMPARE(g.rokGraf.pocetSloupcu(), sloupcu);
        QCOMPARE(g.srovnani.kategorie, roky);
        // The month table: twelve months and the year's total, in the Czech form.
        QCOMPARE(g.tabulka.size(), 13);
        // Row 12 is the year's total and its column 3 the net. The position in roky serves for
        // p->roky as well, because both hold the same years in the same order.
        QCOMPARE(g.tabulka[12].value(3), Graf::text(p->roky.value(roky.indexOf("2004")).second.bilance, "Kč"));
    }

    void prazdnyRok()
    {
        QTemporaryDir dir;
        QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("ucet.dbf"), Cile::poleUctu(), {"DATUM", "CASTKA"},
                                   {"1.5.2003|100"}));
        Dataset d(QStringLiteral("U1"), QStringLiteral("ucet.dbf"));
        d.setFolder(dir.path());
        QVERIFY(d.open());
        const Graf::Prehled g = Graf::zKnihy(*Kniha::prehled(d, Kniha::Popis{}, 2004), QStringLiteral("Peněženka"), true);
        QCOMPARE(g.rokGraf.prazdno, QStringLiteral("V roce 2004 nejsou žádné záznamy."));
        QCOMPARE(g.rokGraf.pocetSloupcu(), 0);
        // The balance carried from 2003 is still what the month table says.
        QCOMPARE(g.tabulka[0].value(4), QStringLiteral("100,00 Kč"));
        QVERIFY(!g.srovnani.jePrazdny());

        // Without any records the comparison is empty too, and its sentence names no year.
        QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("prazdny.dbf"), Cile::poleUctu(), {}, {}));
        Dataset prazdny(QStringLiteral("U1"), QStringLiteral("prazdny.dbf"));
        prazdny.setFolder(dir.path());
        QVERIFY(prazdny.open());
        const Graf::Prehled h = Graf::zKnihy(*Kniha::prehled(prazdny, Kniha::Popis{}, 2004), QStringLiteral("P"), true);
        QVERIFY(h.rokGraf.jePrazdny());
        QCOMPARE(h.srovnani.prazdno, QStringLiteral("Nejsou žádné záznamy."));
    }

    void neniCislo()
    {
        QTemporaryDir dir;
        QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("ucet.dbf"), Cile::poleUctu(), {"DATUM", "POPIS"},
                                   {"1.5.2004|x"}));
        // Overwrites the amount with bytes that are no number, as another program might leave them.
        {
            Dataset d(QStringLiteral("x"), QStringLiteral("ucet.dbf"));
            d.setFolder(dir.path());
            QVERIFY(d.open());
            const DbfTable& t = *d.table();
            const DbfField& f = t.fields()[t.fieldIndex("CASTKA")];
            // The first record starts right after the header, so this is where its amount begins.
            // The dataset is opened beforehand to learn the layout from the table itself.
            const qint64 pos = t.headerLength() + f.offset;
            d.close();
            QFile soubor(dir.filePath(QStringLiteral("ucet.dbf")));
            QVERIFY(soubor.open(QIODevice::ReadWrite));
            soubor.seek(pos);
            // Padding to the field's length leaves the next field and the record's length as they
            // were. The file is closed at the end of this block, which writes the bytes out before
            // the next dataset opens it.
            soubor.write(QByteArray("12a").rightJustified(f.length, ' '));
        }
        Dataset d(QStringLiteral("U1"), QStringLiteral("ucet.dbf"));
        d.setFolder(dir.path());
        QVERIFY(d.open());
        DataError e;
        // One unreadable amount fails the whole summary. Taken as 0 it would give a balance that
        // looks right.
        QVERIFY(!Kniha::prehled(d, Kniha::Popis{}, 2004, &e));
        QVERIFY2(e.message.contains(QStringLiteral("není číslo")), qPrintable(e.message));
    }

    // Costs by kind per month and the consumption per 100 km of that month.
    void auta()
    {
        QTemporaryDir dir;
        const QList<QByteArray> pole{"DATUM", "KM", "TANKOVANI", "CENA", "OSTATNI_C"};
        QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("1A23456.dbf"), Cile::poleKnihyJizd(), pole,
                                   {"1.1.2004|15000|||",         // initial state: its KM is left out
                                    "20.1.2004|500|40|1200,50|", // 8 l/100 km
                                    "31.1.2004|||||",
                                    "5.3.2004|||0|350", // other costs only
                                    "31.12.2004|300|21|630|", "1.1.2005|100|50|1500|"}));
        Dataset a1(QStringLiteral("A1"), QStringLiteral("1A23456.dbf"));
        a1.setFolder(dir.path());
        DataError e;
        // The initial state is the same figure as the KM of the first record. Counted as distance,
        // it would press January from 40 * 100 / 500 = 8 down to about 0,26 l/100 km.
        const std::optional<Auta::PrehledKnihy> p = Auta::prehledKnihy(a1, 2004, QStringLiteral("15000"), &e);
        QVERIFY2(p, qPrintable(e.message));
        // prehledKnihy() opens the logbook itself and leaves it closed; the second call below
        // starts from the same closed dataset.
        QVERIFY(!a1.isOpen());
        const Graf::Prehled g = Auta::grafKnihy(*p, QStringLiteral("1A23456"));
        QCOMPARE(rada(g.rokGraf, 0), QStringLiteral("1200,5 0 0 0 0 0 0 0 0 0 0 630"));
        QCOMPARE(rada(g.rokGraf, 1), QStringLiteral("0 0 350 0 0 0 0 0 0 0 0 0"));
        // December is 21 * 100 / 300 = 7. A month without distance is a gap, not a 0, and that
        // includes March, which has a cost.
        QCOMPARE(rada(g.rokGraf, 2), QStringLiteral("8 – – – – – – – – – – 7"));
        QCOMPARE(g.rokGraf.rady[2].osa, 1);
        QCOMPARE(g.rokGraf.popisek(2, 0), QStringLiteral("8,00 l/100 km"));
        QCOMPARE(g.rokGraf.popisek(0, 0), QStringLiteral("1 200,50 Kč"));
        QCOMPARE(g.rokGraf.pocetSloupcu(), 3);
        QCOMPARE(g.srovnani.kategorie, (QStringList{"2004", "2005"}));
        // 1200,5 + 630 = 1830,5. The 350 of other costs is not in this series, and the fuel of
        // 1.1.2005 belongs to 2005.
        QCOMPARE(rada(g.srovnani, 0), QStringLiteral("1830,5 1500"));
        QCOMPARE(g.tabulka.size(), 13);
        QCOMPARE(g.tabulka[12].value(1), QStringLiteral("1 830,50 Kč"));

        const Graf::Prehled prazdny = Auta::grafKnihy(*Auta::prehledKnihy(a1, 2010, {}), QStringLiteral("1A23456"));
        QCOMPARE(prazdny.rokGraf.prazdno, QStringLiteral("V roce 2010 nejsou žádné záznamy."));
    }

    // Consumption from the first reading of a month to the first of the
    // next, priced at the month's reading; kinds differing in case are kinds
    // of their own.
    void energie()
    {
        QTemporaryDir dir;
        const QList<QByteArray> pole{"DATUM", "ENERGIE", "SPOTREBA", "CENA"};
        QVERIFY(TestTabulky::zaloz(dir.path(), Energie::kSoubor, Energie::pole(), pole,
                                   {"15.1.2004|Plyn|1000|10", "10.2.2004|Plyn|1100|10", "20.1.2004|plyn|500|2,5",
                                    "5.2.2004|plyn|530|2,5", "28.2.2004|plyn|540|2,5",
                                    // December runs to the first reading of the next January
                                    "1.12.2004|Plyn|1500|10", "3.1.2005|Plyn|1550|10",
                                    // a meter reset: the difference is negative and shows nothing
                                    "1.3.2004|plyn|10|2,5", "1.4.2004|plyn|5|2,5"}));
        Dataset e1(QStringLiteral("E1"), Energie::kSoubor);
        e1.setFolder(dir.path());
        DataError e;
        const std::optional<Energie::PrehledOdectu> p = Energie::prehledOdectu(e1, 2004, &e);
        QVERIFY2(p, qPrintable(e.message));
        QCOMPARE(p->druhy.size(), 2);
        QCOMPARE(p->druhy[0].druh, QStringLiteral("Plyn"));
        QCOMPARE(p->druhy[1].druh, QStringLiteral("plyn"));
        const Graf::Prehled g = Energie::grafOdectu(*p);
        // Cost bars per kind on the one axis in Kč.
        QCOMPARE(g.rokGraf.rady.size(), 2);
        // January is (1100 - 1000) * 10 and December (1550 - 1500) * 10. February has a reading
        // but March has none for Plyn, so February stays a gap.
        QCOMPARE(rada(g.rokGraf, 0), QStringLiteral("1000 – – – – – – – – – – 500"));
        // January is (530 - 500) * 2,5 = 75, up to the reading of 5 February and not that of the
        // 28th. February ends at the reading after the reset, 10 - 530 = -520, and is a gap like
        // March.
        QCOMPARE(rada(g.rokGraf, 1), QStringLiteral("75 – – – – – – – – – – –"));
        QVERIFY(g.rokGraf.osy[1].nazev.isEmpty());
        // Consumption in each kind's own unit: a chart per kind, never a shared axis.
        QCOMPARE(g.dalsi.size(), 2);
        QCOMPARE(rada(g.dalsi[0], 0), QStringLiteral("100 – – – – – – – – – – 50"));
        QCOMPARE(rada(g.dalsi[1], 0), QStringLiteral("30 – – – – – – – – – – –"));
        QCOMPARE(g.dalsi[1].nadpis, QStringLiteral("plyn – spotřeba"));
        QCOMPARE(g.grafy().size(), 4);
        // Years: 2004 from its first reading to the first of January 2005.
        QCOMPARE(g.srovnani.kategorie, (QStringList{"2004", "2005"}));
        // (1550 - 1000) * 10 = 5500. There is no reading in January 2006, so 2005 has no end and
        // shows a gap.
        QCOMPARE(rada(g.srovnani, 0), QStringLiteral("5500 –"));
        QCOMPARE(rada(g.srovnani, 1), QStringLiteral("– –")); // no reading in the next January
        QCOMPARE(g.tabulka[0], (QStringList{"Leden", "100,00", "1 000,00 Kč", "30,00", "75,00 Kč"}));

        const Graf::Prehled prazdny = Energie::grafOdectu(*Energie::prehledOdectu(e1, 2007));
        QCOMPARE(prazdny.rokGraf.prazdno, QStringLiteral("V roce 2007 nejsou žádné odečty."));
        QVERIFY(prazdny.dalsi.isEmpty());
    }
};

// The series are plain values, so no GUI application is started. A test that needs a widget would
// need QTEST_MAIN here.
QTEST_GUILESS_MAIN(TestGrafRady)
#include "TestGrafRady.moc"
