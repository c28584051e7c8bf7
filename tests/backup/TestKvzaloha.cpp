// The kvzaloha tool end to end: commands, volume questions, exit status.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"
#include "ZamekDat.h"

using namespace ZalohaTest;

namespace {

// Outcome of one run of the tool. The exit code keeps its -1 when the process cannot be started,
// and gets -1 when it crashes. The tests expect 0, 1 or 2, so neither case can pass for a result
// of the tool.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool in folder; input goes to its standard input, which is then closed.
Run kvzaloha(const QString& folder, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KVZALOHA), args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    // Closing the channel gives the tool an end of input after the given bytes, so a question
    // beyond the prepared answers meets that end instead of waiting for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // Both streams are decoded with the locale's encoding, so the Czech texts compare equal only
    // if the tool writes in that same encoding.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

// Each test builds its own temporary folder and runs the tool there as a separate process, so no
// test depends on files left by another. Within one test the order of runs matters, because later
// commands use the archives and files of earlier ones.
class TestKvzaloha : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backupInfoRestore();
    void infoWithoutFileList();
    void volumesAskOnTheTerminal();
    void options();
    void restoreRefusesAFolderInUse();
    void storedPathsOnlyWhenAskedFor();
    void linksAreReported();
    void failures_data();
    void failures();
};

void TestKvzaloha::backupInfoRestore()
{
    QTemporaryDir dir;
    // A fixed local date lets the info listing be compared literally, as 15.1.2004.
    const QDateTime when(QDate(2004, 1, 15), QTime(10, 0), Qt::LocalTime);
    QVERIFY(writeFile(dir.filePath("Data/ucty.dbf"), tableBytes(3000), when));
    QVERIFY(writeFile(dir.filePath("Data/sub/Účty.dbf"), "x", when));
    Run r = kvzaloha(dir.path(), {"backup", "z.bkv", "--title", "Týdenní záloha", "--file-list", "Data/*", "/s"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

    r = kvzaloha(dir.path(), {"info", "z.bkv"});
    QCOMPARE(r.exitCode, 0);
    // The listing shows lower-case absolute paths with symbolic links resolved, so the expected
    // prefix is built the same way. Lowering covers accented letters too: Účty.dbf is listed as
    // účty.dbf.
    const QString data = QDir(dir.path()).canonicalPath().toLower() + "/data/";
    // 3001 bytes and a list of two lines: 3 KB either way.
    QCOMPARE(r.out.section('\n', 0, 1),
             QStringLiteral("Název archivu: Týdenní záloha\nObsah archivu: 2 soubor(ů), 3 KB celkem"));
    QVERIFY2(r.out.contains(data + "sub/účty.dbf ze dne 15.1.2004, 1 bytů\n"), qPrintable(r.out));
    QVERIFY(r.out.contains(data + "ucty.dbf ze dne 15.1.2004, 3000 bytů\n"));

    // Without --full-path the stored folders are dropped: the file from Data/sub lands directly in
    // Cil, under its lower-case name.
    r = kvzaloha(dir.path(), {"restore", "z.bkv", "Cil"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(dir.filePath("Cil/ucty.dbf")), tableBytes(3000));
    QCOMPARE(readFile(dir.filePath("Cil/účty.dbf")), QByteArray("x"));
}

void TestKvzaloha::infoWithoutFileList()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/a.dbf"), QByteArray(1536, 'a')));
    QCOMPARE(kvzaloha(dir.path(), {"backup", "z.bkv", "--title", "Bez", "Data/*"}).exitCode, 0);
    const Run r = kvzaloha(dir.path(), {"info", "z.bkv"});
    QCOMPARE(r.exitCode, 0);
    // 1536 / 1024 = 1.5, to the even 2.
    QCOMPARE(r.out, QStringLiteral("Název archivu: Bez\nObsah archivu: 1 soubor(ů), 2 KB celkem\n"
                                   "Tento archiv neobsahuje informace o záloze KV 2004.\n"));
}

void TestKvzaloha::volumesAskOnTheTerminal()
{
    QTemporaryDir dir;
    // Random bytes do not compress, which fixes the number of volumes: 3 * 1024 * 1024 = 3145728
    // bytes exceed two volumes of 1400000 (2800000) but fit in three (4200000).
    const QByteArray noise = randomBytes(3 * 1024 * 1024, 42);
    QVERIFY(writeFile(dir.filePath("Data/n.dat"), noise));

    // Enter twice: disks 2 and 3.
    Run r = kvzaloha(dir.path(), {"backup", "z.bkv", "--max-size", "1400000", "Data/*"}, "\n\n");
    QCOMPARE(r.exitCode, 0);
    // The first volume is written without a question, so three volumes give two prompts. They go
    // to standard error.
    QCOMPARE(r.err.count("Please insert disk"), 2);
    QVERIFY(r.err.contains("Please insert disk 3 and click OK to continue."));
    QVERIFY(QFile::exists(dir.filePath("z.003")));

    // The end of the input refuses.
    r = kvzaloha(dir.path(), {"restore", "z.bkv", "Cil"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("Please insert disk 2"));
    QVERIFY(!QFile::exists(dir.filePath("Cil/n.dat")));

    // --yes goes on by itself while the volumes are there.
    r = kvzaloha(dir.path(), {"restore", "z.bkv", "Cil", "--yes"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(dir.filePath("Cil/n.dat")), noise);

    // A missing volume is asked for on the terminal even with --yes: q refuses.
    QVERIFY(QFile::rename(dir.filePath("z.003"), dir.filePath("jinde.003")));
    // A local file with different contents makes a partial restore visible: disks 1 and 2 are
    // readable, but the refusal at disk 3 must leave this file untouched.
    QVERIFY(writeFile(dir.filePath("Cil/n.dat"), "mistni"));
    r = kvzaloha(dir.path(), {"restore", "--yes", "z.bkv", "Cil"}, "q\n");
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("Please insert disk 3 and click OK to continue. [Enter = OK, q = Cancel]"));
    QVERIFY(r.err.contains("nic nebylo změněno"));
    QCOMPARE(readFile(dir.filePath("Cil/n.dat")), QByteArray("mistni"));

    // Backup with --yes never asks.
    r = kvzaloha(dir.path(), {"backup", "y.bkv", "--yes", "--max-size", "1400000", "Data/*"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath("y.003")));
}

void TestKvzaloha::options()
{
    QTemporaryDir dir;
    const QDateTime old(QDate(2004, 1, 1), QTime(0, 0), Qt::LocalTime);
    QVERIFY(writeFile(dir.filePath("Data/a.dbf"), tableBytes(20000), old));
    QVERIFY(writeFile(dir.filePath("Data/b.dbf"), "b", old));

    // --level none: the full block raw.
    QCOMPARE(kvzaloha(dir.path(), {"backup", "--level", "none", "z.bkv", "Data/*"}).exitCode, 0);
    const Parsed p = parse(readFile(dir.filePath("z.bkv")));
    QCOMPARE(p.entries.size(), 2);
    // A negative size marks a block stored raw. The 20000 bytes of a.dbf fill one block of 16384,
    // and the table data would compress at other levels, so the minus sign shows that the option
    // took effect.
    QCOMPARE(p.entries[0].blocks.first(), -16384);

    // --mode newer leaves a newer file alone; --full-path keeps the folders.
    QVERIFY(writeFile(dir.filePath("Cil/b.dbf"), "mistni", old.addYears(1)));
    QCOMPARE(kvzaloha(dir.path(), {"restore", "z.bkv", "Cil", "--mode", "newer"}).exitCode, 0);
    QCOMPARE(readFile(dir.filePath("Cil/b.dbf")), QByteArray("mistni"));
    QCOMPARE(readFile(dir.filePath("Cil/a.dbf")), tableBytes(20000));
    QCOMPARE(kvzaloha(dir.path(), {"restore", "z.bkv", "Plna", "--full-path"}).exitCode, 0);
    // The leading slash is cut off so that the stored absolute path can be appended below Plna:
    // /tmp/x becomes Plna/tmp/x/data/b.dbf.
    const QString stored = QDir(dir.path()).canonicalPath().toLower().mid(1);
    QCOMPARE(readFile(dir.filePath("Plna/" + stored + "/data/b.dbf")), QByteArray("b"));

    // --incremental: the second run finds nothing changed.
    QCOMPARE(kvzaloha(dir.path(), {"backup", "--incremental", "1.bkv", "Data/*"}).exitCode, 0);
    QCOMPARE(kvzaloha(dir.path(), {"backup", "--incremental", "2.bkv", "Data/*"}).exitCode, 0);
    QCOMPARE(parse(readFile(dir.filePath("1.bkv"))).count, 2);
    QCOMPARE(parse(readFile(dir.filePath("2.bkv"))).count, 0);
}

void TestKvzaloha::restoreRefusesAFolderInUse()
{
    // This test process plays the running program: it holds the lock of the
    // folder with Data, and kvzaloha, a second process, must see it.
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/ucty.dbf"), "ze zalohy"));
    QCOMPARE(kvzaloha(dir.path(), {"backup", "z.bkv", "Data/*"}).exitCode, 0);
    QVERIFY(writeFile(dir.filePath("Data/ucty.dbf"), "rozepsana"));
    const auto before = snapshot(dir.filePath("Data"));
    {
        // The inner scope sets the lifetime of the lock: it is released when zamek is destroyed,
        // which the successful restore after the block relies on.
        ZamekDat zamek(dir.path());
        QString zprava;
        QVERIFY2(zamek.zamkni(&zprava), qPrintable(zprava));
        // Three ways to reach the same locked folder: by name, with a trailing slash and another
        // mode, and through the stored paths. In the last, --yes skips the confirmation, so the
        // refusal can come only from the lock.
        for (const QStringList& args :
             {QStringList{"restore", "z.bkv", "Data"}, QStringList{"restore", "z.bkv", "Data/", "--mode", "newer"},
              QStringList{"restore", "z.bkv", "--stored-paths", "--yes"}}) {
            const Run r = kvzaloha(dir.path(), args);
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(QStringLiteral("Program Kvelbor 2004 už běží nad složkou „%1“")
                                        .arg(QDir::toNativeSeparators(QDir(dir.path()).absolutePath()))),
                     qPrintable(r.err));
            QCOMPARE(snapshot(dir.filePath("Data")), before);
        }
    }
    // The program has ended.
    QCOMPARE(kvzaloha(dir.path(), {"restore", "z.bkv", "Data"}).exitCode, 0);
    QCOMPARE(readFile(dir.filePath("Data/ucty.dbf")), QByteArray("ze zalohy"));
}

void TestKvzaloha::storedPathsOnlyWhenAskedFor()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/Ucty.DBF"), "ze zalohy"));
    QCOMPARE(kvzaloha(dir.path(), {"backup", "z.bkv", "Data/*"}).exitCode, 0);
    QVERIFY(writeFile(dir.filePath("Data/Ucty.DBF"), "rozepsana"));
    const QString target = QDir::toNativeSeparators(QDir(dir.path()).canonicalPath() + "/Data/Ucty.DBF");

    // Listed first; anything but "a" refuses.
    Run r = kvzaloha(dir.path(), {"restore", "z.bkv", "--stored-paths"}, "\n");
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains("Obnova na uložená místa zapíše 1 soubor(ů):\n  " + target + "\n"), qPrintable(r.out));
    QVERIFY(r.err.contains("obnova byla odmítnuta, nic nebylo změněno"));
    QCOMPARE(readFile(dir.filePath("Data/Ucty.DBF")), QByteArray("rozepsana"));

    // Yes: back into the existing Data and Ucty.DBF, though the archive says data\ucty.dbf.
    r = kvzaloha(dir.path(), {"restore", "z.bkv", "--stored-paths"}, "a\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(dir.filePath("Data/Ucty.DBF")), QByteArray("ze zalohy"));
    // On a case-sensitive file system, following the stored lower-case path literally would create
    // a second folder named data beside Data.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Data"});
}

void TestKvzaloha::linksAreReported()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/ucty.dbf"), "u"));
    // The link's target lies outside Data, so the pattern does not pack it on its own and the
    // archive count stays 1.
    QVERIFY(writeFile(dir.filePath("jinde.dbf"), "j"));
    QVERIFY(QFile::link(dir.filePath("jinde.dbf"), dir.filePath("Data/odkaz.dbf")));
    const Run r = kvzaloha(dir.path(), {"backup", "z.bkv", "Data/*"});
    // A skipped link is only a warning: the backup still succeeds.
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(QStringLiteral("„%1“ je odkaz, záloha odkazy nesleduje; vynechán.")
                                .arg(QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath("Data/odkaz.dbf")))),
             qPrintable(r.err));
    QCOMPARE(parse(readFile(dir.filePath("z.bkv"))).count, 1);
}

void TestKvzaloha::failures_data()
{
    // The message column holds a part of standard error, not the whole. Exit code 1 goes with
    // commands that fail at their work and carry a numbered error; 2 goes with a wrong command
    // line, where naming the option or argument is enough.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Czech throughout, with the code, the file and the system's reason.
    QTest::newRow("info of a missing archive")
        << QStringList{"info", "neni.bkv"} << 1
        << "kvzaloha: chyba 3: „neni.bkv“: archiv nelze otevřít (soubor nebo složka neexistuje).";
    QTest::newRow("info of a text file")
        << QStringList{"info", "text.bkv"} << 1
        << "kvzaloha: chyba 5: Soubor „text.bkv“ není záloha programu Kvelbor 2004 nebo je poškozený.";
    // The same file and text as for info, but the number differs: 3 from restore, 5 from info.
    QTest::newRow("restore of a text file")
        << QStringList{"restore", "text.bkv", "Cil"} << 1
        << "kvzaloha: chyba 3: Soubor „text.bkv“ není záloha programu Kvelbor 2004 nebo je poškozený.";
    QTest::newRow("restore of a bad block")
        << QStringList{"restore", "spatny.bkv", "Cil"} << 1
        << "kvzaloha: chyba 6: Soubor „spatny.bkv“ není záloha programu Kvelbor 2004 nebo je poškozený.";
    QTest::newRow("backup into a missing folder")
        << QStringList{"backup", "neni/z.bkv", "Data/*"} << 1
        << "kvzaloha: chyba 4: „neni/z.bkv“: archiv nelze vytvořit (soubor nebo složka neexistuje)";
    QTest::newRow("unknown level") << QStringList{"backup", "z.bkv", "--level", "9", "Data/*"} << 2 << "--level";
    QTest::newRow("negative max size") << QStringList{"backup", "z.bkv", "--max-size", "-1", "Data/*"} << 2
                                       << "--max-size";
    QTest::newRow("unknown mode") << QStringList{"restore", "z.bkv", "Cil", "--mode", "vse"} << 2 << "--mode";
    QTest::newRow("no pattern") << QStringList{"backup", "z.bkv"} << 2 << "PATTERN";
    // An empty DIR, as an unset shell variable would give, must not fall back to the stored
    // places; those need the explicit option.
    QTest::newRow("empty DIR is no way to the stored places")
        << QStringList{"restore", "spatny.bkv", ""} << 2 << "--stored-paths";
    QTest::newRow("stored paths and a DIR")
        << QStringList{"restore", "spatny.bkv", "Cil", "--stored-paths"} << 2 << "--stored-paths";
    QTest::newRow("unknown command") << QStringList{"zaloha"} << 2 << "unknown command";
}

void TestKvzaloha::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/a.dbf"), "a"));
    QVERIFY(writeFile(dir.filePath("text.bkv"), "This is no archive, only some text in a file."));
    // The header and entry are well formed, but the block's contents are no compressed stream, so
    // the restore gets past the opening and fails at the data.
    QVERIFY(writeFile(dir.filePath("spatny.bkv"),
                      Builder().header("x", 3, 1).entry("c:\\a.dbf", 0).marker().str("no stream").end().end().bytes));
    // It has the name that c:\a.dbf would get in Cil, so a failed restore that wrote anything
    // there would change it. The check at the end runs for every row, including those that never
    // restore.
    QVERIFY(writeFile(dir.filePath("Cil/a.dbf"), "mistni"));
    const Run r = kvzaloha(dir.path(), args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(readFile(dir.filePath("Cil/a.dbf")), QByteArray("mistni"));
}

// The tests need an event-capable application object for QProcess but no display, so the main
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestKvzaloha)
#include "TestKvzaloha.moc"
