// Energie rules: checking a reading, the list of kinds, the price kept equal
// over a kind, the reading filter and the three statistics.
#include "Dataset.h"
#include "EnergieLogika.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "TDataModule1.h"
#include "EnergieData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Energie;

// QtTest carries column values in QVariant, which needs the type registered; Kriteria is such a
// column in vyber_data. The macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(Energie::Odecet)
Q_DECLARE_METATYPE(Energie::Kriteria)

namespace {

// A reading as "d.M.yyyy|kind|state|price|fixed|advances".
Odecet odecet(const QString& radek)
{
    // Empty parts are kept, so "250||7|8" leaves the price empty and does not move 7 into it, and
    // value() gives an empty text for parts missing at the end. Nothing is trimmed, which lets "
    // Plyn" stand for a kind of its own.
    const QStringList p = radek.split(u'|');
    Odecet o;
    o.datum = p.value(0);
    o.druh = p.value(1);
    o.spotreba = p.value(2);
    o.cena = p.value(3);
    o.pevna = p.value(4);
    o.zaloha = p.value(5);
    return o;
}

// A freshly founded installation in a temporary folder, with two datasets over the one readings
// table. E is the open working set; E1 is left closed and lent to the rules, which go through the
// table with it without moving E's current record.
struct Instalace
{
    Instalace()
    {
        // Comes before the installation is founded, so that settings go to the temporary folder
        // from the start.
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        e = {};
        Dataset& ee = data->pridej(QStringLiteral("E"), Energie::kSoubor);
        Dataset& e1 = data->pridej(QStringLiteral("E1"), Energie::kSoubor);
        for (Dataset* d : {&ee, &e1})
            d->setFolder(data->dataFolder());
        QVERIFY2(ee.open(&e), qPrintable(e.message));
    }
    Dataset& e() { return data->sada(QStringLiteral("E")); }
    Dataset& e1() { return data->sada(QStringLiteral("E1")); }
    // Adds a reading as the add dialog does: checked, posted, price spread.
    void pridej(const QString& radek)
    {
        const Odecet o = odecet(radek);
        QCOMPARE(overOdecet(o), QString());
        DataError err;
        // ulozOdecet fills in a record already being added or edited, so append() has to come
        // first here, just as edit() does when a reading is changed.
        QVERIFY(e().append(&err));
        QVERIFY2(ulozOdecet(e(), e1(), o, &err), qPrintable(err.message));
    }
    // "kind=price" of every reading in stored order.
    QStringList ceny()
    {
        QStringList out;
        Dataset& d = e();
        // The statistics test closes E before it comes here, hence the open(). The order is then
        // cleared to get the stored one, which means the call moves E's current record and drops
        // its order.
        d.open();
        d.setOrder(QString());
        d.first();
        while (!d.isEmpty() && !d.eof()) {
            out << d.text("ENERGIE") + u'=' + d.text("CENA");
            d.next();
        }
        return out;
    }
    // Declared before the data module because members are destroyed in reverse order: the tables
    // are closed first and the folder is removed after them.
    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
};

} // namespace

// QtTest pairs a test with the function of the same name ending in _data and runs it once for each
// row. Each run makes its own Instalace, so readings and spread prices do not leak from one row to
// the next.
class TestEnergieLogika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A refused row has just one bad field, so the field named in the message can only be that
    // one.
    void overOdecet_data()
    {
        QTest::addColumn<QString>("radek");
        QTest::addColumn<QString>("pole"); // the field the message must name; empty: accepted
        QTest::newRow("complete") << "15.1.2004|Plyn|1000,5|4,5678|50|1200"
                                  << "";
        QTest::newRow("money fields empty") << "15.1.2004|Plyn|1000|||"
                                            << "";
        QTest::newRow("31 February") << "31.2.2004|Plyn|1000|1|1|1"
                                     << "Datum odečtu";
        QTest::newRow("date is text") << "zítra|Plyn|1000|1|1|1"
                                      << "Datum odečtu";
        QTest::newRow("state is text") << "1.1.2004|Plyn|tisíc|1|1|1"
                                       << "Spotřeba";
        // The state takes three decimals at most, while the price in the first row is accepted
        // with four.
        QTest::newRow("state too many decimals") << "1.1.2004|Plyn|1,2345|1|1|1"
                                                 << "Spotřeba";
        QTest::newRow("price with two commas") << "1.1.2004|Plyn|1|1,2,3|1|1"
                                               << "Cena za měrnou jednotku";
        // A fixed charge is money with two decimals; the third is refused rather than rounded
        // away.
        QTest::newRow("fixed charge 3 decimals") << "1.1.2004|Plyn|1|1|12,345|1"
                                                 << "Stálá platba ze měřící zařízení";
        // SPOTREBA is N(15,3): 11 whole digits fit, 12 do not.
        QTest::newRow("state just fits") << "1.1.2004|Plyn|99999999999,999|1|1|1"
                                         << "";
        QTest::newRow("state one digit too wide") << "1.1.2004|Plyn|100000000000|1|1|1"
                                                  << "Spotřeba";
        // Twelve digits behind a minus sign are refused and eleven, in the next row, are accepted,
        // which marks the limit on the negative side too.
        QTest::newRow("negative advances one digit too wide") << "1.1.2004|Plyn|1|1|1|-100000000000"
                                                              << "Zaplacené zálohy";
        QTest::newRow("negative advances just fit") << "1.1.2004|Plyn|1|1|1|-10000000000"
                                                    << "";
        QTest::newRow("advances with a letter") << "1.1.2004|Plyn|1|1|1|12x"
                                                << "Zaplacené zálohy";
    }
    void overOdecet()
    {
        QFETCH(QString, radek);
        QFETCH(QString, pole);
        const QString zprava = Energie::overOdecet(odecet(radek));
        // An accepted row is also stored, so a check looser than the table's field widths would
        // fail here when the reading is posted.
        if (pole.isEmpty()) {
            QCOMPARE(zprava, QString());
            Instalace i; // an accepted reading also fits its table
            i.pridej(radek);
            QCOMPARE(i.ceny().size(), 1);
        } else
            QVERIFY2(zprava.contains(u'„' + pole + u'“'), qPrintable(zprava));
    }

    void odmitnutyNicNezapise()
    {
        // A bad value is refused before anything is posted or spread.
        Instalace i;
        i.pridej(QStringLiteral("1.1.2004|Plyn|100|5||"));
        const Odecet spatny = odecet(QStringLiteral("2.1.2004|Plyn|200|abc||"));
        // The check only reports; it is up to the caller to stop on a message that is not empty.
        // The price of the stored reading has to be 5 still.
        QVERIFY(!Energie::overOdecet(spatny).isEmpty());
        QCOMPARE(i.ceny(), QStringList{QStringLiteral("Plyn=5")});
    }

    void seznamDruhu()
    {
        Instalace i;
        for (const char* r : {"1.1.2004|Plyn|1|||", "2.1.2004|plyn|1|||", "3.1.2004|Elektřina|1|||",
                              "4.1.2004| Plyn|1|||", "5.1.2004|Plyn|2|||", "6.1.2004|Elektřina|2|||"})
            i.pridej(QString::fromUtf8(r));
        // A reading without a kind (from an older table) is skipped.
        DataError err;
        // Goes straight through the dataset, past the check and the saving used by pridej, and
        // sets just the date, so ENERGIE stays blank.
        QVERIFY(i.e().append(&err) && i.e().setDate("DATUM", QDate(2004, 1, 7)) && i.e().post(&err));

        const QStringList ruzne = Energie::seznamDruhu(i.e1(), false, &err);
        // With true the list has an entry for each reading that has a kind, repeats included: six
        // of the seven readings, with "Plyn" twice.
        const QStringList vsechny = Energie::seznamDruhu(i.e1(), true, &err);
        QCOMPARE(err.message, QString());
        QCOMPARE(vsechny.size(), 6);
        QCOMPARE(vsechny.count(QStringLiteral("Plyn")), 2);
        // Letter case and blanks make different kinds; each distinct kind comes once.
        QCOMPARE(QSet<QString>(ruzne.cbegin(), ruzne.cend()),
                 (QSet<QString>{QStringLiteral("Plyn"), QStringLiteral("plyn"), QStringLiteral(" Plyn"),
                                QStringLiteral("Elektřina")}));
        // Turning the list into a set hides repeats, so only the size shows that there were none.
        QCOMPARE(ruzne.size(), 4);
        // The list opens the lent dataset itself and must close it again.
        QVERIFY(!i.e1().isOpen());
    }

    void platbyDruhu()
    {
        Instalace i;
        i.pridej(QStringLiteral("1.1.2004|Plyn|1|4,5|50|1200"));
        i.pridej(QStringLiteral("1.2.2004|Plyn|2|4,5|60|1300"));
        i.pridej(QStringLiteral("1.2.2004|plyn|2|9|1|2"));
        // The two "Plyn" readings differ in fixed charge and advances, so the expected 50 and 1200
        // show that the first one is taken and not the latest.
        const auto p = Energie::platbyDruhu(i.e1(), QStringLiteral("Plyn"));
        QVERIFY(p);
        QCOMPARE(*p, (Platby{QStringLiteral("4,5"), QStringLiteral("50"), QStringLiteral("1200")}));
        // An unknown kind gives no value at all, which differs from a kind whose payments are
        // empty.
        QCOMPARE(Energie::platbyDruhu(i.e1(), QStringLiteral("Voda")), std::nullopt);
        QCOMPARE(Energie::platbyDruhu(i.e1(), QStringLiteral("plyn"))->cena, QStringLiteral("9"));
    }

    void rozprostreniPriPridani()
    {
        Instalace i;
        i.pridej(QStringLiteral("1.1.2004|Plyn|100|10|50|1200"));
        i.pridej(QStringLiteral("1.1.2004|plyn|100|3||"));
        i.pridej(QStringLiteral("1.2.2004|Plyn|150|10|50|1200"));
        i.pridej(QStringLiteral("1.3.2004|Plyn|200|12,25|50|1200"));
        // The fourth reading brings the price 12,25, and the two older "Plyn" readings change from
        // 10 to it. "plyn" is another kind and keeps 3.
        QCOMPARE(i.ceny(), (QStringList{"Plyn=12,25", "plyn=3", "Plyn=12,25", "Plyn=12,25"}));
        // PEVNA and ZALOHA belong to each reading and are not spread.
        i.pridej(QStringLiteral("1.4.2004|Plyn|250||7|8"));
        // An empty price is spread like a number, so adding a reading without one clears the price
        // of the whole kind.
        QCOMPARE(i.ceny(), (QStringList{"Plyn=", "plyn=3", "Plyn=", "Plyn=", "Plyn="}));
        // A price of 0 is a price: the readings without one get it too.
        i.pridej(QStringLiteral("1.5.2004|Plyn|300|0|7|8"));
        QCOMPARE(i.ceny(), (QStringList{"Plyn=0", "plyn=3", "Plyn=0", "Plyn=0", "Plyn=0", "Plyn=0"}));
        // The first stored reading was saved with a fixed charge of 50 and the later ones with 7,
        // so 50 here shows that only the price was spread.
        i.e().setOrder(QString());
        i.e().first();
        QCOMPARE(i.e().text("PEVNA"), QStringLiteral("50"));
    }

    void rozprostreniPriZmeneDruhu()
    {
        Instalace i;
        i.pridej(QStringLiteral("1.1.2004|A|100|5||"));
        i.pridej(QStringLiteral("1.2.2004|A|110|5||"));
        i.pridej(QStringLiteral("1.1.2004|B|10|7||"));
        i.pridej(QStringLiteral("1.2.2004|B|20|7||"));
        // Edit the second A reading into a B reading with a new price.
        Dataset& e = i.e();
        e.setOrder(QString());
        // Positions count from 0, so this is the second A reading. The order is cleared first
        // because a position means the stored place only without one.
        QVERIFY(e.moveTo(1));
        Odecet o = nactiOdecet(e);
        QCOMPARE(o.druh, QStringLiteral("A"));
        o.druh = QStringLiteral("B");
        o.cena = QStringLiteral("8,5");
        DataError err;
        // Without edit() the record would not be open for the changes that ulozOdecet writes.
        QVERIFY(e.edit(&err));
        QVERIFY2(ulozOdecet(e, i.e1(), o, &err), qPrintable(err.message));
        // The price goes to the kind the reading has after the change: the older B readings rise
        // from 7 to 8,5, while the A reading left behind keeps 5.
        QCOMPARE(i.ceny(), (QStringList{"A=5", "B=8,5", "B=8,5", "B=8,5"}));
    }

    // The counts refer to the four readings stored in vyber. A row with lze false ends at
    // lzeVybrat, so its remaining columns are not used; a count of -1 stands for criteria that
    // lzeVybrat lets through but sestavVyber refuses.
    void vyber_data()
    {
        QTest::addColumn<Kriteria>("k");
        QTest::addColumn<bool>("lze");
        QTest::addColumn<QStringList>("popis");
        QTest::addColumn<int>("pocet"); // readings that pass

        Kriteria nic;
        QTest::newRow("nothing ticked") << nic << false << QStringList() << 0;

        Kriteria druh;
        druh.podleEnergie = true;
        druh.druh = QStringLiteral("Plyn");
        // The description has three parts in a fixed order, date, kind and state, and a part not
        // chosen says so. Three of the four readings are "Plyn".
        QTest::newRow("kind only") << druh << true << QStringList{"bez výběru", "Plyn", "bez výběru"} << 3;

        Kriteria vse = druh;
        vse.podleData = true;
        vse.rok = QStringLiteral("2004");
        vse.podleSpotreby = true;
        vse.op = Kriteria::Operator::Mensi;
        vse.spotreba = QStringLiteral("1000");
        // The conditions must all hold: of the three "Plyn" readings of 2004, 500 and 999,5 are
        // below 1000 and 1500 is not. Only the year is filled in for the date, as choosing by year
        // is the default.
        QTest::newRow("year, below, kind") << vse << true << QStringList{"2004", "Plyn", "< 1000"} << 2;

        Kriteria rovno;
        rovno.podleSpotreby = true;
        rovno.spotreba = QStringLiteral("999,50");
        // "999,50" finds the reading stored as 999,5, while the description keeps the text as
        // typed. No operator is set, so equality is the default, and it is described without a
        // sign.
        QTest::newRow("equal compares values")
            << rovno << true << QStringList{"bez výběru", "bez výběru", "999,50"} << 1;

        Kriteria vetsi = rovno;
        vetsi.op = Kriteria::Operator::Vetsi;
        vetsi.spotreba = QStringLiteral("999");
        // 999,5 and 1500 of "Plyn" and 1200 of "Voda" pass, as no kind is chosen.
        QTest::newRow("greater") << vetsi << true << QStringList{"bez výběru", "bez výběru", "> 999"} << 3;

        Kriteria rozmezi;
        rozmezi.podleData = true;
        rozmezi.volba = Kriteria::Datum::Rozmezi;
        rozmezi.od = QStringLiteral("1.6.2004");
        rozmezi.do_ = QStringLiteral("15.1.2005");
        // The range crosses the new year and takes in 1.7.2004 and 10.1.2005.
        QTest::newRow("range") << rozmezi << true << QStringList{"od 1.6.2004 do 15.1.2005", "bez výběru", "bez výběru"}
                               << 2;
        Kriteria obracene = rozmezi;
        std::swap(obracene.od, obracene.do_);
        // Limits the wrong way round are refused beforehand and not swapped silently.
        QTest::newRow("range backwards") << obracene << false << QStringList() << 0;

        Kriteria den;
        den.podleData = true;
        den.volba = Kriteria::Datum::Den;
        den.den = QStringLiteral("01.03.2004");
        // The date is compared by value, so leading zeros still find 1.3.2004, but the description
        // shows it as it was entered.
        QTest::newRow("date as entered") << den << true << QStringList{"01.03.2004", "bez výběru", "bez výběru"} << 1;

        Kriteria zadnaShoda = druh;
        zadnaShoda.druh = QStringLiteral("plyn");
        // A selection that finds nothing is still valid and gives an empty result, not an error.
        QTest::newRow("kind in other case matches nothing")
            << zadnaShoda << true << QStringList{"bez výběru", "plyn", "bez výběru"} << 0;

        Kriteria textem = rovno;
        textem.spotreba = QStringLiteral("-");
        // Text that is no number gets past lzeVybrat, and the error comes only when the filter is
        // built.
        QTest::newRow("state is no number") << textem << true << QStringList() << -1;
    }
    void vyber()
    {
        QFETCH(Kriteria, k);
        QFETCH(bool, lze);
        QFETCH(QStringList, popis);
        QFETCH(int, pocet);
        QCOMPARE(lzeVybrat(k), lze);
        if (!lze)
            return;
        Instalace i;
        for (const char* r :
             {"15.1.2004|Plyn|500|1||", "1.3.2004|Plyn|999,5|1||", "1.7.2004|Plyn|1500|1||", "10.1.2005|Voda|1200|1||"})
            i.pridej(QString::fromLatin1(r));
        QString chyba;
        const auto v = sestavVyber(k, &chyba);
        if (pocet < 0) {
            // A refusal gives no selection and a message naming the field at fault.
            QVERIFY(!v);
            QVERIFY(chyba.contains(QStringLiteral("„Spotřeba“")));
            return;
        }
        QVERIFY(v);
        QCOMPARE(v->popis, popis);
        DataError err;
        QVERIFY2(i.e().setFilter(v->filtr, &err), qPrintable(err.message));
        // With the filter set, the count covers only the readings that pass, so it tests the
        // filter text as the dataset understands it.
        QCOMPARE(i.e().recordCount(), pocet);
    }

    // The expected values are, in order, consumption, price, advances, difference and label. The
    // difference is the advances less the price and less the fixed charges. When a state is
    // missing, its message stands in place of the consumption.
    void statistika_data()
    {
        QTest::addColumn<QStringList>("odecty");
        QTest::addColumn<QString>("druhStatistiky"); // M month, R year, O period
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("a"); // month and year, year, or first date
        QTest::addColumn<QString>("b"); // last date of a period
        QTest::addColumn<Vysledek>("vysledek");

        const QString leden = QStringLiteral("15.1.2004|Elektřina|1000|10|50|1200");
        const QString unor = QStringLiteral("10.2.2004|Elektřina|1100|10||");
        // 1100 - 1000 = 100 units at 10 make 1000 Kč, and 1200 - 1000 - 50 leaves 150 Kč overpaid.
        // The final state comes from the next month, but that reading's own payments do not count.
        QTest::newRow("January example") << QStringList{leden, unor} << "M"
                                         << "Elektřina"
                                         << "1 2004"
                                         << "" << Vysledek{"100", "1000 Kč", "1200 Kč", "150 Kč", "Přeplatek"};
        // Without a final state nothing can be worked out, so the amounts stay empty beside the
        // message.
        QTest::newRow("no reading in the next month") << QStringList{leden} << "M"
                                                      << "Elektřina"
                                                      << "1 2004"
                                                      << "" << Vysledek{kBezNasledujiciho, {}, {}, {}, {}};
        // A starting state of 0 puts the message in place of the consumption, yet the amounts are
        // still worked out from 20 - 0: 100 - 20 - 10 = 70 Kč.
        QTest::newRow("new meter at 0") << QStringList{"3.3.2004|Voda|0|1|10|100", "2.4.2004|Voda|20|1||"} << "M"
                                        << "Voda"
                                        << "3 2004"
                                        << "" << Vysledek{kBezVybraneho, "20 Kč", "100 Kč", "70 Kč", "Přeplatek"};
        // The first December reading is the starting state, 550 - 500 = 50, not the one of 20
        // December. The difference is exactly 0 and is labelled "Nedoplatek", so only a positive
        // one counts as overpaid.
        QTest::newRow("December rolls into January")
            << QStringList{"10.12.2004|Plyn|500|2||100", "20.12.2004|Plyn|520|2||", "5.1.2005|Plyn|550|2||"} << "M"
            << "Plyn"
            << "12 2004"
            << "" << Vysledek{"50", "100 Kč", "100 Kč", "0 Kč", "Nedoplatek"};
        // The reading of 29 February serves twice: it ends January (1050 - 1000) and starts
        // February (1100 - 1050). A month's end worked out as the 28th would miss it.
        const QStringList prestupny{"15.1.2004|Plyn|1000|1||", "29.2.2004|Plyn|1050|1||", "1.3.2004|Plyn|1100|1||"};
        QTest::newRow("29 February ends January") << prestupny << "M"
                                                  << "Plyn"
                                                  << "1 2004"
                                                  << "" << Vysledek{"50", "50 Kč", "0 Kč", "-50 Kč", "Nedoplatek"};
        QTest::newRow("29 February starts February") << prestupny << "M"
                                                     << "Plyn"
                                                     << "2 2004"
                                                     << "" << Vysledek{"50", "50 Kč", "0 Kč", "-50 Kč", "Nedoplatek"};
        // Binary floating point would make this 0.30000000000000004, so the sum has to be done in
        // decimal.
        QTest::newRow("3 x 0,1") << QStringList{"1.5.2004|Voda|10|0,1||", "1.6.2004|Voda|13|0,1||"} << "M"
                                 << "Voda"
                                 << "5 2004"
                                 << "" << Vysledek{"3", "0,3 Kč", "0 Kč", "-0,3 Kč", "Nedoplatek"};
        // 1010,1 - 1010 must leave exactly 0,1 Kč; the small remainder would show a rounding error
        // in the product.
        QTest::newRow("100 x 10,1") << QStringList{"1.5.2004|Voda|1000|10,1||1010,1", "1.6.2004|Voda|1100|10,1||"}
                                    << "M"
                                    << "Voda"
                                    << "5 2004"
                                    << "" << Vysledek{"100", "1010 Kč", "1010,1 Kč", "0,1 Kč", "Přeplatek"};
        // 10,337 - 10,001 = 0,336 is rounded to 0,34 before it is multiplied, giving 1,02 Kč.
        // Rounding only at the end would give 1,01.
        QTest::newRow("consumption rounded as the scratch field keeps it")
            << QStringList{"1.5.2004|Voda|10,001|3||", "1.6.2004|Voda|10,337|3||"} << "M"
            << "Voda"
            << "5 2004"
            << "" << Vysledek{"0,34", "1,02 Kč", "0 Kč", "-1,02 Kč", "Nedoplatek"};
        // Only 110 - 100 of "plyn" counts. If letter case were ignored, the "Plyn" states 5000 and
        // 1 would get into the same month.
        QTest::newRow("kinds differ in letter case") << QStringList{"1.5.2004|plyn|100|2||", "2.5.2004|Plyn|5000|3||",
                                                                    "1.6.2004|plyn|110|2||", "2.6.2004|Plyn|1||"}
                                                     << "M"
                                                     << "plyn"
                                                     << "5 2004"
                                                     << "" << Vysledek{"10", "20 Kč", "0 Kč", "-20 Kč", "Nedoplatek"};
        // The blank must survive from the stored reading to the comparison: 130 - 100 = 30, with
        // the 1000 of "Plyn" left out.
        QTest::newRow("kinds differ in a leading blank")
            << QStringList{"1.5.2004| Plyn|100|2||", "1.6.2004| Plyn|130|2||", "1.6.2004|Plyn|1000|3||"} << "M"
            << " Plyn"
            << "5 2004"
            << "" << Vysledek{"30", "60 Kč", "0 Kč", "-60 Kč", "Nedoplatek"};

        const QStringList rok{"10.1.2004|Plyn|1000|5|50|600", "10.7.2004|Plyn|1500|5|50|600",
                              "10.1.2005|Plyn|2000|5|50|600", "10.3.2005|Plyn|2500|5|50|600"};
        // The state runs from 1000 to the 2000 of January 2005, but payments come only from the
        // two readings of 2004: 1200 - 5000 - 100 = -3900 Kč.
        QTest::newRow("year ends with January of the next")
            << rok << "R"
            << "Plyn"
            << "2004"
            << "" << Vysledek{"1000", "5000 Kč", "1200 Kč", "-3900 Kč", "Nedoplatek"};
        // The final state has to come from January 2006; the later reading of March 2005 does not
        // replace it.
        QTest::newRow("year without a final state") << rok << "R"
                                                    << "Plyn"
                                                    << "2005"
                                                    << "" << Vysledek{kBezKonecneho, {}, {}, {}, {}};

        // Only 10.7.2004 falls inside, so there is no difference of states, but its payments still
        // count: 600 - 0 - 50 = 550 Kč.
        QTest::newRow("period with one reading")
            << rok << "O"
            << "Plyn"
            << "1.6.2004"
            << "31.12.2004" << Vysledek{"0", "0 Kč", "600 Kč", "550 Kč", "Přeplatek"};
        // Both end dates belong to the period, and here the last reading's payments count too,
        // unlike in the yearly figures: 1800 - 5000 - 150 = -3350 Kč.
        QTest::newRow("period of three readings")
            << rok << "O"
            << "Plyn"
            << "10.1.2004"
            << "10.1.2005" << Vysledek{"1000", "5000 Kč", "1800 Kč", "-3350 Kč", "Nedoplatek"};
        // A state falling from 900 to 100 counts as having no final state and does not give a
        // negative consumption.
        QTest::newRow("period with a falling state")
            << QStringList{"1.1.2004|Plyn|900|1||", "1.2.2004|Plyn|100|1||"} << "O"
            << "Plyn"
            << "1.1.2004"
            << "1.2.2004" << Vysledek{kBezKonecneho, {}, {}, {}, {}};
    }
    void statistika()
    {
        QFETCH(QStringList, odecty);
        QFETCH(QString, druhStatistiky);
        QFETCH(QString, druh);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(Vysledek, vysledek);
        Instalace i;
        for (const QString& r : odecty)
            i.pridej(r);
        // The statistics are given the data module with E closed, so they cannot rely on a set
        // left open by the caller.
        i.e().close();
        DataError err;
        std::optional<Vysledek> v;
        if (druhStatistiky == u'M')
            v = mesicni(*i.data, druh, a.section(u' ', 0, 0).toInt(), a.section(u' ', 1, 1).toInt(), &err);
        else if (druhStatistiky == u'R')
            v = rocni(*i.data, druh, a.toInt(), &err);
        else
            v = obdobi(*i.data, druh, QDate::fromString(a, QStringLiteral("d.M.yyyy")),
                       QDate::fromString(b, QStringLiteral("d.M.yyyy")), &err);
        // An empty result means that reading the data failed. A missing state is no failure and
        // comes back as a result with its message.
        QVERIFY2(v, qPrintable(err.message));
        // Compared member by member, so that a failure tells which figure is wrong.
        QCOMPARE(v->spotreba, vysledek.spotreba);
        QCOMPARE(v->cena, vysledek.cena);
        QCOMPARE(v->zalohy, vysledek.zalohy);
        QCOMPARE(v->rozdil, vysledek.rozdil);
        QCOMPARE(v->stitek, vysledek.stitek);
        // The statistics change nothing and leave no scratch record behind.
        QVERIFY(!i.e1().isOpen());
        // Pom holds the scratch record used in the calculation; it has to be opened here before
        // its records can be counted.
        Dataset& pom = i.data->Pom;
        QVERIFY(pom.open(&err));
        QCOMPARE(pom.recordCount(), 0);
        pom.close();
        QCOMPARE(i.ceny().size(), odecty.size());
    }
};

QTEST_GUILESS_MAIN(TestEnergieLogika)
#include "TestEnergieLogika.moc"
