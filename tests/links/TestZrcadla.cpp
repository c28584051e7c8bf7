// The mirror records on table files: the amount negated on its text, the
// register look-ups and the first-match rule of finding a mirror again.
#include "Dataset.h"
#include "Katalog.h"
#include "TestTabulky.h"
#include "Zrcadla.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Zrcadla;

namespace {

using TestTabulky::obsah;
using TestTabulky::zapis;

const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};

} // namespace

class TestZrcadla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void negaceNaTextu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zrcadlo"); // empty: no amount
        QTest::newRow("income") << "150,50"
                                << "-150,5";
        QTest::newRow("expense") << "-80"
                                 << "80";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("minus zero") << "-0"
                                    << "0";
        QTest::newRow("cents") << "0,01"
                               << "-0,01";
        QTest::newRow("blanks around") << " -7,5 "
                                       << "7,5";
        QTest::newRow("minus inside") << "1-2"
                                      << "";
        QTest::newRow("two commas") << "1,,2"
                                    << "";
        QTest::newRow("only minus") << "-"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void negaceNaTextu()
    {
        QFETCH(QString, text);
        QFETCH(QString, zrcadlo);
        const std::optional<Castka> m = negace(text);
        QCOMPARE(m ? m->text() : QString(), zrcadlo);
    }

    // The descriptions and key fields of every link, for the modules that come later.
    void hodnotySpoju()
    {
        Zdroj z;
        z.datum = QDate(2004, 3, 1);
        z.castka = QStringLiteral("300");
        z.popis = QStringLiteral("Výplata");
        z.cisloUctu = QStringLiteral("123/0800");
        z.spz = QStringLiteral("1A2 3456");
        const Hodnoty ucet = *nove(Spoj::UcetPenezenka, z);
        QCOMPARE(ucet.value(2).hodnota.toString(), QStringLiteral("Dotace účtu č. 123/0800"));
        QCOMPARE(ucet.value(1).hodnota.value<Castka>().text(), QStringLiteral("-300"));
        z.castka = QStringLiteral("-200");
        QCOMPARE(nove(Spoj::UcetPenezenka, z)->value(2).hodnota.toString(), QStringLiteral("Vklad z účtu č. 123/0800"));
        // The logbook's mirrors carry the car in their description and are found by it.
        z.castka = QStringLiteral("450");
        const Hodnoty klic = *hledani(Spoj::AutoPenezenka, z);
        QCOMPARE(klic.size(), 3);
        QCOMPARE(klic[1].hodnota.value<Castka>().text(), QStringLiteral("-450"));
        QCOMPARE(klic[2].hodnota.toString(), QStringLiteral("Automobil - 1A2 3456"));
        z.castka = QStringLiteral("1,,2");
        QVERIFY(!nove(Spoj::PenezenkaUcet, z));
    }

    void registry()
    {
        QTemporaryDir app;
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        const QString data = Katalog::slozkaDat(app.path());
        QVERIFY(zapis(data, Katalog::kUcty, Katalog::poleUcty(), {"CISLO"}, {"123/0800", "9-55/0100", "123/0800"}));
        QVERIFY(zapis(data, Katalog::kAuta, Katalog::poleAut(), {"SPZ"}, {"1A2 3456", "AB 12"}));
        QVERIFY(DbfTable::create(data + QStringLiteral("/1230800.dbf"), Katalog::poleUctu(), &e));
        QVERIFY(DbfTable::create(data + QStringLiteral("/1A2 3456.dbf"), Katalog::poleKnihyJizd(), &e));
        std::optional<Cil> cil;
        QCOMPARE(overUcet(data, QStringLiteral("123/0800"), &cil), Stav::Existuje);
        QCOMPARE(cil->soubor, QStringLiteral("1230800.dbf"));
        QCOMPARE(overUcet(data, QStringLiteral("123"), &cil), Stav::Chybi); // the whole value, not a prefix
        QCOMPARE(overUcet(data, QString(), &cil), Stav::Chybi);
        QCOMPARE(overAuto(data, QStringLiteral("1A2 3456"), &cil), Stav::Existuje);
        QCOMPARE(cil->soubor, QStringLiteral("1A2 3456.dbf"));
        QCOMPARE(overAuto(data, QStringLiteral("1a2 3456"), &cil), Stav::Chybi);
        // Registered, but its movement table is gone: an error, not a missing account.
        QCOMPARE(overUcet(data, QStringLiteral("9-55/0100"), &cil, &e), Stav::Chyba);
        QCOMPARE(e.code, DataError::NotFound);
        QCOMPARE(cislaUctu(data), (QStringList{"123/0800", "9-55/0100"}));
        QCOMPARE(spzAut(data), (QStringList{"1A2 3456", "AB 12"}));
    }

    // The first record in stored order with the date and the amount is the
    // mirror, whatever its description: stored tables rely on it.
    void prvniShodaVUlozenemPoradi()
    {
        QTemporaryDir dir;
        const Cil cil{QStringLiteral("1230800.dbf"), Katalog::poleUctu()};
        DataError e;
        QVERIFY(DbfTable::create(dir.filePath(cil.soubor), cil.pole, &e));
        QVERIFY(zapis(dir.path(), cil.soubor, cil.pole, kPohyb,
                      {"2.2.2004|80|Nájem", "1.2.2004|80|Vklad z peněženky", "1.2.2004|80|Nájem",
                       "1.2.2004|-80|Dotace peněženky"}));
        const Hodnoty klic{{"DATUM", QDate(2004, 2, 1)}, {"CASTKA", QVariant::fromValue(*Castka::cti(u"80"))}};
        QCOMPARE(najdi(dir.path(), cil, klic), 1);
        QCOMPARE(smaz(dir.path(), cil, klic), Vysledek::Smazano);
        QCOMPARE(najdi(dir.path(), cil, klic), 2); // now the unrelated record of the same values
        QCOMPARE(uprav(dir.path(), cil, klic, {{"CASTKA", QVariant::fromValue(*Castka::cti(u"90"))}}, {}),
                 Vysledek::Upraveno);
        QCOMPARE(uprav(dir.path(), cil, klic, {{"CASTKA", QVariant::fromValue(*Castka::cti(u"1"))}}, {}),
                 Vysledek::Nenalezeno);
        QCOMPARE(smaz(dir.path(), cil, klic), Vysledek::Nenalezeno);
        QCOMPARE(obsah(dir.path(), cil.soubor, kPohyb),
                 (QStringList{"2.2.2004|80|Nájem", "1.2.2004|90|Nájem", "1.2.2004|-80|Dotace peněženky"}));
    }

    // An edit changes the first of two records of the same values, and a
    // value the field refuses changes nothing.
    void upravaPrvniShodyAOdmitnutaHodnota()
    {
        QTemporaryDir dir;
        const Cil cil{QStringLiteral("1230800.dbf"), Katalog::poleUctu()};
        DataError e;
        QVERIFY(DbfTable::create(dir.filePath(cil.soubor), cil.pole, &e));
        QVERIFY(zapis(dir.path(), cil.soubor, cil.pole, kPohyb, {"1.2.2004|80|První", "1.2.2004|80|Druhý"}));
        const Hodnoty klic{{"DATUM", QDate(2004, 2, 1)}, {"CASTKA", QVariant::fromValue(*Castka::cti(u"80"))}};
        QCOMPARE(uprav(dir.path(), cil, klic, {{"POPIS", QStringLiteral("Upravený")}}, {}), Vysledek::Upraveno);
        const QStringList pred{"1.2.2004|80|Upravený", "1.2.2004|80|Druhý"};
        QCOMPARE(obsah(dir.path(), cil.soubor, kPohyb), pred);

        const QString dlouhy(51, u'x'); // POPIS holds 50 characters
        QCOMPARE(uprav(dir.path(), cil, klic, {{"CASTKA", QVariant::fromValue(*Castka::cti(u"90"))}, {"POPIS", dlouhy}},
                       {}, &e),
                 Vysledek::Chyba);
        QVERIFY(!pridej(dir.path(), cil, {{"DATUM", QDate(2004, 3, 1)}, {"POPIS", dlouhy}}, &e));
        QCOMPARE(e.code, DataError::ValueTooWide);
        QCOMPARE(obsah(dir.path(), cil.soubor, kPohyb), pred);
    }

    // The same operations serve the links that point into the wallet.
    void pohybUctuDoPenezenky()
    {
        QTemporaryDir app;
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        const QString data = Katalog::slozkaDat(app.path());
        Zdroj z;
        z.datum = QDate(2004, 5, 3);
        z.castka = QStringLiteral("-200");
        z.cisloUctu = QStringLiteral("123/0800");
        QVERIFY(pridej(data, penezenka(), *nove(Spoj::UcetPenezenka, z), &e));
        const QList<QByteArray> pole{"DATUM", "CASTKA", "POPIS", "OSOBA"};
        QCOMPARE(obsah(data, Katalog::kPenezenka, pole), QStringList{"3.5.2004|200|Vklad z účtu č. 123/0800|"});
        Zdroj novy = z;
        novy.castka = QStringLiteral("300");
        QCOMPARE(uprav(data, penezenka(), *hledani(Spoj::UcetPenezenka, z), *zmeny(Spoj::UcetPenezenka, novy),
                       *nove(Spoj::UcetPenezenka, novy), &e),
                 Vysledek::Upraveno);
        QCOMPARE(obsah(data, Katalog::kPenezenka, pole), QStringList{"3.5.2004|-300|Dotace účtu č. 123/0800|"});
        // Edited again from the old values, the mirror is gone and a new one is written.
        QCOMPARE(uprav(data, penezenka(), *hledani(Spoj::UcetPenezenka, z), *zmeny(Spoj::UcetPenezenka, novy),
                       *nove(Spoj::UcetPenezenka, novy), &e),
                 Vysledek::Pridano);
        QCOMPARE(obsah(data, Katalog::kPenezenka, pole).size(), 2);
    }

    void chybejiciTabulkaJeChyba()
    {
        QTemporaryDir dir;
        const Cil cil{QStringLiteral("neni.dbf"), Katalog::poleUctu()};
        DataError e;
        QVERIFY(!pridej(dir.path(), cil, {{"POPIS", QStringLiteral("x")}}, &e));
        QCOMPARE(e.code, DataError::NotFound);
        QCOMPARE(najdi(dir.path(), cil, {}), -2);
    }
};

QTEST_GUILESS_MAIN(TestZrcadla)
#include "TestZrcadla.moc"
