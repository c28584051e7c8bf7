/*
 * Checks how a dataset's begin and end flags become one position, and which kinds of command that
 * position enables. The first half builds a real table in a temporary folder, moves through it by
 * a string of letters and compares the position reached. The second half needs no data and asks
 * the enabling rule directly, first without and then with its third argument. Qt Test runs a test
 * once for each row of the function of the same name plus _data, so column names and QFETCH names
 * must agree.
 */
#include <QTemporaryDir>
#include <QTest>

#include "Katalog.h"
#include "StavPrikazu.h"
#include "TDataModule1.h"
#include "ZarukyData.h"

using StavPrikazu::Druh;
using StavPrikazu::Pozice;

// The enabled state of a page's commands, taken from a real dataset moved
// the way the commands move it.
class TestStavPrikazu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pozice_data();
    void pozice();
    void povolen_data();
    void povolen();
    void krytaStranaZnaJenPrechod();

private:
    // One folder serves the whole run; each row of pozice() makes its own installation below it,
    // so the tables of different rows do not mix.
    QTemporaryDir m_dir;
};

void TestStavPrikazu::init()
{
    QVERIFY(m_dir.isValid());
}

void TestStavPrikazu::pozice_data()
{
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<QString>("pohyby"); // F first, P prior, N next, L last
    QTest::addColumn<int>("ocekavana");

    QTest::newRow("empty, just opened") << 0 << "" << int(Pozice::ZadnyZaznam);
    QTest::newRow("empty, after last") << 0 << "L" << int(Pozice::ZadnyZaznam);
    QTest::newRow("one, just opened") << 1 << "" << int(Pozice::NaZacatku);
    // A single record is both first and last, so the latest move decides: L gives NaKonci, and F
    // after it gives NaZacatku again.
    QTest::newRow("one, after last") << 1 << "L" << int(Pozice::NaKonci);
    QTest::newRow("one, after last and first") << 1 << "LF" << int(Pozice::NaZacatku);
    QTest::newRow("three, just opened") << 3 << "" << int(Pozice::NaZacatku);
    QTest::newRow("three, after last") << 3 << "L" << int(Pozice::NaKonci);
    QTest::newRow("three, last then prior") << 3 << "LP" << int(Pozice::Jinde);
    QTest::newRow("three, next from first") << 3 << "N" << int(Pozice::Jinde);
    // Arriving on the last record already counts as the end: from record 1, NN stands on record 3.
    // A third N has nowhere to go and changes nothing.
    QTest::newRow("three, next twice reaches the end") << 3 << "NN" << int(Pozice::NaKonci);
    QTest::newRow("three, prior back to the first") << 3 << "NP" << int(Pozice::NaZacatku);
    QTest::newRow("three, next beyond the end") << 3 << "NNN" << int(Pozice::NaKonci);
}

void TestStavPrikazu::pozice()
{
    QFETCH(int, zaznamu);
    QFETCH(QString, pohyby);
    QFETCH(int, ocekavana);

    // The row's tag names the folder, so tags must stay distinct.
    const QString app = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    DataError chyba;
    QVERIFY2(Katalog::zalozInstalaci(app, &chyba), qPrintable(chyba.message));
    TDataModule1 data(Katalog::slozkaDat(app));
    data.pridej(QStringLiteral("Z"), Zaruky::kSoubor);
    QVERIFY(data.sada(QStringLiteral("Z")).open(&chyba));
    for (int i = 0; i < zaznamu; ++i) {
        QVERIFY(data.sada(QStringLiteral("Z")).append(&chyba));
        QVERIFY(data.sada(QStringLiteral("Z")).setValue("NAZEV", QStringLiteral("Pračka %1").arg(i), &chyba));
        QVERIFY2(data.sada(QStringLiteral("Z")).post(&chyba), qPrintable(chyba.message));
    }
    // Closing and reopening drops the position left by the appends, so a row without moves really
    // tests a freshly opened table.
    data.sada(QStringLiteral("Z")).close();
    QVERIFY(data.sada(QStringLiteral("Z")).open(&chyba));
    for (QChar c : pohyby) {
        switch (c.toLatin1()) {
        case 'F':
            data.sada(QStringLiteral("Z")).first();
            break;
        case 'P':
            data.sada(QStringLiteral("Z")).prior();
            break;
        case 'N':
            data.sada(QStringLiteral("Z")).next();
            break;
        case 'L':
            data.sada(QStringLiteral("Z")).last();
            break;
        }
    }
    QCOMPARE(
        int(StavPrikazu::pozice(data.sada(QStringLiteral("Z")).naZacatku(), data.sada(QStringLiteral("Z")).naKonci())),
        ocekavana);
}

void TestStavPrikazu::povolen_data()
{
    QTest::addColumn<int>("druh");
    QTest::addColumn<QList<bool>>("ocekavane"); // no record, at end, at beginning, elsewhere

    QTest::newRow("První, Předchozí") << int(Druh::Zpet) << QList<bool>{false, true, false, true};
    QTest::newRow("Následující, Poslední") << int(Druh::Vpred) << QList<bool>{false, false, true, true};
    QTest::newRow("Nový záznam") << int(Druh::Novy) << QList<bool>{true, true, true, true};
    QTest::newRow("Odstranit, Editovat") << int(Druh::Zaznam) << QList<bool>{false, true, true, true};
    QTest::newRow("sort commands") << int(Druh::Razeni) << QList<bool>{false, true, true, true};
    QTest::newRow("Zrušit, Provést výběr") << int(Druh::Vyber) << QList<bool>{true, true, true, true};
    QTest::newRow("fourth group") << int(Druh::Ctvrta) << QList<bool>{false, true, true, true};
    QTest::newRow("Tisk of the money pages") << int(Druh::CtvrtaVzdy) << QList<bool>{true, true, true, true};
    QTest::newRow("Přechod") << int(Druh::Prechod) << QList<bool>{true, true, true, true};
    QTest::newRow("Manuál") << int(Druh::Manual) << QList<bool>{true, true, true, true};
}

void TestStavPrikazu::povolen()
{
    QFETCH(int, druh);
    QFETCH(QList<bool>, ocekavane);
    // Same order as the list in povolen_data(): index 1 is NaKonci, where Zpet expects true and
    // Vpred false. Reordering one side means reordering the other.
    const Pozice pozice[] = {Pozice::ZadnyZaznam, Pozice::NaKonci, Pozice::NaZacatku, Pozice::Jinde};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(StavPrikazu::povolen(Druh(druh), pozice[i]), ocekavane[i]);
}

void TestStavPrikazu::krytaStranaZnaJenPrechod()
{
    // At Jinde each of these kinds is enabled in povolen_data(), so a refusal here can come only
    // from the third argument.
    for (Druh d :
         {Druh::Zpet, Druh::Vpred, Druh::Novy, Druh::Zaznam, Druh::Razeni, Druh::Vyber, Druh::Ctvrta, Druh::CtvrtaVzdy})
        QVERIFY(!StavPrikazu::povolen(d, Pozice::Jinde, true));
    // The opposite check: these two stay enabled even without a record.
    QVERIFY(StavPrikazu::povolen(Druh::Prechod, Pozice::ZadnyZaznam, true));
    QVERIFY(StavPrikazu::povolen(Druh::Manual, Pozice::ZadnyZaznam, true));
}

QTEST_GUILESS_MAIN(TestStavPrikazu)
#include "TestStavPrikazu.moc"
