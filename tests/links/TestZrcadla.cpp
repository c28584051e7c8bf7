// The mirror records: the amount negated, the values of every link and the
// register look-ups.
#include "Dataset.h"
#include "Katalog.h"
#include "TestTabulky.h"
#include "Zrcadla.h"
#include "Cile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Zrcadla;

using TestTabulky::zapis;

class TestZrcadla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "-" before an amount above zero, the first "-" taken from any other.
    void negace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zrcadlo");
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
    }
    void negace()
    {
        QFETCH(QString, text);
        QFETCH(QString, zrcadlo);
        QCOMPARE(Zrcadla::negace(*Castka::cti(text)).text(), zrcadlo);
    }

    // The descriptions and key fields of every link, for the modules that come later.
    void hodnotySpoju()
    {
        Zdroj z;
        z.datum = QDate(2004, 3, 1);
        z.castka = *Castka::cti(u"300");
        z.popis = QStringLiteral("Výplata");
        z.cisloUctu = QStringLiteral("123/0800");
        z.spz = QStringLiteral("1A2 3456");
        const Hodnoty ucet = nove(Spoj::UcetPenezenka, z);
        QCOMPARE(ucet.value(2).hodnota.toString(), QStringLiteral("Dotace účtu č. 123/0800"));
        QCOMPARE(ucet.value(1).hodnota.value<Castka>().text(), QStringLiteral("-300"));
        z.castka = *Castka::cti(u"-200");
        QCOMPARE(nove(Spoj::UcetPenezenka, z).value(2).hodnota.toString(), QStringLiteral("Vklad z účtu č. 123/0800"));
        // The logbook's mirrors carry the car in their description and are found by it.
        z.castka = *Castka::cti(u"450");
        const Hodnoty klic = hledani(Spoj::AutoPenezenka, z);
        QCOMPARE(klic.size(), 3);
        QCOMPARE(klic[1].hodnota.value<Castka>().text(), QStringLiteral("-450"));
        QCOMPARE(klic[2].hodnota.toString(), QStringLiteral("Automobil - 1A2 3456"));
        // A mirror outside a logbook is looked for with the description it was written with.
        const Spoj spoje[] = {Spoj::PenezenkaUcet, Spoj::PenezenkaAuto, Spoj::UcetPenezenka,
                              Spoj::UcetAuto,      Spoj::AutoPenezenka, Spoj::AutoUcet};
        for (Spoj spoj : spoje)
            for (Naklad naklad : {Naklad::PohonneHmoty, Naklad::Ostatni}) {
                z.naklad = naklad;
                const Hodnoty h = hledani(spoj, z);
                for (const Pole& p : h)
                    QVERIFY(nove(spoj, z).contains(p));
                const bool kniha = spoj == Spoj::PenezenkaAuto || spoj == Spoj::UcetAuto;
                QCOMPARE(std::any_of(h.begin(), h.end(), [](const Pole& p) { return p.jmeno == "POPIS"; }), !kniha);
            }
    }

    void registry()
    {
        QTemporaryDir app;
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        const QString data = Katalog::slozkaDat(app.path());
        QVERIFY(zapis(data, Cile::kUcty, Cile::poleUcty(), {"CISLO"}, {"123/0800", "9-55/0100", "123/0800"}));
        QVERIFY(zapis(data, Cile::kAuta, Cile::poleAut(), {"SPZ"}, {"1A2 3456", "AB 12"}));
        QVERIFY(DbfTable::create(data + QStringLiteral("/1230800.dbf"), Cile::poleUctu(), &e));
        QVERIFY(DbfTable::create(data + QStringLiteral("/1A2 3456.dbf"), Cile::poleKnihyJizd(), &e));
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
        // Told in the windows' words: the account, then the file.
        QVERIFY2(e.message.startsWith(QStringLiteral("Účet 9-55/0100 nemá tabulku pohybů (soubor „")),
                 qPrintable(e.message));
        QVERIFY(QFile::remove(data + QStringLiteral("/1A2 3456.dbf")));
        QCOMPARE(overAuto(data, QStringLiteral("1A2 3456"), &cil, &e), Stav::Chyba);
        QCOMPARE(e.message, QStringLiteral("Automobil 1A2 3456 nemá knihu jízd (soubor „1A2 3456.dbf“ chybí)."));
        QCOMPARE(cislaUctu(data), (QStringList{"123/0800", "9-55/0100"}));
        QCOMPARE(spzAut(data), (QStringList{"1A2 3456", "AB 12"}));
    }
};

QTEST_GUILESS_MAIN(TestZrcadla)
#include "TestZrcadla.moc"
