// Writing archives: layout, block storage, file lists, volumes, errors.

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "ArchivFormat.h"
#include "ArchivniAtribut.h"
#include "Cp1250.h"
#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

namespace {

// A device that takes only the first `limit` bytes, like a full disk.
class FailingDevice : public QBuffer
{
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // A write that would cross the limit is refused whole, never cut short. With a limit of
        // 20000 and 16400 bytes stored, a write of 4000 bytes stores nothing and returns -1.
        if (size() + len > m_limit)
            return -1;
        return QBuffer::writeData(data, len);
    }

private:
    // Highest size in bytes that the buffer may reach; reaching it exactly is still allowed.
    qint64 m_limit;
};

// Builds a name as the archive holds it. Encoding comes first because the lower-casing works on
// the code page's bytes, not on Unicode text.
QByteArray storedName(const QString& path)
{
    return Cp1250::toLower(Cp1250::encode(path));
}

// Keeps the order of the archive, so comparing the result checks packing order as well as content.
// Internal entries such as NEXT:DISK002 are in the list too.
QList<QByteArray> names(const Parsed& p)
{
    QList<QByteArray> out;
    for (const Entry& e : p.entries)
        out << e.name;
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. A slot
// ending in _data only fills the table for its namesake, which then runs once per row.
class TestZalohaZapis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void dosDatum_data();
    void dosDatum();
    void emptyFileExactBytes();
    void headerNamesDatesAndData();
    void blockStorage_data();
    void blockStorage();
    void streamFillingTheWholeBuffer_data();
    void streamFillingTheWholeBuffer();
    void archiveInsideFolderIsNotPacked();
    void duplicateSpecificationsPackOnce();
    void wildcards_data();
    void wildcards();
    void subfoldersComeFirst();
    void fileIdList();
    void incrementalTakesChangedFilesOnly();
    void progressRoundsHalvesToEven();
    void progressCanStop();
    void threeVolumes();
    void refusedDiskStops();
    void fileEndingAtFullVolumeDoesNotSwitch();
    void errors();
    void defaultHooks();
    void stream();

private:
    // Owned by the class and replaced for each test and each data row, so no row sees the files of
    // another. Deleting it removes the folder with its contents.
    QTemporaryDir* m_dir = nullptr;
    // Only joins the name to the temporary folder; neither the file nor its folders need to exist.
    QString path(const QString& rel) const { return m_dir->filePath(rel); }
};

void TestZalohaZapis::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed test as well, so the folder goes and the shared hooks are
// reset on that path too.
void TestZalohaZapis::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
    // These hooks are static and outlive the test. The lambdas set in defaultHooks() hold
    // references to its local variables, so a hook left in place would be called with dangling
    // references.
    TBackupFile::errorBox = nullptr;
    TBackupFile::diskBox = nullptr;
}

void TestZalohaZapis::texts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Cannot read file";
    QTest::newRow("2") << 2 << "Overwriting file failed";
    QTest::newRow("3") << 3 << "Cannot read archive";
    QTest::newRow("4") << 4 << "Cannot write to archive";
    QTest::newRow("5") << 5 << "Invalid archive type";
    QTest::newRow("6") << 6 << "Compression error";
    QTest::newRow("7") << 7 << "Cannot create temporary file to save the file IDs";
}

void TestZalohaZapis::texts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TBackupFile::errorText(code), text);
    QCOMPARE(TBackupFile::diskRequestText(2), QStringLiteral("Please insert disk 2 and click OK to continue."));
    // The number replaces the extension and is padded to three digits. Only a dot in the file name
    // counts: in the next check the dot of the folder "/a.b" is left alone and ".013" is appended.
    QCOMPARE(TBackupFile::volumeName("/a.b/zaloha.bkv", 2), QStringLiteral("/a.b/zaloha.002"));
    QCOMPARE(TBackupFile::volumeName("/a.b/zaloha", 13), QStringLiteral("/a.b/zaloha.013"));
    TBackupFile b;
    // Setting the version has no effect: Version() still answers 5.10.
    b.setVersion("9.99");
    QCOMPARE(b.Version(), QStringLiteral("5.10"));
}

void TestZalohaZapis::dosDatum_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<quint32>("packed");
    // Packed by hand from the bit layout: (year-1980)<<25 | month<<21 | day<<16 | hour<<11 | minute<<5 | second/2.
    QTest::newRow("1.1.1980 0:00:00") << QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::LocalTime) << 0x00210000u;
    // The seconds field counts in twos, so 30 seconds are stored as 15. The next row's 31 seconds
    // give 31 / 2 = 15 as well, and therefore the same packed value.
    QTest::newRow("15.1.2004 13:45:30") << QDateTime(QDate(2004, 1, 15), QTime(13, 45, 30), Qt::LocalTime)
                                        << ((24u << 25) | (1u << 21) | (15u << 16) | (13u << 11) | (45u << 5) | 15u);
    QTest::newRow("odd seconds round down")
        << QDateTime(QDate(2004, 1, 15), QTime(13, 45, 31), Qt::LocalTime)
        << ((24u << 25) | (1u << 21) | (15u << 16) | (13u << 11) | (45u << 5) | 15u);
    // 2050 - 1980 = 70 needs the seventh bit of the year field, which is bit 31 of the whole
    // value. Years from 2044 on (64 and up) are negative when read as qint32.
    QTest::newRow("2050 sets the sign bit") << QDateTime(QDate(2050, 6, 1), QTime(8, 0), Qt::LocalTime)
                                            << ((70u << 25) | (6u << 21) | (1u << 16) | (8u << 11));
    // Date and time are both replaced: the result is 1.1.1980 0:00:00, the same value as in the
    // first row.
    QTest::newRow("before 1980 clamps") << QDateTime(QDate(1970, 5, 5), QTime(1, 1), Qt::LocalTime) << 0x00210000u;
}

void TestZalohaZapis::dosDatum()
{
    QFETCH(QDateTime, time);
    QFETCH(quint32, packed);
    QCOMPARE(quint32(DosDatum::pack(time)), packed);
    // A clamped date cannot come back, so only years from 1980 on make the round trip. The
    // expected time is rounded down to an even second, as 13:45:31 returns as 13:45:30.
    if (time.date().year() >= 1980)
        QCOMPARE(DosDatum::unpack(qint32(packed)).toSecsSinceEpoch(), time.toSecsSinceEpoch() / 2 * 2);
    QVERIFY(!DosDatum::unpack(0).isValid()); // month 0
    // Year field 63 packs to a positive qint32 and 70 to a negative one. A plain signed comparison
    // would put 2050 before 2043, so earlier() has to order the values as unsigned.
    QVERIFY(DosDatum::earlier(DosDatum::pack(QDateTime(QDate(2043, 1, 1), QTime(0, 0))),
                              DosDatum::pack(QDateTime(QDate(2050, 1, 1), QTime(0, 0)))));
}

void TestZalohaZapis::emptyFileExactBytes()
{
    const QDateTime when(QDate(2004, 3, 1), QTime(10, 20, 30), Qt::LocalTime);
    QVERIFY(writeFile(path("d/prazdny.dbf"), {}, when));
    TBackupFile b;
    b.setBackupTitle(QStringLiteral("Záloha"));
    QVERIFY(b.Backup({path("d/prazdny.dbf")}, path("z.bkv")));
    // An empty file still counts as one file and gets a full entry, but no block stands between
    // its marker and its end. The comparison is byte for byte, so any change to the layout shows
    // here.
    const QByteArray expected = Builder()
                                    .header(Cp1250::encode(QStringLiteral("Záloha")), 0, 1)
                                    .entry(storedName(path("d/prazdny.dbf")), DosDatum::pack(when))
                                    .marker()
                                    .end()
                                    .end()
                                    .bytes;
    QCOMPARE(readFile(path("z.bkv")), expected);
}

void TestZalohaZapis::headerNamesDatesAndData()
{
    const QDateTime when(QDate(2004, 1, 15), QTime(13, 45, 30), Qt::LocalTime);
    const QByteArray table = tableBytes(40000);
    QVERIFY(writeFile(path("Data/Účty.DBF"), table, when));
    QVERIFY(writeFile(path("Data/b.dbf"), "x", when.addDays(1)));
    TBackupFile b;
    b.setBackupTitle(QStringLiteral("Příliš žluťoučký kůň"));
    b.setCompressionLevel(clFastest);
    QVERIFY(b.Backup({path("Data/*")}, path("z.bkv")));
    QCOMPARE(b.lastError(), 0);

    const Parsed p = parse(readFile(path("z.bkv")));
    QVERIFY(p.ok);
    QVERIFY(p.endMark);
    QCOMPARE(p.title, Cp1250::encode(QStringLiteral("Příliš žluťoučký kůň")));
    // The total is the sum of the unpacked sizes, 40000 + 1, not the size of the archive.
    QCOMPARE(p.total, 40001);
    QCOMPARE(p.count, 2);
    QCOMPARE(p.entries.size(), 2);
    // Lower case over the whole code page, the folders included.
    QCOMPARE(p.entries[1].name, Cp1250::encode(path("Data/Účty.DBF").toLower()));
    // Written as raw bytes so that the check does not lean on the Cp1250 helpers: 0xFA is ú and
    // 0xE8 is č. Lower-casing ASCII letters alone would fail here.
    QVERIFY(p.entries[1].name.endsWith("data/\xFA\xE8ty.dbf"));
    // Entries come in name order, not in the order of creation: b.dbf stands before účty.dbf
    // although it was written second.
    QCOMPARE(p.entries[0].name, storedName(path("Data/b.dbf")));
    QCOMPARE(p.entries[1].date, DosDatum::pack(when));
    QCOMPARE(p.entries[0].date, DosDatum::pack(when.addDays(1)));
    QCOMPARE(p.entries[1].data, table);
    QCOMPARE(p.entries[1].blocks.size(), 3); // 16384 + 16384 + 7232
}

void TestZalohaZapis::blockStorage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("signs"); // per block: -1 raw, 0 the raw block's check, +1 zlib stream
    QTest::addColumn<int>("zlibFlags");    // second header byte of the streams

    // One full block of 16384 bytes and a tail of 1000. The fixed seed makes the same bytes on
    // each call, which blockStorage() uses to recognise this row.
    const QByteArray noise = randomBytes(16384 + 1000, 7);
    QTest::newRow("incompressible block raw, short tail still a stream")
        << int(clFastest) << noise << QList<int>{-1, 0, 1} << 0x01;
    // A level-0 stream is longer than its input, so the full block would need 16395 bytes and goes
    // raw. The tail of 100 bytes fits easily and becomes a stream.
    QTest::newRow("clNone: full block raw, tail a level-0 stream")
        << int(clNone) << tableBytes(16384 + 100) << QList<int>{-1, 0, 1} << 0x01;
    QTest::newRow("clFastest") << int(clFastest) << tableBytes(40000) << QList<int>{1, 1, 1} << 0x01;
    // 20000 bytes make two blocks, 16384 + 3616, and both must compress.
    QTest::newRow("clDefault") << int(clDefault) << tableBytes(20000) << QList<int>{1, 1} << 0x9C;
    QTest::newRow("clMax") << int(clMax) << tableBytes(20000) << QList<int>{1, 1} << 0xDA;
}

void TestZalohaZapis::blockStorage()
{
    QFETCH(int, level);
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, signs);
    QFETCH(int, zlibFlags);
    QVERIFY(writeFile(path("f.bin"), data));
    TBackupFile b;
    b.setCompressionLevel(TCompressionLevel(level));
    QVERIFY(b.Backup({path("f.bin")}, path("z.bkv")));
    const QByteArray archive = readFile(path("z.bkv"));
    const Parsed p = parse(archive);
    QVERIFY(p.ok);
    QCOMPARE(p.entries.size(), 1);
    const Entry& e = p.entries[0];
    QCOMPARE(e.data, data);
    // A raw block adds two lengths, its own and that of its check. The noise file has two blocks
    // of data but gives three entries: raw, check, stream.
    QCOMPARE(e.blocks.size(), signs.size());
    for (int i = 0; i < signs.size(); ++i) {
        if (signs[i] == 0) {
            QCOMPARE(e.blocks[i], ArchivFormat::kDelkaKontroly);
            continue;
        }
        // The sign of a length tells how the block is stored: negative for raw bytes, positive for
        // a zlib stream.
        QCOMPARE(e.blocks[i] < 0 ? -1 : 1, signs[i]);
        QVERIFY(qAbs(e.blocks[i]) <= 16384);
        // In these rows only full blocks go raw. Shorter raw blocks do exist;
        // streamFillingTheWholeBuffer() produces one of 16374 bytes.
        if (signs[i] < 0)
            QCOMPARE(e.blocks[i], -16384);
    }
    if (signs.last() > 0 && data.size() % 16384 != 0) {
        // The tail's stream: the last block before the closing 0 and the end mark.
        const qint32 len = e.blocks.last();
        // The 8 bytes skipped are two 4-byte values, the closing 0 of the file and the end mark.
        // This holds because the archive has a single file and no file ID list.
        const QByteArray stream = archive.mid(archive.size() - 8 - len, len);
        QCOMPARE(quint8(stream[0]), quint8(0x78));
        QCOMPARE(quint8(stream[1]), quint8(zlibFlags));
        // Picks the noise row by its content. The tail of 1000 bytes grows in compression and yet
        // stays a stream: what decides is whether the stream fits the buffer, not whether it saves
        // space.
        if (level == clFastest && data == randomBytes(16384 + 1000, 7))
            QVERIFY(len > 1000); // larger than raw, stored as a stream all the same
    }
}

void TestZalohaZapis::streamFillingTheWholeBuffer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blockLen"); // the first BlockLen of the file

    // Noise goes into a stored zlib stream, 11 bytes longer than the input
    // (header, stored block header, Adler-32): 16373 bytes make a stream of
    // exactly 16384, which fits the buffer; one byte more does not.
    for (int level : {int(clFastest), int(clNone), int(clDefault), int(clMax)}) {
        QTest::addRow("level %d: stream of exactly 16384", level) << level << 16373 << 16384;
        QTest::addRow("level %d: one byte more goes raw", level) << level << 16374 << -16374;
    }
}

void TestZalohaZapis::streamFillingTheWholeBuffer()
{
    QFETCH(int, level);
    QFETCH(int, size);
    QFETCH(int, blockLen);
    const QByteArray data = randomBytes(size, 11);
    QVERIFY(writeFile(path("f.bin"), data));
    TBackupFile b;
    b.setCompressionLevel(TCompressionLevel(level));
    QVERIFY(b.Backup({path("f.bin")}, path("z.bkv")));
    const Parsed p = parse(readFile(path("z.bkv")));
    QVERIFY(p.ok);
    QCOMPARE(p.entries.size(), 1);
    // Only the first length matters here, since a raw block is followed by the length of its
    // check.
    QCOMPARE(p.entries[0].blocks.first(), blockLen);
    QCOMPARE(p.entries[0].data, data); // zlib itself reads the stream
}

void TestZalohaZapis::archiveInsideFolderIsNotPacked()
{
    QVERIFY(writeFile(path("Data/a.dbf"), "aaa"));
    // The target must exist before the run, or the folder scan would have nothing to leave out.
    QVERIFY(writeFile(path("Data/zaloha.bkv"), "an older archive of the same name"));
    TBackupFile b;
    QVERIFY(b.Backup({path("Data/*")}, path("Data/zaloha.bkv")));
    Parsed p = parse(readFile(path("Data/zaloha.bkv")));
    QCOMPARE(names(p), QList<QByteArray>{storedName(path("Data/a.dbf"))});

    // Reached through " /s" and a name in another case.
    QVERIFY(b.Backup({m_dir->path() + "/* /s"}, path("Data/zaloha.bkv")));
    p = parse(readFile(path("Data/zaloha.bkv")));
    QCOMPARE(names(p), QList<QByteArray>{storedName(path("Data/a.dbf"))});
    // The count in the header agrees with the entries, so the archive is left out before the files
    // are counted.
    QCOMPARE(p.count, 1);
}

void TestZalohaZapis::duplicateSpecificationsPackOnce()
{
    QVERIFY(writeFile(path("d/a.dbf"), "a"));
    QVERIFY(writeFile(path("d/b.dbf"), "b"));
    QVERIFY(writeFile(path("d/sub/c.dbf"), "c"));
    TBackupFile b;
    // The specifications overlap on purpose: a pattern, a plain name, another case, a subfolder
    // scan and a path through "..". A file keeps the place where it was first found, so c.dbf
    // comes last although subfolders otherwise go first.
    QVERIFY(b.Backup({path("d/*.dbf"), path("d/a.dbf"), path("D/A.DBF"), path("d/* /s"), path("d/../d/b.dbf")},
                     path("z.bkv")));
    const Parsed p = parse(readFile(path("z.bkv")));
    QCOMPARE(names(p), (QList<QByteArray>{storedName(path("d/a.dbf")), storedName(path("d/b.dbf")),
                                          storedName(path("d/sub/c.dbf"))}));
    QCOMPARE(p.count, 3);
    QCOMPARE(p.total, 3);
}

void TestZalohaZapis::wildcards_data()
{
    QTest::addColumn<QString>("pattern");
    // Listed in the order of the archive, because the test compares whole lists. Sorting ignores
    // case: "[" stands before "r" but after "R", so [a].dbf precedes README only when names are
    // compared in lower case.
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("*.* takes names without a dot")
        << "*.*" << QStringList{".skryty", "[a].dbf", "README", "x.DBF", "yy.dbf"};
    QTest::newRow("case does not matter") << "*.dbf" << QStringList{"[a].dbf", "x.DBF", "yy.dbf"};
    QTest::newRow("? is one character") << "?.dbf" << QStringList{"x.DBF"};
    // Read as a character set, the pattern would match a.dbf and miss the file that bears this
    // very name.
    QTest::newRow("brackets are plain characters") << "[a].dbf" << QStringList{"[a].dbf"};
    QTest::newRow("no wildcard names one file") << "README" << QStringList{"README"};
}

void TestZalohaZapis::wildcards()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, taken);
    for (const char* name : {"x.DBF", "yy.dbf", "README", "[a].dbf", ".skryty"})
        QVERIFY(writeFile(path(QString("d/") + name), name));
    // A folder whose name fits *.dbf and *.* must not become an entry.
    QDir().mkpath(path("d/folder.dbf"));
    TBackupFile b;
    QVERIFY(b.Backup({path("d/") + pattern}, path("z.bkv")));
    QList<QByteArray> expected;
    for (const QString& name : taken)
        expected << storedName(path("d/" + name));
    QCOMPARE(names(parse(readFile(path("z.bkv")))), expected);
}

void TestZalohaZapis::subfoldersComeFirst()
{
    QVERIFY(writeFile(path("d/a.dbf"), "1"));
    QVERIFY(writeFile(path("d/m/b.dbf"), "2"));
    QVERIFY(writeFile(path("d/m/n/c.dbf"), "3"));
    QVERIFY(writeFile(path("d/z/d.dbf"), "4"));
    QVERIFY(writeFile(path("d/z/e.txt"), "5"));
    TBackupFile b;
    // The scan goes down before it takes a folder's own files: d/m/n, then d/m, then d/z, and d
    // itself last. The pattern applies in each folder, so e.txt is left out.
    QVERIFY(b.Backup({path("d/*.dbf /s")}, path("z.bkv")));
    QCOMPARE(names(parse(readFile(path("z.bkv")))),
             (QList<QByteArray>{storedName(path("d/m/n/c.dbf")), storedName(path("d/m/b.dbf")),
                                storedName(path("d/z/d.dbf")), storedName(path("d/a.dbf"))}));
}

void TestZalohaZapis::fileIdList()
{
    const QDateTime when(QDate(2004, 2, 29), QTime(23, 59, 58), Qt::LocalTime);
    QVERIFY(writeFile(path("d/ucty.dbf"), tableBytes(20000), when));
    QVERIFY(writeFile(path("d/Účty.dbf"), "", when));
    TBackupFile b;
    b.setBackupTitle("S ID");
    b.setSaveFileID(true);
    // A temporary folder of its own, to see the list go again (tests run side by side).
    QVERIFY(QDir().mkpath(path("tmp")));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(path("tmp")));
    const bool written = b.Backup({path("d/*")}, path("z.bkv"));
    // Restored before any check, because a failing QVERIFY leaves the function at once and later
    // tests would inherit the changed folder.
    qputenv("TMPDIR", oldTmp);
    // qgetenv gives an empty result for a variable that was not set. Putting that back would leave
    // it set but empty, so it is removed.
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    QVERIFY(written);
    QVERIFY(QDir(path("tmp")).isEmpty()); // the temporary list is gone

    // One line per file: stored name, tab, packed date as a signed decimal number, "=", size, CR
    // LF.
    const QByteArray line1 =
        storedName(path("d/ucty.dbf")) + '\t' + QByteArray::number(DosDatum::pack(when)) + "=20000\r\n";
    const QByteArray line2 =
        storedName(path("d/Účty.dbf")) + '\t' + QByteArray::number(DosDatum::pack(when)) + "=0\r\n";
    const Parsed p = parse(readFile(path("z.bkv")));
    QVERIFY(p.ok && p.endMark);
    QCOMPARE(p.count, 2);
    // The list's own bytes are part of the total, while the file count above stays at 2 even
    // though the archive holds three entries.
    QCOMPARE(p.total, 20000 + line1.size() + line2.size());
    QCOMPARE(p.entries.size(), 3);
    QCOMPARE(p.entries[0].name, QByteArray("FILE:LIST"));
    QCOMPARE(p.entries[0].data, line1 + line2);

    // The old content must be gone afterwards; the call replaces the list and does not append to
    // it.
    QStringList ids{"stale"};
    QString title;
    QVERIFY(b.GetArchiveInfo(path("z.bkv"), &ids, title));
    QCOMPARE(title, QStringLiteral("S ID"));
    QCOMPARE(b.TotalSize(), p.total);
    QCOMPARE(b.FileCount(), 2);
    // The returned lines are Unicode text without their CR LF, hence the two bytes chopped off.
    QCOMPARE(ids, (QStringList{Cp1250::decode(line1.chopped(2)), Cp1250::decode(line2.chopped(2))}));

    // Without a list: title and counters, an empty list.
    b.setSaveFileID(false);
    b.setBackupTitle("Bez ID");
    QVERIFY(b.Backup({path("d/*")}, path("bez.bkv")));
    QVERIFY(b.GetArchiveInfo(path("bez.bkv"), &ids, title));
    QCOMPARE(title, QStringLiteral("Bez ID"));
    QCOMPARE(b.FileCount(), 2);
    QCOMPARE(b.TotalSize(), 20000);
    QVERIFY(ids.isEmpty());

    // A missing archive: empty title, zero counters, no error.
    QVERIFY(!b.GetArchiveInfo(path("neni.bkv"), &ids, title));
    QVERIFY(title.isEmpty());
    QCOMPARE(b.TotalSize(), 0);
    QCOMPARE(b.FileCount(), 0);
    QCOMPARE(b.lastError(), 0);
}

void TestZalohaZapis::incrementalTakesChangedFilesOnly()
{
    QVERIFY(writeFile(path("d/a.dbf"), "a"));
    QVERIFY(writeFile(path("d/b.dbf"), "b"));
    // The test depends on a newly written file counting as changed.
    QVERIFY(ArchivniAtribut::isSet(path("d/a.dbf")));
    TBackupFile b;
    QVERIFY(!b.SetArchiveFlag());
    b.setBackupMode(bmIncremental);
    // Choosing the incremental mode switches the flag handling on by itself. Without it packed
    // files would stay marked and each run would take them again.
    QVERIFY(b.SetArchiveFlag());
    QVERIFY(b.Backup({path("d/*")}, path("1.bkv")));
    QCOMPARE(parse(readFile(path("1.bkv"))).count, 2);
    QVERIFY(!ArchivniAtribut::isSet(path("d/a.dbf")));
    QVERIFY(!ArchivniAtribut::isSet(path("d/b.dbf")));

    // Changed in place, and replaced through a rename as editors save.
    {
        // The inner scope closes the file, so the appended bytes are on disk before the next
        // backup looks at it.
        QFile f(path("d/a.dbf"));
        QVERIFY(f.open(QIODevice::Append));
        f.write("more");
    }
    QVERIFY(writeFile(path("d/c.tmp"), "new b"));
    // The name b.dbf was packed before, but the file now behind it was not. The mark has to follow
    // the file and not the name, or this change would be missed.
    QVERIFY(::rename(QFile::encodeName(path("d/c.tmp")), QFile::encodeName(path("d/b.dbf"))) == 0);
    QVERIFY(writeFile(path("d/new.dbf"), "n"));
    QVERIFY(b.Backup({path("d/*")}, path("2.bkv")));
    QCOMPARE(
        names(parse(readFile(path("2.bkv")))),
        (QList<QByteArray>{storedName(path("d/a.dbf")), storedName(path("d/b.dbf")), storedName(path("d/new.dbf"))}));

    QVERIFY(b.Backup({path("d/*")}, path("3.bkv")));
    const Parsed third = parse(readFile(path("3.bkv")));
    QVERIFY(third.ok && third.endMark);
    // With nothing changed, Backup still succeeds and leaves a complete archive of no files.
    QCOMPARE(third.count, 0);

    // bmAll without SetArchiveFlag takes everything and leaves the flags alone.
    QVERIFY(ArchivniAtribut::set(path("d/a.dbf")));
    TBackupFile all;
    QVERIFY(all.Backup({path("d/*")}, path("4.bkv")));
    QCOMPARE(parse(readFile(path("4.bkv"))).count, 3);
    QVERIFY(ArchivniAtribut::isSet(path("d/a.dbf")));
    QVERIFY(!ArchivniAtribut::isSet(path("d/b.dbf")));
}

void TestZalohaZapis::progressRoundsHalvesToEven()
{
    // 8 blocks: after blocks 1, 3, 5, 7 the exact value is 12.5, 37.5, 62.5, 87.5.
    QVERIFY(writeFile(path("f.bin"), tableBytes(8 * 16384)));
    TBackupFile b;
    QList<int> seen;
    QStringList files;
    b.OnProgress = [&](TBackupFile* sender, const QString& file, int percent, bool&) {
        QCOMPARE(sender, &b);
        seen << percent;
        files << file;
    };
    QVERIFY(b.Backup({path("f.bin")}, path("z.bkv")));
    // Ten calls: one at the start with 0 and no file name, one after each of the 8 blocks, and a
    // closing 100. Halves go to the even neighbour: 12.5 gives 12, 37.5 gives 38.
    QCOMPARE(seen, (QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100, 100}));
    QCOMPARE(files.first(), QString());
    QCOMPARE(files.at(1), path("f.bin"));

    seen.clear();
    QTemporaryDir out;
    QVERIFY(b.Restore(path("z.bkv"), out.path()));
    // Restoring has no opening call with 0, which leaves nine values.
    QCOMPARE(seen, (QList<int>{12, 25, 38, 50, 62, 75, 88, 100, 100}));
}

void TestZalohaZapis::progressCanStop()
{
    QVERIFY(writeFile(path("d/a.dbf"), tableBytes(3 * 16384)));
    QVERIFY(writeFile(path("d/b.dbf"), tableBytes(100)));
    TBackupFile b;
    b.setSetArchiveFlag(true);
    int calls = 0;
    b.OnProgress = [&](TBackupFile*, const QString&, int, bool& cont) {
        // The first call is the one at the start with 0 percent, so the second comes after the
        // first block of a.dbf.
        if (++calls == 2)
            cont = false; // after the first block
    };
    // A stream keeps what was written up to the stop.
    QBuffer out;
    // The buffer is handed over closed; opening it is left to Backup.
    b.setStream(&out);
    QVERIFY(!b.Backup({path("d/*")}, ":STREAM"));
    // A stop asked for by the caller makes Backup return false but is not an error.
    QCOMPARE(b.lastError(), 0);
    const Parsed p = parse(out.data());
    QVERIFY(!p.endMark);
    QCOMPARE(p.entries.size(), 1);
    QCOMPARE(p.entries[0].blocks.size(), 1);
    QVERIFY(ArchivniAtribut::isSet(path("d/a.dbf"))); // not packed completely

    // An archive file is whole or absent.
    calls = 0;
    QVERIFY(!b.Backup({path("d/*")}, path("z.bkv")));
    // Hidden files are listed too, so a leftover under a temporary name would be noticed. The
    // source folder d does not appear because only files are asked for.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestZalohaZapis::threeVolumes()
{
    const QByteArray noise = randomBytes(3 * 1024 * 1024, 42);
    QVERIFY(writeFile(path("d/nahodna.dat"), noise));
    TBackupFile b;
    b.setMaxSize(1400000);
    b.setCompressionLevel(clFastest);
    QList<int> disks;
    b.OnNeedDisk = [&](TBackupFile*, quint16 disk, bool& cont) {
        disks << disk;
        cont = true;
    };
    QVERIFY(b.Backup({path("d/*")}, path("zaloha.bkv")));
    // The first volume is opened without a question; requests begin with disk 2. Noise of 3145728
    // bytes at under 1400000 per volume needs three.
    QCOMPARE(disks, (QList<int>{2, 3}));
    QVERIFY(!QFile::exists(path("zaloha.004")));

    const QByteArray v1 = readFile(path("zaloha.bkv"));
    const QByteArray v2 = readFile(path("zaloha.002"));
    const QByteArray v3 = readFile(path("zaloha.003"));
    for (const QByteArray* v : {&v1, &v2, &v3})
        QVERIFY2(v->size() > 0 && v->size() < 1400000, QByteArray::number(v->size()));
    // A volume that is continued closes with the name of the next disk, and no end mark follows.
    // Only the last volume carries one.
    QVERIFY(v1.endsWith(Builder().str("NEXT:DISK002").bytes));
    QVERIFY(v2.endsWith(Builder().str("NEXT:DISK003").bytes));

    const Parsed p1 = parse(v1);
    const Parsed p2 = parse(v2, true);
    const Parsed p3 = parse(v3, true);
    QVERIFY(p1.ok && p2.ok && p3.ok);
    QCOMPARE(p1.size, v1.size());
    QCOMPARE(p2.size, v2.size());
    QVERIFY(!p1.endMark && !p2.endMark && p3.endMark);
    QCOMPARE(p1.entries.last().name, QByteArray("NEXT:DISK002"));
    QCOMPARE(p2.entries.last().name, QByteArray("NEXT:DISK003"));
    // The first entry of each later volume continues the file. Joined in order the parts give the
    // source again, so no block is lost or repeated at a switch.
    QCOMPARE(p1.entries[0].data + p2.entries[0].data + p3.entries[0].data, noise);
}

void TestZalohaZapis::refusedDiskStops()
{
    QVERIFY(writeFile(path("d/n.dat"), randomBytes(100000, 3)));
    QVERIFY(writeFile(path("d/o.dat"), "o"));
    TBackupFile b;
    // Leaves about 40000 bytes beyond the margin of 16484, far less than the 100000 bytes of
    // noise, so a second disk must be asked for within n.dat.
    b.setMaxSize(16484 + 40000);
    b.setSetArchiveFlag(true);
    QByteArray firstVolume;
    b.OnNeedDisk = [&](TBackupFile*, quint16, bool& cont) {
        // The full volume is closed before the question (still under a temporary name).
        const QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        // If there is any other number of files, firstVolume stays empty and the check of its
        // ending fails below.
        if (files.size() == 1)
            firstVolume = readFile(path(files.first()));
        cont = false;
    };
    QVERIFY(!b.Backup({path("d/*")}, path("z.bkv")));
    QCOMPARE(b.lastError(), 0);
    QVERIFY(firstVolume.endsWith(Builder().str("NEXT:DISK002").bytes));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no z.bkv, no z.002
    QVERIFY(ArchivniAtribut::isSet(path("d/n.dat")));
    QVERIFY(ArchivniAtribut::isSet(path("d/o.dat")));
}

void TestZalohaZapis::fileEndingAtFullVolumeDoesNotSwitch()
{
    // Raw blocks make the sizes exact: f1 is two blocks and fills the volume to its limit.
    const QByteArray f1 = randomBytes(2 * 16384, 5);
    const QByteArray f2 = randomBytes(100, 6);
    QVERIFY(writeFile(path("d/f1"), f1));
    QVERIFY(writeFile(path("d/f2"), f2));
    // Length field of the title, the empty title itself, then total and count with 4 bytes each.
    const qint64 header = 4 + 0 + 8;
    const qint64 afterF1Blocks = header + 4 + storedName(path("d/f1")).size() + 4 + 4 + 2 * (4 + 16384);
    TBackupFile b;
    b.setCompressionLevel(clNone);
    // The margin of 16484 is more than a raw block with its length field (16388). The second block
    // of f1 therefore still fits, while the first block of f2 no longer does.
    b.setMaxSize(qint32(afterF1Blocks + 16484));
    int asked = 0;
    b.OnNeedDisk = [&](TBackupFile*, quint16, bool& cont) {
        ++asked;
        cont = true;
    };
    QVERIFY(b.Backup({path("d/*")}, path("z.bkv")));
    QCOMPARE(asked, 1);
    const Parsed p1 = parse(readFile(path("z.bkv")));
    // The need for room is tested before a block, not after one. The entry of f2 therefore still
    // opens in the first volume, and its data begins in the second.
    QCOMPARE(names(p1), (QList<QByteArray>{storedName(path("d/f1")), storedName(path("d/f2")), "NEXT:DISK002"}));
    QCOMPARE(p1.entries[0].data, f1);
    QVERIFY(p1.entries[1].blocks.isEmpty()); // f2 switches at its first block
    const Parsed p2 = parse(readFile(path("z.002")), true);
    QVERIFY(p2.ok && p2.endMark);
    QCOMPARE(p2.entries[0].data, f2);
}

void TestZalohaZapis::errors()
{
    QVERIFY(writeFile(path("d/a.dbf"), randomBytes(50000, 1)));
    TBackupFile b;
    QList<QPair<int, QString>> reported;
    b.OnError = [&](TBackupFile*, int error, const QString& text) { reported.append({error, text}); };

    // 4: the archive's folder does not exist.
    QVERIFY(!b.Backup({path("d/*")}, path("neni/z.bkv")));
    QCOMPARE(reported, (QList<QPair<int, QString>>{{4, "Cannot write to archive"}}));

    // 4: the medium fills up on the way.
    reported.clear();
    // The noise is stored raw in blocks of 16384 bytes, so the first one fits under 20000 and the
    // second is refused.
    FailingDevice full(20000);
    b.setStream(&full);
    QVERIFY(!b.Backup({path("d/*")}, ":STREAM"));
    // Exactly one report is expected: the failure must not be reported again while the backup
    // winds up.
    QCOMPARE(reported, (QList<QPair<int, QString>>{{4, "Cannot write to archive"}}));

    // 1: a source that fails to read (the kernel refuses reads of unmapped memory).
    reported.clear();
    // The stream set above stays in place but plays no part, since only the name ":STREAM" selects
    // it.
    QVERIFY(!b.Backup({"/proc/self/mem"}, path("z.bkv")));
    QCOMPARE(reported, (QList<QPair<int, QString>>{{1, "Cannot read file"}}));
    QVERIFY(!parse(readFile(path("z.bkv"))).endMark);

    // 7: no temporary folder for the file ID list.
    reported.clear();
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // A file where the temporary folder should be (Qt takes a missing folder for "/").
    QVERIFY(writeFile(path("soubor-misto-slozky"), "x"));
    qputenv("TMPDIR", QFile::encodeName(path("soubor-misto-slozky")));
    b.setSaveFileID(true);
    // The result is kept and checked later, so that TMPDIR is restored even when the check fails.
    const bool ok = b.Backup({path("d/*")}, path("z.bkv"));
    qputenv("TMPDIR", oldTmp);
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    QVERIFY(!ok);
    QCOMPARE(reported, (QList<QPair<int, QString>>{{7, "Cannot create temporary file to save the file IDs"}}));
    QCOMPARE(b.lastError(), 7);
}

void TestZalohaZapis::defaultHooks()
{
    QVERIFY(writeFile(path("d/n.dat"), randomBytes(80000, 9))); // two raw blocks per volume: three volumes
    TBackupFile b;
    // Without hooks: nothing is shown, the error is kept, a disk request is refused.
    QVERIFY(!b.Backup({path("d/*")}, path("neni/z.bkv")));
    QCOMPARE(b.lastError(), 4);
    b.setMaxSize(16484 + 20000);
    QVERIFY(!b.Backup({path("d/*")}, path("z.bkv")));
    // The 4 of the previous call is gone: each backup starts with the error cleared, and a refused
    // disk does not set one.
    QCOMPARE(b.lastError(), 0);

    QStringList shown;
    // The static hooks stand in where the object has no OnError or OnNeedDisk of its own.
    // Returning true from the disk hook lets the backup continue.
    TBackupFile::errorBox = [&](int error, const QString& text) { shown << QString::number(error) + ' ' + text; };
    TBackupFile::diskBox = [&](const QString& text) {
        shown << text;
        return true;
    };
    QVERIFY(b.Backup({path("d/*")}, path("z.bkv")));
    QVERIFY(!b.Backup({path("d/*")}, path("neni/z.bkv")));
    QCOMPARE(shown, (QStringList{"Please insert disk 2 and click OK to continue.",
                                 "Please insert disk 3 and click OK to continue.", "4 Cannot write to archive"}));
}

void TestZalohaZapis::stream()
{
    QVERIFY(writeFile(path("d/a.dbf"), tableBytes(30000)));
    TBackupFile b;
    b.setBackupTitle("Proud");
    b.setSaveFileID(true);
    // Far below the size of even one block; on a stream the limit is ignored and no disk is asked
    // for.
    b.setMaxSize(1000); // a stream holds one volume
    QBuffer out;
    b.setStream(&out);
    QVERIFY(b.Backup({path("d/*")}, ":STREAM"));
    QVERIFY(!QFile::exists(":STREAM"));
    const Parsed p = parse(out.data());
    QVERIFY(p.ok && p.endMark);

    // A second buffer with the same bytes starts reading at the beginning, whatever position
    // writing left in the first.
    QBuffer in;
    in.setData(out.data());
    TBackupFile r;
    r.setStream(&in);
    QStringList ids;
    QString title;
    QVERIFY(r.GetArchiveInfo(":STREAM", &ids, title));
    QCOMPARE(title, QStringLiteral("Proud"));
    QCOMPARE(ids.size(), 1);

    // The stream name without a stream set counts as a failed write to the archive.
    TBackupFile none;
    QVERIFY(!none.Backup({path("d/*")}, ":STREAM"));
    QCOMPARE(none.lastError(), 4);
}

// Needs no display, as only a QCoreApplication is created. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestZalohaZapis)
#include "TestZalohaZapis.moc"
