// Záruky rules: the days left, the record with its repairs as stored, the
// value lists, the filter and the count behind the home page's reminder.
#include "Dataset.h"
#include "Katalog.h"
#include "ZarukyLogika.h"
#include "ZarukyData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Zaruky;

// Checks the warranty rules without any window: texts and numbers go in, and what comes back or
// lands in the table is compared. Instalace gives a test its own folder with empty tables; records
// are written through its dataset z and read back through a separate Dataset, so a check sees
// stored data and not the writer's state. The filter tests build a Kriteria, turn it into a Vyber
// with sestavVyber() and count or list the rows that pass. The declaration below lets a Kriteria
// be a column of test data.
Q_DECLARE_METATYPE(Zaruky::Kriteria)

namespace {

// A data folder with empty tables; warranties go in through the rules.
struct Instalace
{
    // The tables must exist before a dataset can open one. Only z is opened; z1 gets its folder
    // and stays closed, because seznamyBezOpakovani() checks that it is closed again after use.
    Instalace()
    {
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        z.setFolder(slozka());
        z1.setFolder(slozka());
        QVERIFY2(z.open(&e), qPrintable(e.message));
    }
    QString slozka() const { return Katalog::slozkaDat(app.path()); }
    // "purchase|end|description|price", the rest empty.
    void pridej(const QString& radek)
    {
        // value() gives an empty string for a part that is not there, so a short line leaves the
        // remaining fields empty.
        const QStringList p = radek.split(u'|');
        Zaznam zaznam;
        zaznam.datum = p.value(0);
        zaznam.zaruka = p.value(1);
        zaznam.nazev = p.value(2);
        zaznam.cena = p.value(3);
        pridej(zaznam);
    }
    // The record has to pass overZaznam() first, so a test cannot store by mistake what the rules
    // refuse. append() then starts the row that ulozZaznam() fills and saves.
    void pridej(const Zaznam& zaznam)
    {
        QCOMPARE(overZaznam(zaznam), QString());
        DataError e;
        QVERIFY(z.append(&e));
        QVERIFY2(ulozZaznam(z, zaznam, &e), qPrintable(e.message));
    }
    // Descriptions of the warranties that pass the filter, in stored order.
    QStringList prosly(const Filter& f)
    {
        // A dataset of its own keeps the filter and the position of z untouched. On a failure the
        // list holds the single word "chyba", so that it cannot pass for an empty result.
        Dataset d(QStringLiteral("kontrola"), Zaruky::kSoubor);
        d.setFolder(slozka());
        QStringList out;
        if (!d.open() || !d.setFilter(f))
            return {QStringLiteral("chyba")};
        d.forEachRow([&](int row) { out << d.table()->text(row, d.table()->fieldIndex("NAZEV")); });
        return out;
    }

    // Declared before the datasets and therefore destroyed after them: the folder is removed only
    // when they no longer exist.
    QTemporaryDir app;
    Dataset z{QStringLiteral("Z"), Zaruky::kSoubor};
    Dataset z1{QStringLiteral("Z1"), Zaruky::kSoubor};
};

// Ticks date, price and text together, with the year fixed at 2004, so a record has to meet all
// three to pass.
Kriteria vsechnaTri(const QString& cena, Kriteria::Operator op, const QString& text)
{
    Kriteria k;
    k.podleData = true;
    k.volba = Kriteria::Datum::Rok;
    k.rok = QStringLiteral("2004");
    k.podleCeny = true;
    k.op = op;
    k.cena = cena;
    k.podleTextu = true;
    k.text = text;
    return k;
}

} // namespace

class TestZarukyLogika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The last day still counts: a warranty ending today gives "0", and only from the next day is
    // the text empty. The leap year rows pin real calendar days: from 28.2.2024 to 1.3.2024 is 2
    // days, from 28.2.2023 to 1.3.2023 only 1.
    void zbyvaDni_data()
    {
        QTest::addColumn<QDate>("zaruka");
        QTest::addColumn<QDate>("dnes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ends today") << QDate(2026, 12, 14) << QDate(2026, 12, 14) << "0";
        QTest::newRow("ends tomorrow") << QDate(2026, 12, 15) << QDate(2026, 12, 14) << "1";
        QTest::newRow("ended yesterday") << QDate(2026, 12, 13) << QDate(2026, 12, 14) << "";
        QTest::newRow("no end date") << QDate() << QDate(2026, 12, 14) << "";
        QTest::newRow("ends 29.2. of a leap year, day before") << QDate(2024, 2, 29) << QDate(2024, 2, 28) << "1";
        QTest::newRow("ends 29.2. of a leap year, that day") << QDate(2024, 2, 29) << QDate(2024, 2, 29) << "0";
        QTest::newRow("ends 29.2. of a leap year, day after") << QDate(2024, 2, 29) << QDate(2024, 3, 1) << "";
        QTest::newRow("across 29.2.") << QDate(2024, 3, 1) << QDate(2024, 2, 28) << "2";
        QTest::newRow("across 28.2. without a leap day") << QDate(2023, 3, 1) << QDate(2023, 2, 28) << "1";
        QTest::newRow("a leap year ahead") << QDate(2025, 1, 1) << QDate(2024, 1, 1) << "366";
    }
    void zbyvaDni()
    {
        QFETCH(QDate, zaruka);
        QFETCH(QDate, dnes);
        QFETCH(QString, text);
        QCOMPARE(zbyvaText(zaruka, dnes), text);
        // The number and its text must agree: no value exactly when the text is empty. Zero days
        // is a value, so it must not be mistaken for "ended".
        QCOMPARE(Zaruky::zbyvaDni(zaruka, dnes).has_value(), !text.isEmpty());
    }

    void opravyVeSvychPolich()
    {
        // Every repair gets its own cost, so a cost written to a neighbour's
        // field (or to a field named OP1C) shows.
        Instalace i;
        Zaznam zaznam;
        zaznam.datum = QStringLiteral("1.2.2004");
        zaznam.zaruka = QStringLiteral("1.2.2006");
        zaznam.nazev = QStringLiteral("Pračka");
        zaznam.cena = QStringLiteral("12999,9");
        zaznam.ulozeni = QStringLiteral("Šuplík v kuchyni");
        // Five different amounts covering a negative one, the smallest step of 0,01, a whole
        // number and both one and two decimals.
        const QStringList ceny{"150,5", "-20", "0,01", "1000", "99999,99"};
        // Repairs are numbered from 1, the arrays from 0, hence n - 1 throughout.
        for (int n = 1; n <= kOprav; ++n) {
            zaznam.opravaPopis[n - 1] = QStringLiteral("oprava %1").arg(n);
            zaznam.opravaCena[n - 1] = ceny[n - 1];
        }
        i.pridej(zaznam);

        Dataset d(QStringLiteral("kontrola"), Zaruky::kSoubor);
        d.setFolder(i.slozka());
        QVERIFY(d.open());
        d.first();
        QCOMPARE(d.recordCount(), 1);
        QVERIFY(!d.hasField("OP1C"));
        // The cost of the first repair is stored in OPAC; the other four follow the pattern OP2C
        // to OP5C. The descriptions are regular, OP1N to OP5N, so only the costs need this list.
        const QStringList pole{"OPAC", "OP2C", "OP3C", "OP4C", "OP5C"};
        for (int n = 1; n <= kOprav; ++n) {
            // Compared as amounts, so the way the column writes its decimals does not matter here.
            QCOMPARE(d.castka(pole[n - 1].toLatin1()), *Castka::cti(ceny[n - 1]));
            QCOMPARE(d.text(QStringLiteral("OP%1N").arg(n).toLatin1()), QStringLiteral("oprava %1").arg(n));
        }
        QCOMPARE(d.castka("CENA"), *Castka::cti(QStringLiteral("12999,9")));
        QCOMPARE(d.date("ZARUKA"), QDate(2006, 2, 1));

        // Reading back has to return the texts as they were typed: "150,5" must not come back as
        // "150,50", nor "1000" with decimals added.
        const Zaznam zpet = nactiZaznam(d);
        QCOMPARE(zpet.datum, QStringLiteral("1.2.2004"));
        QCOMPARE(zpet.ulozeni, QStringLiteral("Šuplík v kuchyni"));
        for (int n = 1; n <= kOprav; ++n)
            QCOMPARE(zpet.opravaCena[n - 1], ceny[n - 1]);
    }

    // An empty price is stored as null and not as zero. The same holds for the cost of a repair
    // that was never filled in.
    void prazdnaCenaZustanePrazdna()
    {
        Instalace i;
        i.pridej(QStringLiteral("1.2.2004|1.2.2006|Lednice|"));
        i.z.first();
        QVERIFY(i.z.isNull("CENA"));
        QVERIFY(i.z.isNull("OPAC"));
    }

    void overZaznam_data()
    {
        QTest::addColumn<int>("pole"); // 0 purchase, 1 end, 2 price, 3 cost of repair 3
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nazev"); // the field the message names; empty: accepted
        QTest::newRow("30 February") << 0 << "30.2.2004"
                                     << "Pořízení";
        QTest::newRow("end of warranty no date") << 1 << "1.13.2006"
                                                 << "Záruka";
        QTest::newRow("price with three decimals") << 2 << "10,125"
                                                   << "Částka";
        // Thirteen digits before the comma are refused, while the next row, with twelve digits and
        // two decimals, is accepted. The pair marks the edge of the column.
        QTest::newRow("price wider than its column") << 2 << "1234567890123"
                                                     << "Částka";
        QTest::newRow("price that just fits") << 2 << "123456789012,99"
                                              << "";
        QTest::newRow("repair cost no number") << 3 << "1,2,3"
                                               << "Cena opravy č. 3";
        // A repair may have a negative cost, so the minus sign alone is no error.
        QTest::newRow("negative repair cost") << 3 << "-50,5"
                                              << "";
    }
    void overZaznam()
    {
        QFETCH(int, pole);
        QFETCH(QString, text);
        QFETCH(QString, nazev);
        // Starts from a record that is valid as a whole and replaces one field, so a message can
        // only be about that field.
        Zaznam z;
        z.datum = QStringLiteral("1.2.2004");
        z.zaruka = QStringLiteral("1.2.2006");
        z.nazev = QStringLiteral("Pračka");
        // The order must match the numbers in the "pole" column. Index 2 of opravaCena is the
        // third repair, which is why the message says "č. 3".
        QString* cil[] = {&z.datum, &z.zaruka, &z.cena, &z.opravaCena[2]};
        *cil[pole] = text;
        const QString zprava = Zaruky::overZaznam(z);
        if (nazev.isEmpty())
            QCOMPARE(zprava, QString());
        else
            QVERIFY2(zprava.contains(u'„' + nazev + u'“'), qPrintable(zprava));
    }

    // Repeated values are listed once, with upper and lower case kept apart: five records give
    // three descriptions.
    void seznamyBezOpakovani()
    {
        Instalace i;
        for (const char* r :
             {"1.1.2004|1.1.2006|pračka|100", "1.1.2004|1.1.2006|Pračka|2500,5", "1.1.2004|1.1.2006|pračka|100",
              "1.1.2004|1.1.2006|Lednice|", "1.1.2004|1.1.2006|Pračka|"})
            i.pridej(QString::fromUtf8(r));
        DataError e;
        const QStringList nazvy = ruzneHodnoty(i.z1, "NAZEV", &e);
        QVERIFY2(!e.isError(), qPrintable(e.message));
        QCOMPARE(nazvy.size(), 3);
        QCOMPARE(QSet<QString>(nazvy.cbegin(), nazvy.cend()), (QSet<QString>{"pračka", "Pračka", "Lednice"}));
        // Only the first place is checked. How "pračka" and "Pračka" are ordered between
        // themselves is left open, and the set comparison above does not depend on it.
        QCOMPARE(nazvy.first(), QStringLiteral("Lednice"));
        // 100 occurs twice and two prices are empty; the list holds 100 once and has no empty
        // entry.
        QCOMPARE(ruzneHodnoty(i.z1, "CENA", &e), (QStringList{"100", "2500,5"}));
        // The function opens the closed dataset it is given and must leave it closed.
        QVERIFY(!i.z1.isOpen());
    }

    void lzeVybrat_data()
    {
        QTest::addColumn<Kriteria>("k");
        QTest::addColumn<bool>("lze");
        Kriteria nic;
        QTest::newRow("nothing ticked") << nic << false;
        Kriteria rok;
        // The kind of date is left at its default, which is the year; vyberDataARozmezi() relies
        // on the same default.
        rok.podleData = true;
        rok.rok = QStringLiteral("2004");
        QTest::newRow("a year of the list") << rok << true;
        rok.rok = QStringLiteral("1999");
        QTest::newRow("a year before the list") << rok << false;
        // The range may start and end on the same day, but must not run backwards: 2.1. to 1.1. is
        // refused, 2.1. to 2.1. is accepted.
        Kriteria rozmezi;
        rozmezi.podleData = true;
        rozmezi.volba = Kriteria::Datum::Rozmezi;
        rozmezi.od = QStringLiteral("2.1.2004");
        rozmezi.do_ = QStringLiteral("1.1.2004");
        QTest::newRow("range od after do") << rozmezi << false;
        rozmezi.do_ = QStringLiteral("2.1.2004");
        QTest::newRow("range of one day") << rozmezi << true;
        Kriteria cena;
        cena.podleCeny = true;
        QTest::newRow("price ticked, no amount") << cena << false;
        cena.cena = QStringLiteral("10,5");
        // Each ticked condition has to be filled in. A complete price does not make up for a
        // ticked text that is empty.
        cena.podleTextu = true;
        QTest::newRow("price given, text ticked but empty") << cena << false;
    }
    void lzeVybrat()
    {
        QFETCH(Kriteria, k);
        QFETCH(bool, lze);
        QCOMPARE(Zaruky::lzeVybrat(k), lze);
        // The check that enables a choice and the function that builds it must give the same
        // verdict, or a button could be enabled with nothing behind it.
        QCOMPARE(sestavVyber(k).has_value(), lze);
    }

    void vyberVsechTri_data()
    {
        QTest::addColumn<QString>("cena");
        // The operator travels as an int, because only Kriteria is declared as a metatype here;
        // the test casts it back.
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("prosly");
        QTest::addColumn<QString>("radekCeny");
        QTest::newRow("= decimal comma") << "1299,5" << int(Kriteria::Operator::Rovno) << QStringList{"přesně"}
                                         << "1299,5 Kč";
        // 1299,50 finds the record stored as 1299,5, so prices are compared as amounts. The
        // description still shows the text as typed, trailing zero included.
        QTest::newRow("= trailing zero") << "1299,50" << int(Kriteria::Operator::Rovno) << QStringList{"přesně"}
                                         << "1299,50 Kč";
        QTest::newRow("> decimal comma") << "1299,49" << int(Kriteria::Operator::Vetsi) << QStringList{"přesně"}
                                         << "> 1299,49 Kč";
        QTest::newRow("< decimal comma") << "1299,5" << int(Kriteria::Operator::Mensi) << QStringList{"o haléř méně"}
                                         << "< 1299,5 Kč";
    }
    void vyberVsechTri()
    {
        // The description holds a quote: it belongs to the value compared,
        // and the record without it does not pass.
        QFETCH(QString, cena);
        QFETCH(int, op);
        QFETCH(QStringList, prosly);
        QFETCH(QString, radekCeny);
        // Row 0 meets all the conditions of the "=" case. Each later row misses in one place: the
        // price by 0,01, the year, the inner quotes, and the closing 5'.
        Instalace i;
        const QString nazev = QStringLiteral("Pračka \"Bosch\" 5'");
        i.pridej(QStringLiteral("15.6.2004|15.6.2006|") + nazev + QStringLiteral("|1299,5"));
        i.pridej(QStringLiteral("16.6.2004|16.6.2006|") + nazev + QStringLiteral("|1299,49"));
        i.pridej(QStringLiteral("15.6.2005|15.6.2007|") + nazev + QStringLiteral("|1299,5"));
        i.pridej(QStringLiteral("15.6.2004|15.6.2006|Pračka Bosch 5'|1299,5"));
        i.pridej(QStringLiteral("15.6.2004|15.6.2006|Pračka \"Bosch\"|1299,5"));
        const std::optional<Vyber> v = sestavVyber(vsechnaTri(cena, Kriteria::Operator(op), nazev));
        QVERIFY(v);
        // The first two rows are told apart by their price only.
        QStringList jmena;
        Dataset d(QStringLiteral("kontrola"), Zaruky::kSoubor);
        d.setFolder(i.slozka());
        QVERIFY(d.open());
        QVERIFY(d.setFilter(v->filtr));
        // Rows are numbered from 0 in stored order. A row that should have been dropped for its
        // year or description shows up as "jiný", which no expected list contains.
        d.forEachRow([&](int row) {
            jmena << (row == 0   ? QStringLiteral("přesně")
                      : row == 1 ? QStringLiteral("o haléř méně")
                                 : QStringLiteral("jiný"));
        });
        QCOMPARE(jmena, prosly);
        // The order of the parts is fixed: date, text, price, and last the choice of warranties
        // about to end, which is not set here.
        QCOMPARE(v->popis, (QStringList{"2004", nazev, radekCeny, "bez výběru"}));
    }

    void vyberDataARozmezi()
    {
        Instalace i;
        // Two purchases sit on the first and last day of 2004 and two on the days just outside it,
        // so an edge off by one day changes the result.
        i.pridej(QStringLiteral("31.12.2003|1.1.2006|A|"));
        i.pridej(QStringLiteral("1.1.2004|1.1.2006|B|"));
        i.pridej(QStringLiteral("31.12.2004|1.1.2006|C|"));
        i.pridej(QStringLiteral("1.1.2005|1.1.2006|D|"));
        Kriteria k;
        k.podleData = true;
        k.rok = QStringLiteral("2004");
        QCOMPARE(i.prosly(sestavVyber(k)->filtr), (QStringList{"B", "C"}));
        k.volba = Kriteria::Datum::Den;
        // Leading zeros are accepted on input and dropped in the description, which reads
        // 1.1.2004.
        k.den = QStringLiteral("01.01.2004");
        QCOMPARE(i.prosly(sestavVyber(k)->filtr), QStringList{"B"});
        QCOMPARE(sestavVyber(k)->popis.at(0), QStringLiteral("1.1.2004"));
        k.volba = Kriteria::Datum::Rozmezi;
        // Both ends of a range belong to it: A was bought on the first day and B on the last.
        k.od = QStringLiteral("31.12.2003");
        k.do_ = QStringLiteral("1.1.2004");
        QCOMPARE(i.prosly(sestavVyber(k)->filtr), (QStringList{"A", "B"}));
        QCOMPARE(sestavVyber(k)->popis.at(0), QStringLiteral("od 31.12.2003 do 1.1.2004"));
    }

    void cenaKteraNeniCislo()
    {
        Kriteria k;
        k.podleCeny = true;
        // The field is not empty, but two commas make it no amount. No choice comes back, and the
        // message names the field.
        k.cena = QStringLiteral("12,5,0");
        QString chyba;
        QVERIFY(!sestavVyber(k, &chyba));
        QVERIFY2(chyba.contains(QStringLiteral("„Částka“")), qPrintable(chyba));
    }

    void koncici_data()
    {
        QTest::addColumn<QDate>("dnes");
        QTest::addColumn<QStringList>("konce"); // ZARUKA of each warranty, d.M.yyyy or empty
        QTest::addColumn<int>("pocet");
        // Today plus 30 days is 14.1.2027. The four dates from 15.12. to 14.1. count; 14.12.,
        // 15.1. and the empty one do not.
        QTest::newRow("across a year end")
            << QDate(2026, 12, 15)
            << QStringList{"14.12.2026", "15.12.2026", "31.12.2026", "1.1.2027", "14.1.2027", "15.1.2027", ""} << 4;
        // In 2024 the 30th day after 31.1. is 1.3., so 31.1., 29.2. and 1.3. count and 2.3. is one
        // day too late.
        QTest::newRow("across a month end in a leap year")
            << QDate(2024, 1, 31) << QStringList{"30.1.2024", "31.1.2024", "29.2.2024", "1.3.2024", "2.3.2024"} << 3;
        // Without the leap day the 30th day moves to 2.3.: that date and 28.2. count, 3.3. does
        // not.
        QTest::newRow("across a month end without a leap day")
            << QDate(2023, 1, 31) << QStringList{"28.2.2023", "2.3.2023", "3.3.2023"} << 2;
        QTest::newRow("none within 30 days") << QDate(2026, 6, 1) << QStringList{"31.5.2026", "2.7.2026"} << 0;
    }
    void koncici()
    {
        QFETCH(QDate, dnes);
        QFETCH(QStringList, konce);
        QFETCH(int, pocet);
        Instalace i;
        for (const QString& konec : konce) {
            if (konec.isEmpty()) {
                // The dialogs require an end date; an older table may hold a record without one.
                QVERIFY(i.z.append());
                // Written field by field and posted directly, since the end date has to stay
                // empty.
                QVERIFY(i.z.setText("NAZEV", QStringLiteral("bez konce")));
                QVERIFY(i.z.post());
                continue;
            }
            Zaznam z;
            z.datum = QStringLiteral("1.1.2020");
            z.zaruka = konec;
            z.nazev = konec;
            QCOMPARE(Zaruky::overZaznam(z), QString());
            QVERIFY(i.z.append());
            QVERIFY(ulozZaznam(i.z, z));
        }
        // The page's own filter does not hide anything from the count.
        QVERIFY(i.z.setFilter(Filter::equal("NAZEV", QStringLiteral("nic takového"))));
        DataError e;
        // The count is given the folder and not the page's dataset, so a filter that lets nothing
        // through on z cannot affect it.
        QCOMPARE(pocetKoncicich(i.slozka(), dnes, &e), std::optional<int>(pocet));
        // The filter behind the reminder has to select as many records as the count announced.
        QCOMPARE(i.prosly(vyberKoncicich(dnes).filtr).size(), pocet);
        // Still zero: counting has not removed or changed the filter set on z.
        QCOMPARE(i.z.recordCount(), 0);
    }

    void koncici_chybiTabulka()
    {
        Instalace i;
        // The dataset lets go of the file first; some platforms refuse to delete a file that is
        // open.
        i.z.close();
        QVERIFY(QFile::remove(i.slozka() + QStringLiteral("/zaruky.dbf")));
        DataError e;
        // A table that cannot be read gives no value at all. A 0 would claim that no warranty is
        // about to end.
        QCOMPARE(pocetKoncicich(i.slozka(), QDate(2026, 1, 1), &e), std::nullopt);
        QVERIFY2(e.message.contains(QStringLiteral("zaruky.dbf"), Qt::CaseInsensitive), qPrintable(e.message));
    }

    void popisKoncicich()
    {
        const Vyber v = vyberKoncicich(QDate(2026, 12, 15));
        QCOMPARE(v.popis.size(), 4);
        QCOMPARE(v.popis.mid(0, 3), (QStringList{"bez výběru", "bez výběru", "bez výběru"}));
        // The last part spells out the window from today to 30 days later, so the user sees which
        // days were meant.
        QCOMPARE(v.popis.at(3), QStringLiteral("končí do 30 dnů (od 15.12.2026 do 14.1.2027)"));
    }
};

// No widget is created here, so the application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestZarukyLogika)
#include "TestZarukyLogika.moc"
