// Where the program keeps its data: a portable folder beside the executable
// or, installed, the user's XDG data folder with the shipped files read from
// share/kvelbor.
#include "Umisteni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Both tests hand the code under test its whole world as arguments: program folder, writable flag,
// XDG value and home. No real home or environment variable is read here, and the flag is passed in
// rather than set on disk, so the result does not depend on who runs the test.
class TestUmisteni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decidesFromTheProgramFolder_data();
    void decidesFromTheProgramFolder();
    void userFolderFollowsTheXdgRule_data();
    void userFolderFollowsTheXdgRule();
};

// The rows pin one rule: the program's folder is the working folder when it is writable and either
// holds data of its own or has no shared folder to fall back on. Otherwise the user's folder is
// used.
void TestUmisteni::decidesFromTheProgramFolder_data()
{
    // The executable lies in PREFIX/bin; "share" makes PREFIX/share/kvelbor.
    QTest::addColumn<QStringList>("vedle");  // beside the executable: folders end in "/"
    QTest::addColumn<bool>("sdileni");       // PREFIX/share/kvelbor exists
    QTest::addColumn<bool>("zapisovatelna"); // the program's folder is writable
    QTest::addColumn<QString>("pracovni");   // "bin" or "user"
    QTest::addColumn<QString>("sdilena");    // "bin" or "share"

    QTest::newRow("a build folder, first start") << QStringList{} << false << true << "bin"
                                                 << "bin";
    QTest::newRow("portable with Data") << QStringList{"Data/"} << false << true << "bin"
                                        << "bin";
    QTest::newRow("portable with a restored lower-case data") << QStringList{"data/"} << false << true << "bin"
                                                              << "bin";
    QTest::newRow("portable with only KV2004.ini") << QStringList{"KV2004.ini"} << false << true << "bin"
                                                   << "bin";
    QTest::newRow("installed, as a user") << QStringList{} << true << false << "user"
                                          << "share";
    // Differs from the row above only in the flag, with the same result: a writable folder alone
    // does not make a portable copy.
    QTest::newRow("installed, as root: bin is writable") << QStringList{} << true << true << "user"
                                                         << "share";
    QTest::newRow("installed, a file named Data is no data") << QStringList{"Data"} << true << true << "user"
                                                             << "share";
    QTest::newRow("installed, a folder named KV2004.ini is no settings")
        << QStringList{"KV2004.ini/"} << true << true << "user"
        << "share";
    // Data beside the executable outweighs an existing share/kvelbor, so both folders stay in bin.
    QTest::newRow("portable copy inside a prefix") << QStringList{"Data/"} << true << true << "bin"
                                                   << "bin";
    // The same files as in the row above, but without write access both answers flip.
    QTest::newRow("read-only portable folder inside a prefix") << QStringList{"Data/"} << true << false << "user"
                                                               << "share";
    // The one row where the two answers part: work goes to the user's folder while shipped files
    // are still read beside the executable, as there is no share/kvelbor.
    QTest::newRow("read-only folder, nothing shared") << QStringList{"Data/", "Manual/"} << false << false << "user"
                                                      << "bin";
}

void TestUmisteni::decidesFromTheProgramFolder()
{
    QFETCH(QStringList, vedle);
    QFETCH(bool, sdileni);
    QFETCH(bool, zapisovatelna);
    QFETCH(QString, pracovni);
    QFETCH(QString, sdilena);

    QTemporaryDir prefix;
    const QDir koren(prefix.path());
    QVERIFY(koren.mkpath(QStringLiteral("bin")));
    const QString bin = koren.filePath(QStringLiteral("bin"));
    // "Data/" loses its slash and becomes a folder, while "Data" becomes an empty file, created by
    // opening it for writing.
    for (const QString& v : vedle) {
        if (v.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(bin).mkdir(v.chopped(1)));
        } else {
            QFile f(QDir(bin).filePath(v));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    if (sdileni)
        QVERIFY(koren.mkpath(QStringLiteral("share/kvelbor")));

    const QString domov = koren.filePath(QStringLiteral("home"));
    // The XDG value is empty, so the user's folder must come from home. That folder is never
    // created here; only the path is compared.
    const Umisteni u = Umisteni::urci({bin, zapisovatelna, QString(), domov});
    const QString uzivatel = domov + QStringLiteral("/.local/share/kvelbor");
    // The words in the table are turned into paths here because the temporary prefix differs on
    // each run.
    QCOMPARE(u.pracovni, pracovni == QLatin1String("bin") ? bin : uzivatel);
    QCOMPARE(u.sdilena, sdilena == QLatin1String("bin") ? bin : koren.filePath(QStringLiteral("share/kvelbor")));
    // The flag follows the working folder, not the shared one: in the last row sdilena is bin, yet
    // prenosna must be false.
    QCOMPARE(u.prenosna, pracovni == QLatin1String("bin"));
}

void TestUmisteni::userFolderFollowsTheXdgRule_data()
{
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("domov");
    QTest::addColumn<QString>("slozka");
    QTest::newRow("unset") << ""
                           << "/home/jana"
                           << "/home/jana/.local/share/kvelbor";
    QTest::newRow("absolute") << "/srv/data/jana"
                              << "/home/jana"
                              << "/srv/data/jana/kvelbor";
    // The slash must not be doubled: "/srv/data/" gives "/srv/data/kvelbor".
    QTest::newRow("absolute with a trailing slash") << "/srv/data/"
                                                    << "/home/jana"
                                                    << "/srv/data/kvelbor";
    QTest::newRow("relative is ignored") << "data"
                                         << "/home/jana"
                                         << "/home/jana/.local/share/kvelbor";
    QTest::newRow("home of root") << ""
                                  << "/root"
                                  << "/root/.local/share/kvelbor";
}

void TestUmisteni::userFolderFollowsTheXdgRule()
{
    QFETCH(QString, xdg);
    QFETCH(QString, domov);
    QFETCH(QString, slozka);
    QCOMPARE(Umisteni::uzivatelskaSlozka(xdg, domov), slozka);
    // The decision for an installation uses the same folder.
    QTemporaryDir prefix;
    // An empty bin beside share/kvelbor, passed as not writable, forces the user's folder, so
    // pracovni must equal the path checked above.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/kvelbor")));
    QCOMPARE(Umisteni::urci({prefix.filePath(QStringLiteral("bin")), false, xdg, domov}).pracovni, slozka);
}

QTEST_GUILESS_MAIN(TestUmisteni)
#include "TestUmisteni.moc"
