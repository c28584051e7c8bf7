// Restoring archives: targets, modes, events, volumes, all-or-nothing.

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "Cp1250.h"
#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

namespace {

// Noon on an even second. Packed dates move in steps of two seconds, so this value comes back from
// pack and unpack unchanged and can be compared with a restored file's date directly.
const QDateTime kStored(QDate(2004, 6, 1), QTime(12, 0, 0), Qt::LocalTime);

// Searches the paths of a snapshot, not the contents, for the name parts that mark temporary
// files. A match anywhere in a path counts, so a file below such a folder is found too.
bool hasTemporaryFiles(const QMap<QString, QString>& snap)
{
    for (auto it = snap.cbegin(); it != snap.cend(); ++it)
        if (it.key().contains(QLatin1String(".kvobnova-")) || it.key().contains(QLatin1String(".kvpuvodni-")))
            return true;
    return false;
}

} // namespace

// The tests build a small tree in a temporary folder, pack it with Backup or compose the archive
// bytes with Builder, then restore and compare names, contents and dates. Where a restore is
// refused, stopped or fails on the way, a snapshot of the target taken before must equal the one
// taken after. Qt Test calls the slots ending in _data ahead of init, when m_dir is still null, so
// their rows hold relative names and the test bodies add path().
class TestZalohaObnova : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundTrip();
    void targetPath_data();
    void targetPath();
    void windowsAndLinuxNames_data();
    void windowsAndLinuxNames();
    void nameInAnotherCaseReplacesTheExistingFile();
    void backToStoredPlaces();
    void modes_data();
    void modes();
    void sameTargetTwiceInOneArchive();
    void events();
    void volumesAskForDisks();
    void refusedDiskChangesNothing();
    void stopChangesNothing();
    void failedMoveIntoPlacePutsEverythingBack();
    void directoryInTheWay();
    void missingArchive();
    void replacedFileKeepsItsRights();

private:
    // Owned by the fixture: init makes it and cleanup deletes it around each test function and
    // each data row, so no row sees the files of another.
    QTemporaryDir* m_dir = nullptr;
    // Needs m_dir, so it may be called from a test body but not from a _data slot.
    QString path(const QString& rel) const { return m_dir->filePath(rel); }
    // Uses one fixed file name, so a test has one composed archive at a time; a second call would
    // take the place of the first.
    QString archiveOf(const QByteArray& bytes)
    {
        const QString name = path("ruzne.bkv");
        writeFile(name, bytes);
        return name;
    }
};

void TestZalohaObnova::init()
{
    m_dir = new QTemporaryDir;
    // A failure here makes Qt Test skip the test function, so no test runs without a usable
    // folder.
    QVERIFY(m_dir->isValid());
}

void TestZalohaObnova::cleanup()
{
    // Deleting the QTemporaryDir also removes the tree on disk. Qt Test calls cleanup after a
    // failed test too, which a delete at the end of the test body would miss, because QVERIFY
    // returns early.
    delete m_dir;
    m_dir = nullptr;
}

void TestZalohaObnova::roundTrip()
{
    // Sizes around the block limit of 16384: no data at all, a table of several blocks, noise
    // ending in a partial block, and exactly two full blocks with nothing left over. One name has
    // capitals and letters outside ASCII.
    const QMap<QString, QByteArray> files = {
        {"prazdny.dbf", {}},
        {"Účty.DBF", tableBytes(100000)},
        {"nahodna.bin", randomBytes(40000, 11)},
        {"presne.bin", randomBytes(2 * 16384, 12)},
    };
    QDateTime when = kStored;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QVERIFY(writeFile(path("Data/" + it.key()), it.value(), when));
        // An hour and one second gives each file its own date and makes some seconds odd:
        // 12:00:00, 13:00:01, 14:00:02, 15:00:03.
        when = when.addSecs(3601);
    }
    TBackupFile b;
    // Adds the FILE:LIST entry to the archive. Both counts below must still be 4, so the list is
    // not counted as a file.
    b.setSaveFileID(true);
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    QVERIFY(b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(b.restoredCount(), 4);
    QCOMPARE(b.FileCount(), 4);

    const QMap<QString, QString> snap = snapshot(path("Cil"));
    QCOMPARE(snap.size(), 4); // no FILE:LIST, no temporary files
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Names are stored in lower case, so Účty.DBF comes back as účty.dbf in a folder where no
        // such file exists yet.
        const QString target = path("Cil/" + it.key().toLower());
        QCOMPARE(readFile(target), it.value());
        const QDateTime original = QFileInfo(path("Data/" + it.key())).lastModified();
        // The expected date goes through the packed form as well: an odd second such as 13:00:01
        // has no exact packed value, so comparing with the original date would fail.
        QCOMPARE(QFileInfo(target).lastModified(), DosDatum::unpack(DosDatum::pack(original)));
    }
}

void TestZalohaObnova::targetPath_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<QString>("expected"); // below the folder, or absolute; empty: refused

    // This row and the next show that both the backslash and the slash separate folders, whichever
    // system the archive is read on.
    QTest::newRow("file part") << QByteArray("c:\\kv\\data\\ucty.dbf") << true << false << "ucty.dbf";
    QTest::newRow("file part after /") << QByteArray("/home/u/data/ucty.dbf") << true << false << "ucty.dbf";
    QTest::newRow("full path without drive")
        << QByteArray("c:\\kv\\data\\ucty.dbf") << true << true << "kv/data/ucty.dbf";
    QTest::newRow("full path without /") << QByteArray("/home/u/ucty.dbf") << true << true << "home/u/ucty.dbf";
    // In code page 1250 the bytes FA and E8 are ú and č. Taken as UTF-8 they would not be valid
    // text.
    QTest::newRow("cp1250 name") << QByteArray("c:\\\xFA\xE8ty.dbf") << true << false << QStringLiteral("účty.dbf");
    // With full paths the stored folders become part of the target, so a .. among them could lead
    // out of the chosen folder. The whole name is refused, not shortened.
    QTest::newRow(".. in full path") << QByteArray("c:\\..\\..\\etc\\passwd") << true << true << "";
    QTest::newRow(".. as file part") << QByteArray("c:\\data\\..") << true << false << "";
    QTest::newRow("no file part") << QByteArray("c:\\data\\") << true << false << "";
    // The length 7 is needed: without it QByteArray would stop at the NUL and the row would test
    // the plain name c:\a.
    QTest::newRow("NUL in name") << QByteArray("c:\\a\0..", 7) << true << false << "";
    QTest::newRow("stored place") << QByteArray("/var/tmp/x/ucty.dbf") << false << false << "/var/tmp/x/ucty.dbf";
    QTest::newRow("stored place with ..") << QByteArray("/var/tmp/../../etc/x") << false << false << "";
    // Without a folder the stored name itself must be a place on this system, and a path with a
    // drive letter is none.
    QTest::newRow("Windows place has none here") << QByteArray("c:\\kv\\ucty.dbf") << false << false << "";
}

void TestZalohaObnova::targetPath()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, withFolder);
    QFETCH(bool, fullPath);
    QFETCH(QString, expected);
    // A null folder asks for the stored place instead of a chosen folder.
    const QString folder = withFolder ? path("Cil") : QString();
    const QString got = TBackupFile::targetPath(stored, folder, fullPath);
    // A refusal is reported as an empty string, so an empty expectation must not be joined to the
    // folder: that would give the path of Cil itself.
    if (expected.isEmpty())
        QCOMPARE(got, QString());
    else
        QCOMPARE(got, withFolder ? path("Cil/" + expected) : expected);
}

void TestZalohaObnova::windowsAndLinuxNames_data()
{
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("into the folder") << false << QStringList{"ucty.dbf", "x.dbf", "y.dbf"};
    // The order is that of the sorted snapshot keys: home before kvelbor, and sub/x.dbf before
    // ucty.dbf.
    QTest::newRow("full path") << true
                               << QStringList{"home/u/data/y.dbf", "kvelbor/data/sub/x.dbf", "kvelbor/data/ucty.dbf"};
}

void TestZalohaObnova::windowsAndLinuxNames()
{
    QFETCH(bool, fullPath);
    QFETCH(QStringList, expected);
    // Composed by hand because one archive has to hold names with drive letters and names with
    // slashes side by side.
    const QString archive = archiveOf(Builder()
                                          .header("Z jineho pocitace", 9, 3)
                                          .file("c:\\kvelbor\\data\\ucty.dbf", DosDatum::pack(kStored), "ucty")
                                          .file("c:\\kvelbor\\data\\sub\\x.dbf", DosDatum::pack(kStored), "x")
                                          .file("/home/u/data/y.dbf", DosDatum::pack(kStored), "y")
                                          .end()
                                          .bytes);
    TBackupFile b;
    b.setRestoreFullPath(fullPath);
    QVERIFY(b.Restore(archive, path("Cil")));
    QStringList files;
    const QMap<QString, QString> snap = snapshot(path("Cil"));
    // Full paths also create folders, which the snapshot lists with the value <dir>; the expected
    // lists name files alone.
    for (auto it = snap.cbegin(); it != snap.cend(); ++it)
        if (it.value() != QLatin1String("<dir>"))
            files << it.key();
    QCOMPARE(files, expected);
    // Checks that names and contents were not mixed up. The last expected name is y.dbf without
    // full paths and ucty.dbf with them, hence the two contents.
    QCOMPARE(readFile(path("Cil/" + expected.last())), QByteArray(fullPath ? "ucty" : "y"));
}

void TestZalohaObnova::nameInAnotherCaseReplacesTheExistingFile()
{
    // The name on disk has a capital and the archived one does not. On a file system that tells
    // case apart, a plain open of rodina.dbf would leave two files.
    QVERIFY(writeFile(path("Data/Rodina.dbf"), "stara"));
    const QString archive = archiveOf(
        Builder().header("", 4, 1).file("c:\\kv\\data\\rodina.dbf", DosDatum::pack(kStored), "nova").end().bytes);
    TBackupFile b;
    QVERIFY(b.Restore(archive, path("Data")));
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would fail
    // this check too.
    QCOMPARE(QDir(path("Data")).entryList(QDir::Files | QDir::Hidden), QStringList{"Rodina.dbf"});
    QCOMPARE(readFile(path("Data/Rodina.dbf")), QByteArray("nova"));
}

void TestZalohaObnova::backToStoredPlaces()
{
    // The stored names are lower case; the folders here are not (QTemporaryDir
    // names them after the test), so the way back has to find them by case.
    QVERIFY(writeFile(path("Data/Ucty.DBF"), "puvodni"));
    QVERIFY(writeFile(path("Data/Sub/b.dbf"), "b"));
    TBackupFile b;
    // The /s switch takes in subfolders; without it Sub/b.dbf would not be in the archive.
    QVERIFY(b.Backup({path("Data/* /s")}, path("z.bkv")));
    QVERIFY(writeFile(path("Data/Ucty.DBF"), "zmenena"));
    // One file is changed and the other removed, so the restore has to replace an existing file
    // and also create one inside a folder found by case.
    QVERIFY(QFile::remove(path("Data/Sub/b.dbf")));
    QVERIFY(b.Restore(path("z.bkv"), QString()));
    QCOMPARE(readFile(path("Data/Ucty.DBF")), QByteArray("puvodni"));
    QCOMPARE(readFile(path("Data/Sub/b.dbf")), QByteArray("b"));
    // The exact list shows that no lower-case twin, sub or ucty.dbf, was made beside the
    // originals.
    QCOMPARE(QDir(path("Data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"Sub", "Ucty.DBF"}));
}

// Crosses five modes with four states of the target, twenty rows in all. Equal dates count as not
// newer: rmNewer and rmExistingNewer leave such a file alone.
void TestZalohaObnova::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("state"); // of the target before the restore
    QTest::addColumn<bool>("restored");

    // The four flags stand in the order of the states added in the loop below, so a new state
    // needs a flag and an addRow.
    const struct
    {
        const char* name;
        TRestoreMode mode;
        bool missing, older, same, newer;
    } rows[] = {
        {"rmAll", rmAll, true, true, true, true},
        {"rmNoOverwrite", rmNoOverwrite, true, false, false, false},
        {"rmNewer", rmNewer, true, true, false, false},
        {"rmExisting", rmExisting, false, true, true, true},
        {"rmExistingNewer", rmExistingNewer, false, true, false, false},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s, missing", r.name) << int(r.mode) << "missing" << r.missing;
        QTest::addRow("%s, older", r.name) << int(r.mode) << "older" << r.older;
        QTest::addRow("%s, same date", r.name) << int(r.mode) << "same" << r.same;
        QTest::addRow("%s, newer", r.name) << int(r.mode) << "newer" << r.newer;
    }
}

void TestZalohaObnova::modes()
{
    QFETCH(int, mode);
    QFETCH(QString, state);
    QFETCH(bool, restored);
    // 50000 bytes make four blocks, three of 16384 and one of 848, so skipping the file means
    // stepping over several blocks.
    QVERIFY(writeFile(path("Data/a.dbf"), tableBytes(50000), kStored));
    // A second file after a.dbf: if the skipped blocks were not stepped over exactly, reading
    // would go on at the wrong place and Restore would fail.
    QVERIFY(writeFile(path("Data/jiny.dbf"), "jiny", kStored));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));

    // Two seconds is the smallest difference the packed date can show, so the newer state tests
    // the limit of the comparison.
    const QDateTime targetDate = state == "older"   ? kStored.addYears(-1)
                                 : state == "newer" ? kStored.addSecs(2)
                                                    : kStored;
    if (state != "missing")
        QVERIFY(writeFile(path("Cil/a.dbf"), "mistni", targetDate));
    QStringList written;
    b.OnFileRestored = [&](TBackupFile*, QString& name, QFile&) { written << QFileInfo(name).fileName(); };
    b.setRestoreMode(TRestoreMode(mode));
    QVERIFY(b.Restore(path("z.bkv"), path("Cil")));
    if (restored) {
        QCOMPARE(readFile(path("Cil/a.dbf")), tableBytes(50000));
        QVERIFY(written.contains("a.dbf"));
    } else {
        // For a missing target this means that the modes for existing files must not create it;
        // otherwise the local file must still be there.
        QCOMPARE(QFile::exists(path("Cil/a.dbf")), state != "missing");
        if (state != "missing") {
            QCOMPARE(readFile(path("Cil/a.dbf")), QByteArray("mistni"));
            // The date matters as well as the contents: a file left alone must not have been
            // touched.
            QCOMPARE(QFileInfo(path("Cil/a.dbf")).lastModified(), targetDate);
        }
        QVERIFY(!written.contains("a.dbf")); // its blocks were stepped over
    }
    QVERIFY(!hasTemporaryFiles(snapshot(path("Cil"))));
}

void TestZalohaObnova::sameTargetTwiceInOneArchive()
{
    // The folders differ but the file part is the same, and without full paths both entries lead
    // to Cil/x.dbf.
    const QString archive = archiveOf(Builder()
                                          .header("", 6, 2)
                                          .file("c:\\a\\x.dbf", DosDatum::pack(kStored), "prvni")
                                          .file("c:\\b\\x.dbf", DosDatum::pack(kStored), "druhy")
                                          .end()
                                          .bytes);
    TBackupFile b;
    QVERIFY(b.Restore(archive, path("Cil")));
    QCOMPARE(readFile(path("Cil/x.dbf")), QByteArray("druhy")); // the later entry wins, as in place
    // Both entries count as restored, although one file remains.
    QCOMPARE(b.restoredCount(), 2);
    QCOMPARE(snapshot(path("Cil")).size(), 1);

    // The first one counts as present for the second, though it is not moved in yet.
    b.setRestoreMode(rmNoOverwrite);
    QVERIFY(b.Restore(archive, path("Cil2")));
    QCOMPARE(readFile(path("Cil2/x.dbf")), QByteArray("prvni"));
    QCOMPARE(b.restoredCount(), 1);
}

void TestZalohaObnova::events()
{
    QVERIFY(writeFile(path("Data/a.dbf"), tableBytes(30000), kStored));
    QVERIFY(writeFile(path("Data/b.dbf"), "b", kStored));
    QVERIFY(writeFile(path("Data/c.dbf"), "c", kStored));
    TBackupFile b;
    b.setSaveFileID(true);
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));

    QStringList offered;
    // Runs once for each offered file before its data is unpacked. It may turn the file down or
    // change the target name. A failed QCOMPARE in here leaves just the lambda, but the test is
    // still marked as failed.
    b.OnRestoreFile = [&](TBackupFile* sender, QString& name, int fa, bool& doRestore) {
        QCOMPARE(sender, &b);
        QCOMPARE(fa, DosDatum::pack(kStored));
        QVERIFY(doRestore);
        offered << QFileInfo(name).fileName();
        if (name.endsWith("b.dbf"))
            doRestore = false;
        // The new place lies outside Cil in a folder that does not exist, so the restore has to
        // create it.
        if (name.endsWith("c.dbf"))
            name = path("Jinam/c-prejmenovany.dbf");
    };
    QStringList restored;
    // Runs when a file's data is complete but before the moves into place, which wait until the
    // whole archive has been read. Here name is the final target, and the stream is the temporary
    // file.
    b.OnFileRestored = [&](TBackupFile*, QString& name, QFile& stream) {
        QVERIFY(stream.isOpen());
        QVERIFY(stream.fileName() != name);                          // still under its temporary name
        QVERIFY(!QFile::exists(name));                               // nothing in place before the end
        QCOMPARE(stream.size(), name.endsWith("a.dbf") ? 30000 : 1); // all data written
        restored << name;
    };
    QVERIFY(b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(offered, (QStringList{"a.dbf", "b.dbf", "c.dbf"})); // never FILE:LIST
    QCOMPARE(restored, (QStringList{path("Cil/a.dbf"), path("Jinam/c-prejmenovany.dbf")}));
    QCOMPARE(readFile(path("Cil/a.dbf")), tableBytes(30000));
    QVERIFY(!QFile::exists(path("Cil/b.dbf")));
    QCOMPARE(readFile(path("Jinam/c-prejmenovany.dbf")), QByteArray("c"));
}

void TestZalohaObnova::volumesAskForDisks()
{
    // Noise does not shrink when packed. 3 MiB is 3145728 bytes, and two volumes of 1400000 hold
    // 2800000, so a third is needed.
    const QByteArray noise = randomBytes(3 * 1024 * 1024, 42);
    QVERIFY(writeFile(path("Data/velka.dat"), noise, kStored));
    QVERIFY(writeFile(path("Data/mala.dat"), "mala", kStored));
    TBackupFile b;
    b.setMaxSize(1400000);
    b.OnNeedDisk = [](TBackupFile*, quint16, bool& cont) { cont = true; };
    QVERIFY(b.Backup({path("Data/*")}, path("A/zaloha.bkv")) == false); // folder A missing: error 4
    QDir().mkpath(path("A"));
    QVERIFY(b.Backup({path("Data/*")}, path("A/zaloha.bkv")));
    QVERIFY(QFile::exists(path("A/zaloha.003")));

    // Disk 2 is not in the drive at the first request: the request is repeated.
    QVERIFY(QFile::rename(path("A/zaloha.002"), path("A/schovana")));
    QList<int> disks;
    // The rename happens within the second request for disk 2, so that one succeeds. This gives
    // the sequence 2, 2, 3.
    b.OnNeedDisk = [&](TBackupFile*, quint16 disk, bool& cont) {
        disks << disk;
        if (disks.size() == 2)
            QFile::rename(path("A/schovana"), path("A/zaloha.002"));
        cont = true;
    };
    int parts = 0;
    // Called for each part of a file that spans volumes, so parts counts more than the number of
    // files.
    b.OnFileRestored = [&](TBackupFile*, QString&, QFile&) { ++parts; };
    QVERIFY(b.Restore(path("A/zaloha.bkv"), path("Cil")));
    QCOMPARE(disks, (QList<int>{2, 2, 3}));
    QCOMPARE(parts, 4); // the big file in three parts, then the small one
    QCOMPARE(readFile(path("Cil/velka.dat")), noise);
    // The date must be that of the original even though the data was written in pieces from
    // several volumes.
    QCOMPARE(QFileInfo(path("Cil/velka.dat")).lastModified(), kStored);
    QCOMPARE(readFile(path("Cil/mala.dat")), QByteArray("mala"));
}

void TestZalohaObnova::refusedDiskChangesNothing()
{
    QVERIFY(writeFile(path("Data/a.dat"), randomBytes(50000, 1)));
    QVERIFY(writeFile(path("Data/b.dat"), randomBytes(50000, 2)));
    TBackupFile b;
    // 46484 bytes is less than either file of 50000 bytes of noise, so the restore needs another
    // disk while a.dat is still incomplete.
    b.setMaxSize(16484 + 30000);
    b.OnNeedDisk = [](TBackupFile*, quint16, bool& cont) { cont = true; };
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    QVERIFY(writeFile(path("Cil/a.dat"), "mistni"));
    const auto before = snapshot(path("Cil"));
    b.OnNeedDisk = [](TBackupFile*, quint16, bool& cont) { cont = false; };
    QVERIFY(!b.Restore(path("z.bkv"), path("Cil")));
    // A refused disk is the caller's decision: Restore returns false, but no error code is set.
    QCOMPARE(b.lastError(), 0);
    QCOMPARE(snapshot(path("Cil")), before);
}

void TestZalohaObnova::stopChangesNothing()
{
    // 20000 bytes give two blocks and 50000 give four, so the third progress report belongs to the
    // first block of b.dbf.
    QVERIFY(writeFile(path("Data/a.dbf"), tableBytes(20000)));
    QVERIFY(writeFile(path("Data/b.dbf"), tableBytes(50000)));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    QVERIFY(writeFile(path("Cil/a.dbf"), "mistni a"));
    QVERIFY(writeFile(path("Cil/b.dbf"), "mistni b"));
    const auto before = snapshot(path("Cil"));
    b.setRestoreFullPath(true); // also makes folders, which must go again
    int blocks = 0;
    b.OnProgress = [&](TBackupFile*, const QString&, int, bool& cont) {
        if (++blocks == 3) // a.dbf done, b.dbf begun
            cont = false;
    };
    QVERIFY(!b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(b.lastError(), 0);
    QCOMPARE(snapshot(path("Cil")), before);

    b.setRestoreFullPath(false);
    // Far below 3, so the callback lets this run finish. The same object must be able to restore
    // again after a stop.
    blocks = -1000;
    QVERIFY(b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(readFile(path("Cil/b.dbf")), tableBytes(50000));
}

void TestZalohaObnova::failedMoveIntoPlacePutsEverythingBack()
{
    QVERIFY(writeFile(path("Data/a.dbf"), "nova a"));
    QVERIFY(writeFile(path("Data/b.dbf"), "nova b"));
    QVERIFY(writeFile(path("Data/c.dbf"), "nova c"));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    // Of the three targets only a.dbf exists beforehand, so undoing has to do two things: bring
    // back the old a.dbf and remove the new b.dbf.
    QVERIFY(writeFile(path("Cil/a.dbf"), "stara a"));
    const auto before = snapshot(path("Cil"));
    // Something puts a folder where c.dbf goes after its data was read: the
    // moves into place fail at c, after a and b were already moved.
    b.OnFileRestored = [&](TBackupFile*, QString& name, QFile&) {
        if (name.endsWith("c.dbf"))
            QDir().mkpath(path("Cil/c.dbf"));
    };
    QList<int> errors;
    b.OnError = [&](TBackupFile*, int error, const QString&) { errors << error; };
    QVERIFY(!b.Restore(path("z.bkv"), path("Cil")));
    // One failure gives one report; putting the files back must not raise further errors.
    QCOMPARE(errors, QList<int>{1});
    // The folder was made by the test's own callback, so it has to go before the snapshots can
    // match.
    QDir().rmdir(path("Cil/c.dbf"));
    QCOMPARE(snapshot(path("Cil")), before);
}

void TestZalohaObnova::directoryInTheWay()
{
    QVERIFY(writeFile(path("Data/a.dbf"), "a"));
    QVERIFY(writeFile(path("Data/b.dbf"), "b"));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    // Unlike the previous test, the folder is in the way from the start. The file a.dbf could be
    // restored without trouble, yet it must not appear either.
    QDir().mkpath(path("Cil/b.dbf"));
    const auto before = snapshot(path("Cil"));
    QVERIFY(!b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(b.lastError(), 1);
    QCOMPARE(snapshot(path("Cil")), before);
}

void TestZalohaObnova::missingArchive()
{
    TBackupFile b;
    bool reported = false;
    // A missing archive is no error: Restore returns false, the callback stays silent and the
    // target folder is not created.
    b.OnError = [&](TBackupFile*, int, const QString&) { reported = true; };
    QVERIFY(!b.Restore(path("neni.bkv"), path("Cil")));
    QVERIFY(!reported);
    QCOMPARE(b.lastError(), 0);
    QVERIFY(!QFile::exists(path("Cil")));
}

void TestZalohaObnova::replacedFileKeepsItsRights()
{
    QVERIFY(writeFile(path("Data/a.dbf"), "nova"));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    QVERIFY(writeFile(path("Cil/a.dbf"), "stara"));
    // Owner may read and write, group may read, others nothing. The mask 0x00FF used below keeps
    // the group and other bits, which leaves ReadGroup, 0x0040. It drops the owner bits and the
    // user bits that Qt adds for the current user.
    const QFileDevice::Permissions rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path("Cil/a.dbf"), rights));
    QVERIFY(b.Restore(path("z.bkv"), path("Cil")));
    QCOMPARE(readFile(path("Cil/a.dbf")), QByteArray("nova"));
    // Group and others as before (a new file would get rights from the umask).
    QCOMPARE(QFile::permissions(path("Cil/a.dbf")) & 0x00FF, QFileDevice::Permissions(QFileDevice::ReadGroup));
}

// Runs the tests with QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZalohaObnova)
#include "TestZalohaObnova.moc"
