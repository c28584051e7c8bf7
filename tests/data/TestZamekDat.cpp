// The lock that keeps a second copy of the program (or a restore) off a data
// folder that a running copy uses.
#include "ZamekDat.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestZamekDat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heldFolderIsSeenFromItsDataFolder_data();
    void heldFolderIsSeenFromItsDataFolder();
};

void TestZamekDat::heldFolderIsSeenFromItsDataFolder_data()
{
    QTest::addColumn<QString>("cesta"); // relative to the application folder; "-" is another folder
    QTest::addColumn<bool>("obsazeno");
    QTest::newRow("the application folder") << "" << true;
    QTest::newRow("its Data folder") << "Data" << true;
    QTest::newRow("Data with a trailing slash") << "Data/" << true;
    QTest::newRow("Data by a detour") << "Data/../Data" << true;
    QTest::newRow("another folder") << "-" << false;
}

void TestZamekDat::heldFolderIsSeenFromItsDataFolder()
{
    QFETCH(QString, cesta);
    QFETCH(bool, obsazeno);
    QTemporaryDir app, jinde;
    QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Data")));
    const QString slozka = cesta == QLatin1String("-") ? jinde.path() : app.path() + QLatin1Char('/') + cesta;

    QVERIFY(!ZamekDat::obsazeno(slozka));
    {
        ZamekDat zamek(app.path());
        QString zprava;
        QVERIFY2(zamek.zamkni(&zprava), qPrintable(zprava));
        QCOMPARE(ZamekDat::obsazeno(slozka, &zprava), obsazeno);
        if (obsazeno)
            QVERIFY2(zprava.contains(QDir::toNativeSeparators(app.path())), qPrintable(zprava));
        // A second copy cannot take it.
        ZamekDat druhy(app.path());
        QVERIFY(!druhy.zamkni(&zprava));
        QVERIFY(zprava.contains(QStringLiteral("už běží")));
    }
    // Released with its owner.
    QVERIFY(!ZamekDat::obsazeno(slozka));
}

QTEST_GUILESS_MAIN(TestZamekDat)
#include "TestZamekDat.moc"
