// Worker threads change nothing a caller can see: the archive bytes, the
// volumes, the events and their order, a stop, and the restored files are those
// of the one-thread path.

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

#include "BlockWorkers.h"
#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

namespace {

// What one run showed to its caller.
struct Trace
{
    bool ok = false;
    int error = 0;
    QStringList events; // progress, disk requests, restore events, in order
    QList<QByteArray> volumes;
};

} // namespace

class TestZalohaVlakna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameArchive_data();
    void sameArchive();
    void sameRestore_data();
    void sameRestore();
    void stopSeesTheSame_data();
    void stopSeesTheSame();

private:
    QTemporaryDir m_dir;
    QString path(const QString& rel) const { return m_dir.filePath(rel); }
    Trace backup(int threads, TCompressionLevel level, qint32 maxSize, const QString& archive);
    Trace restore(int threads, const QString& archive, const QString& target);
};

void TestZalohaVlakna::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every third block a worker takes is slow, so with two or more workers
    // later blocks are done before earlier ones in every run: blocks written
    // in the order they are done, not read, would change the bytes.
    BlockWorkers::predBlokem = [] {
        static std::atomic<int> pocet{0};
        if (pocet.fetch_add(1) % 3 == 0)
            QThread::msleep(3);
    };
    // Tables, noise that goes raw, empty and tiny files, a file of whole blocks, a file of one byte more.
    const QDateTime when(QDate(2004, 5, 1), QTime(9, 0), Qt::LocalTime);
    QVERIFY(writeFile(path("Data/ucty.dbf"), tableBytes(300000), when));
    QVERIFY(writeFile(path("Data/priloha.bin"), randomBytes(200000, 3), when));
    QVERIFY(writeFile(path("Data/prazdny.dbf"), {}, when));
    QVERIFY(writeFile(path("Data/maly.dbf"), "m", when));
    QVERIFY(writeFile(path("Data/bloky.dbf"), tableBytes(4 * 16384), when));
    QVERIFY(writeFile(path("Data/bloky1.dbf"), randomBytes(4 * 16384 + 1, 4), when));
    QVERIFY(writeFile(path("Data/sub/rodina.dbf"), tableBytes(50000), when));
}

Trace TestZalohaVlakna::backup(int threads, TCompressionLevel level, qint32 maxSize, const QString& archive)
{
    Trace t;
    // Volumes of an earlier, longer archive of the name would be read as this one's.
    QFile::remove(archive);
    for (int v = 2; QFile::exists(TBackupFile::volumeName(archive, v)); ++v)
        QFile::remove(TBackupFile::volumeName(archive, v));
    TBackupFile b;
    b.setThreads(threads);
    b.setCompressionLevel(level);
    b.setMaxSize(maxSize);
    // Without the file ID list: it is packed from a temporary file made now,
    // whose stored time differs between two runs across a two-second step.
    b.setSaveFileID(false);
    b.setBackupTitle(QStringLiteral("Vlákna"));
    b.OnProgress = [&](TBackupFile*, const QString& file, int percent, bool&) {
        // The file ID list is read from a temporary file of its own name each time.
        const QString name = QFileInfo(file).fileName();
        t.events << QStringLiteral("%1 %2").arg(name.startsWith("FID") ? "FID" : name).arg(percent);
    };
    b.OnNeedDisk = [&](TBackupFile*, quint16 disk, bool& cont) {
        t.events << QStringLiteral("disk %1").arg(disk);
        cont = true;
    };
    t.ok = b.Backup({path("Data/* /s")}, archive);
    t.error = b.lastError();
    t.volumes << readFile(archive);
    for (int v = 2; QFile::exists(TBackupFile::volumeName(archive, v)); ++v)
        t.volumes << readFile(TBackupFile::volumeName(archive, v));
    return t;
}

void TestZalohaVlakna::sameArchive_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<qint32>("maxSize");
    const struct
    {
        const char* name;
        TCompressionLevel level;
    } levels[] = {{"clFastest", clFastest}, {"clNone", clNone}, {"clDefault", clDefault}, {"clMax", clMax}};
    for (const auto& l : levels) {
        QTest::addRow("%s, one volume", l.name) << int(l.level) << qint32(0);
        QTest::addRow("%s, volumes", l.name) << int(l.level) << qint32(16484 + 60000);
    }
}

void TestZalohaVlakna::sameArchive()
{
    QFETCH(int, level);
    QFETCH(qint32, maxSize);
    const Trace one = backup(0, TCompressionLevel(level), maxSize, path("jedno.bkv"));
    QVERIFY(one.ok);
    QCOMPARE(one.volumes.size() > 1, maxSize > 0);
    for (int threads : {1, 2, 5}) {
        const Trace more = backup(threads, TCompressionLevel(level), maxSize, path("vice.bkv"));
        QVERIFY(more.ok);
        QCOMPARE(more.volumes.size(), one.volumes.size());
        for (qsizetype v = 0; v < one.volumes.size(); ++v)
            QVERIFY2(more.volumes[v] == one.volumes[v],
                     qPrintable(QStringLiteral("volume %1, %2 workers").arg(v + 1).arg(threads)));
        QCOMPARE(more.events, one.events);
    }
}

Trace TestZalohaVlakna::restore(int threads, const QString& archive, const QString& target)
{
    Trace t;
    TBackupFile b;
    b.setThreads(threads);
    b.setRestoreFullPath(true);
    b.OnProgress = [&](TBackupFile*, const QString& file, int percent, bool&) {
        t.events << QStringLiteral("%1 %2").arg(QFileInfo(file).fileName()).arg(percent);
    };
    b.OnNeedDisk = [&](TBackupFile*, quint16 disk, bool& cont) {
        t.events << QStringLiteral("disk %1").arg(disk);
        cont = true;
    };
    b.OnRestoreFile = [&](TBackupFile*, QString& file, int, bool&) {
        t.events << "offered " + QFileInfo(file).fileName();
    };
    b.OnFileRestored = [&](TBackupFile*, QString& file, QFile& stream) {
        t.events << QStringLiteral("restored %1 %2").arg(QFileInfo(file).fileName()).arg(stream.size());
    };
    t.ok = b.Restore(archive, target);
    t.error = b.lastError();
    return t;
}

void TestZalohaVlakna::sameRestore_data()
{
    QTest::addColumn<qint32>("maxSize");
    QTest::newRow("one volume") << qint32(0);
    QTest::newRow("volumes") << qint32(16484 + 60000);
}

void TestZalohaVlakna::sameRestore()
{
    QFETCH(qint32, maxSize);
    QVERIFY(backup(0, clFastest, maxSize, path("obnova.bkv")).ok);
    const Trace one = restore(0, path("obnova.bkv"), path("Jedno"));
    QVERIFY(one.ok);
    const auto expected = snapshot(path("Jedno"));
    QVERIFY(expected.size() > 7);
    for (int threads : {1, 2, 5}) {
        const QString target = path(QStringLiteral("Vice%1").arg(threads));
        const Trace more = restore(threads, path("obnova.bkv"), target);
        QVERIFY(more.ok);
        QCOMPARE(more.events, one.events);
        QCOMPARE(snapshot(target), expected);
    }
}

void TestZalohaVlakna::stopSeesTheSame_data()
{
    QTest::addColumn<int>("stopAt"); // the progress report that answers stop
    QTest::newRow("after the first block") << 2;
    QTest::newRow("in the middle of a file") << 7;
    QTest::newRow("late") << 30;
}

void TestZalohaVlakna::stopSeesTheSame()
{
    QFETCH(int, stopAt);
    QByteArray oneStream;
    QStringList oneEvents;
    for (int threads : {0, 2, 5}) {
        TBackupFile b;
        b.setThreads(threads);
        b.setCompressionLevel(clFastest);
        QStringList events;
        b.OnProgress = [&](TBackupFile*, const QString& file, int percent, bool& cont) {
            events << QStringLiteral("%1 %2").arg(QFileInfo(file).fileName()).arg(percent);
            if (events.size() == stopAt)
                cont = false;
        };
        QBuffer out;
        b.setStream(&out);
        QVERIFY(!b.Backup({path("Data/*")}, ":STREAM"));
        QCOMPARE(b.lastError(), 0);
        if (threads == 0) {
            oneStream = out.data();
            oneEvents = events;
            QCOMPARE(events.size(), stopAt + 1); // and the closing 100
            continue;
        }
        QCOMPARE(events, oneEvents);
        QVERIFY2(out.data() == oneStream, qPrintable(QStringLiteral("%1 workers").arg(threads)));

        // A stopped restore changes nothing, with workers too.
        QVERIFY(backup(0, clFastest, 0, path("stop.bkv")).ok);
        TBackupFile r;
        r.setThreads(threads);
        int reports = 0;
        r.OnProgress = [&](TBackupFile*, const QString&, int, bool& cont) { cont = ++reports < stopAt; };
        QVERIFY(writeFile(path("StopCil/ucty.dbf"), "mistni"));
        const auto before = snapshot(path("StopCil"));
        QVERIFY(!r.Restore(path("stop.bkv"), path("StopCil")));
        QCOMPARE(r.lastError(), 0);
        QCOMPARE(snapshot(path("StopCil")), before);
    }
}

QTEST_GUILESS_MAIN(TestZalohaVlakna)
#include "TestZalohaVlakna.moc"
