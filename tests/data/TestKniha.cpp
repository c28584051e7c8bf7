// The ledger: the income/expense classification, the periods, the sums and
// balances, and amounts whose bytes are no number.
#include "Kniha.h"
#include "TDataModule1.h"
#include "TestTabulky.h"
#include "Cile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using TestTabulky::zapis;

namespace {

// Checks the ledger functions against a real account table in a temporary installation. The Ucet
// helper writes rows of the form "date|amount|text" into the table, in the field order of this
// list, and supplies the data module and the ledger description that the Kniha calls take. Where a
// test needs unreadable amounts, prepis() overwrites the bytes on disk before the dataset is
// opened. The sums then run through the module's dataset U1, which must be closed afterwards if
// the call itself opened it.
const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};

// The temporary folder is declared before the module, so the module is destroyed first and its
// table is still there at that moment.
struct Ucet
{
    QTemporaryDir app;
    QString data;
    std::unique_ptr<TDataModule1> modul;
    Kniha::Popis kniha;
    explicit Ucet(const QStringList& radky)
    {
        DataError e;
        Katalog::zalozInstalaci(app.path(), &e);
        data = Katalog::slozkaDat(app.path());
        DbfTable::create(data + QStringLiteral("/1230800.dbf"), Cile::poleUctu(), &e);
        // The rows are written before the module exists, so the module finds a finished table.
        zapis(data, QStringLiteral("1230800.dbf"), Cile::poleUctu(), kPohyb, radky);
        modul = std::make_unique<TDataModule1>(data);
        modul->pridej(QStringLiteral("U1"), QStringLiteral("1230800.dbf"));
        kniha.sada = QStringLiteral("U1");
        // Names the scratch field through which the ledger rounds and formats its sums.
        kniha.zustatek = "U_CELKEM";
    }
    // Overwrites the amount of record `row` (0-based) with raw bytes, as another program might leave them.
    void prepis(int row, const QByteArray& bajty)
    {
        // A separate dataset opened just to learn the layout: header length, record length and the
        // place of the amount.
        Dataset d(QStringLiteral("x"), QStringLiteral("1230800.dbf"));
        d.setFolder(data);
        d.open();
        const DbfTable& t = *d.table();
        const DbfField& f = t.fields()[t.fieldIndex("CASTKA")];
        // Skips the header and `row` whole records, then goes to the field inside the record.
        const qint64 pos = t.headerLength() + qint64(row) * t.recordLength() + f.offset;
        // Pads on the left to the field width. Longer input is not cut and would run into the next
        // field, so `bajty` must fit.
        QByteArray pole = bajty.rightJustified(f.length, ' ');
        // Position and bytes are worked out before this, because t and f refer to the table held
        // by the open dataset.
        d.close();
        QFile soubor(data + QStringLiteral("/1230800.dbf"));
        // ReadWrite keeps the existing content; WriteOnly alone would empty the table.
        soubor.open(QIODevice::ReadWrite);
        soubor.seek(pos);
        soubor.write(pole);
    }
};

} // namespace

class TestKniha : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trida_data()
    {
        QTest::addColumn<QString>("castka");
        QTest::addColumn<int>("trida");
        // The amount is first rounded to a whole number, a half going to the even neighbour, and
        // the class is the sign of the result: 0,5 becomes 0, but 1,5 becomes 2 and so class 1.
        QTest::newRow("0,5 to 0") << "0,5" << 0;
        QTest::newRow("1,5 to 2") << "1,5" << 1;
        QTest::newRow("-1,5 to -2") << "-1,5" << -1;
        QTest::newRow("2,5 to 2") << "2,5" << 1;
        QTest::newRow("0,5001 to 1") << "0,5001" << 1;
        QTest::newRow("-0,5001 to -1") << "-0,5001" << -1;
        QTest::newRow("-0,3") << "-0,3" << 0;
        QTest::newRow("0") << "0" << 0;
    }
    void trida()
    {
        QFETCH(QString, castka);
        QFETCH(int, trida);
        QCOMPARE(Kniha::trida(*Castka::cti(castka)), trida);
    }

    void obdobi()
    {
        QCOMPARE(Kniha::posledniDen(2, 2004), 29);
        // 2100 is divisible by 100 but not by 400, so it is no leap year; 2000 is one.
        QCOMPARE(Kniha::posledniDen(2, 2100), 28);
        QCOMPARE(Kniha::posledniDen(2, 2000), 29);
        QCOMPARE(Kniha::posledniDen(4, 2004), 30);
        QCOMPARE(Kniha::posledniDen(12, 2004), 31);
        QCOMPARE(Kniha::nazvyMesicu(),
                 (QStringList{"Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen", "Září",
                              "Říjen", "Listopad", "Prosinec"}));
        QCOMPARE(Kniha::mesicZNazvu(QStringLiteral("Únor")), 2);
        // Month names must match in letter case, and 0 stands for no match.
        QCOMPARE(Kniha::mesicZNazvu(QStringLiteral("únor")), 0);
        QCOMPARE(Kniha::mesicZNazvu(QStringLiteral("Prosinec")), 12);
        QCOMPARE(Kniha::rokZTextu(QStringLiteral(" 2004 ")), std::optional<int>(2004));
        QCOMPARE(Kniha::rokZTextu(QStringLiteral("204")), std::nullopt);
        QCOMPARE(Kniha::rokZTextu(QStringLiteral("20a4")), std::nullopt);
    }

    // An account's balance, at a month's end too, and its statistics through its own scratch fields.
    void zustatekUctu()
    {
        // All four add up to 749,75. Up to 29 February, that day included, the sum is 1000,25 -
        // 300 - 0,5 = 699,75.
        Ucet u({"31.1.2004|1000,25|Výplata", "1.2.2004|-300|Nájem", "29.2.2004|-0,5|Poplatek", "1.3.2004|50|Úrok"});
        DataError e;
        QCOMPARE(Kniha::zustatek(*u.modul, u.kniha, {}, {}, &e), std::optional<QString>(QStringLiteral("749,75")));
        QCOMPARE(Kniha::zustatek(*u.modul, u.kniha, {}, QDate(2004, 2, 29)),
                 std::optional<QString>(QStringLiteral("699,75")));
        // A period without records has a balance of "0", not a missing value.
        QCOMPARE(Kniha::zustatek(*u.modul, u.kniha, {}, QDate(2003, 12, 31)),
                 std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(*Kniha::mesicni(*u.modul, u.kniha, 2, 2004),
                 (Kniha::Statistika{"0 Kč", "-300 Kč", "-300 Kč"})); // -0,5 rounds to no expense
        QVERIFY(!u.modul->sada(QStringLiteral("U1")).isOpen());
        // A cursor the module keeps open (the chosen account's) stays open.
        Dataset& u1 = u.modul->sada(QStringLiteral("U1"));
        u1.setFolder(u.modul->dataFolder());
        QVERIFY(u1.open(&e));
        QCOMPARE(Kniha::zustatek(*u.modul, u.kniha, {}, QDate(2004, 2, 29)),
                 std::optional<QString>(QStringLiteral("699,75")));
        QVERIFY(Kniha::mesicni(*u.modul, u.kniha, 2, 2004));
        // The ledger closes only what it opened itself; closing this cursor would take the current
        // record from whoever is using it.
        QVERIFY(u1.isOpen());
    }

    // Raw bytes of a numeric field: a value, empty (adds nothing) or an error.
    void surovaCastka_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("hodnota"); // "" empty, "!" error
        QTest::newRow("number") << QByteArray("12.50") << "12,5";
        QTest::newRow("negative") << QByteArray("-3") << "-3";
        QTest::newRow("blanks") << QByteArray("     ") << "";
        // Zero bytes count as an empty field just as blanks do.
        QTest::newRow("NULs") << QByteArray(5, '\0') << "";
        QTest::newRow("overflow stars") << QByteArray("*****") << "!";
        QTest::newRow("letter inside") << QByteArray("12a") << "!";
        QTest::newRow("two points") << QByteArray("1.2.3") << "!";
    }
    void surovaCastka()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, hodnota);
        Ucet u({"1.1.2004|1|a"});
        u.prepis(0, bajty);
        Dataset& d = u.modul->sada(QStringLiteral("U1"));
        d.setFolder(u.data);
        QVERIFY(d.open());
        DataError e;
        // An empty optional has two meanings, an empty field or an unreadable one, so the error
        // must be examined as well.
        const std::optional<Castka> c = Kniha::castka(*d.table(), 0, d.table()->fieldIndex("CASTKA"), &e);
        d.close();
        if (hodnota == QLatin1String("!")) {
            QVERIFY(!c);
            // The message counts records from 1, so index 0 appears as "záznam 1".
            QVERIFY2(e.message.contains(QStringLiteral("1230800.dbf")) &&
                         e.message.contains(QStringLiteral("záznam 1")),
                     qPrintable(e.message));
        } else {
            QVERIFY(!e.isError());
            QCOMPARE(c ? c->text() : QString(), hodnota);
        }
    }

    // Three records, the second unreadable: the balance and the statistics fail and name it.
    void nectitelnaCastkaJeChyba()
    {
        Ucet u({"1.1.2004|100|a", "2.1.2004|50|b", "3.1.2004|-20|c"});
        u.prepis(1, "*****");
        DataError e;
        // No partial sum is returned: the readable 100 and -20 do not come back as 80.
        QCOMPARE(Kniha::zustatek(*u.modul, u.kniha, {}, {}, &e), std::nullopt);
        QCOMPARE(e.message, QStringLiteral("„1230800.dbf“, záznam 2: pole CASTKA „*****“ není číslo."));
        // Emptied so that the code checked next can only come from the second call.
        e = {};
        QCOMPARE(Kniha::rocni(*u.modul, u.kniha, 2004, &e), std::nullopt);
        QCOMPARE(e.code, DataError::BadRecord);
        // The dataset is closed on the failing path too.
        QVERIFY(!u.modul->sada(QStringLiteral("U1")).isOpen());
    }
};

QTEST_GUILESS_MAIN(TestKniha)
#include "TestKniha.moc"
