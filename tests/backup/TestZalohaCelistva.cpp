// A backup is whole or absent: an archive that does not complete leaves no
// file behind, and an archive of the same name from before stays as it was.

#include <QTemporaryDir>
#include <QTest>

#include "ArchivniAtribut.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

class TestZalohaCelistva : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void failedBackupLeavesTheOldArchive_data();
    void failedBackupLeavesTheOldArchive();
    void fileChangedWhilePackedStaysFlagged();
    void completeBackupReplacesTheOldArchive_data();
    void completeBackupReplacesTheOldArchive();

private:
    QTemporaryDir* m_dir = nullptr;
    QString path(const QString& rel) const { return m_dir->filePath(rel); }
};

void TestZalohaCelistva::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFile(path("Data/a.dbf"), tableBytes(200000)));
    QVERIFY(writeFile(path("Data/n.bin"), randomBytes(100000, 8)));
    // The archive of last week, in three volumes.
    const QDateTime lastWeek = QDateTime::currentDateTime().addDays(-7);
    QVERIFY(writeFile(path("Zaloha/z.bkv"), "stary prvni svazek", lastWeek));
    QVERIFY(writeFile(path("Zaloha/z.002"), "stary druhy svazek", lastWeek));
    QVERIFY(writeFile(path("Zaloha/z.003"), "stary treti svazek", lastWeek));
}

void TestZalohaCelistva::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestZalohaCelistva::failedBackupLeavesTheOldArchive_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("error");
    for (int threads : {0, 2}) {
        QTest::addRow("%d workers, disk 2 refused", threads) << threads << "refuse 2" << 0;
        QTest::addRow("%d workers, disk 3 refused", threads) << threads << "refuse 3" << 0;
        QTest::addRow("%d workers, unreadable source after two volumes", threads) << threads << "source" << 1;
        QTest::addRow("%d workers, stopped", threads) << threads << "stop" << 0;
    }
}

void TestZalohaCelistva::failedBackupLeavesTheOldArchive()
{
    QFETCH(int, threads);
    QFETCH(QString, failure);
    QFETCH(int, error);
    const auto before = snapshot(path("Zaloha"));

    TBackupFile b;
    b.setThreads(threads);
    b.setCompressionLevel(clFastest);
    b.setSetArchiveFlag(true);
    b.setMaxSize(16484 + 30000);
    int disks = 0;
    b.OnNeedDisk = [&](TBackupFile*, quint16 disk, bool& cont) {
        ++disks;
        cont = !failure.startsWith("refuse") || disk != failure.right(1).toInt();
    };
    int reports = 0;
    b.OnProgress = [&](TBackupFile*, const QString&, int, bool& cont) {
        if (failure == "stop" && ++reports == 9)
            cont = false;
    };
    // The kernel refuses reads of unmapped memory: a source that opens and then fails, even for root.
    QStringList patterns{path("Data/*")};
    if (failure == "source")
        patterns << "/proc/self/mem";
    QVERIFY(!b.Backup(patterns, path("Zaloha/z.bkv")));
    QCOMPARE(b.lastError(), error);
    if (failure == "source") {
        QVERIFY(disks >= 1);
        QCOMPARE(b.errorMessage(),
                 QStringLiteral("„/proc/self/mem“: soubor nelze číst (chyba čtení nebo zápisu na disku)."));
    }
    QCOMPARE(snapshot(path("Zaloha")), before); // no new volume, no temporary file, the old ones as they were
    // Packed whole or not, no file is in an archive now: all stay flagged for the next backup.
    QVERIFY(ArchivniAtribut::isSet(path("Data/a.dbf")));
    QVERIFY(ArchivniAtribut::isSet(path("Data/n.bin")));
}

void TestZalohaCelistva::fileChangedWhilePackedStaysFlagged()
{
    TBackupFile b;
    b.setSetArchiveFlag(true);
    bool changed = false;
    b.OnProgress = [&](TBackupFile*, const QString& file, int, bool&) {
        if (!changed && file.endsWith("a.dbf")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            f.write("zaznam pridany behem zalohy");
            changed = true;
        }
    };
    QVERIFY(b.Backup({path("Data/*")}, path("Zaloha/z.bkv")));
    QVERIFY(changed);
    QVERIFY(ArchivniAtribut::isSet(path("Data/a.dbf"))); // its newest state is in no archive
    QVERIFY(!ArchivniAtribut::isSet(path("Data/n.bin")));
}

void TestZalohaCelistva::completeBackupReplacesTheOldArchive_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 0;
    QTest::newRow("two workers") << 2;
}

void TestZalohaCelistva::completeBackupReplacesTheOldArchive()
{
    QFETCH(int, threads);
    TBackupFile b;
    b.setThreads(threads);
    b.setMaxSize(16484 + 100000);
    b.OnNeedDisk = [](TBackupFile*, quint16, bool& cont) { cont = true; };
    QVERIFY(b.Backup({path("Data/*")}, path("Zaloha/z.bkv")));
    const Parsed first = parse(readFile(path("Zaloha/z.bkv")));
    const Parsed second = parse(readFile(path("Zaloha/z.002")), true);
    QVERIFY(first.ok && second.ok);
    QCOMPARE(first.entries.last().name, QByteArray("NEXT:DISK002"));
    QVERIFY(second.endMark); // two volumes: the old third one is no part of it
    QCOMPARE(QDir(path("Zaloha")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"z.002", "z.003", "z.bkv"})); // nothing temporary left

    QVERIFY(b.Restore(path("Zaloha/z.bkv"), path("Cil")));
    QCOMPARE(readFile(path("Cil/a.dbf")), tableBytes(200000));
    QCOMPARE(readFile(path("Cil/n.bin")), randomBytes(100000, 8));
}

QTEST_GUILESS_MAIN(TestZalohaCelistva)
#include "TestZalohaCelistva.moc"
