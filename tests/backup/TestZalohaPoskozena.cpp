// Corrupt archives: the reader stops with the right code, never reads past
// its buffers, and leaves the target folder as it was.

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

namespace {

// The packed form that Builder writes into an entry. These tests check no dates, so one value
// serves them all.
const qint32 kDate = DosDatum::pack(QDateTime(QDate(2004, 6, 1), QTime(12, 0), Qt::LocalTime));

// A header and one good file: whatever follows is read after a file was already unpacked.
Builder good()
{
    // The archive is left open, without an end mark, so each row can append its own fault. The
    // stored text differs from the local a.dbf, so a file replaced too early would show in the
    // snapshot.
    return Builder().header("Poskozeny", 10, 2).file("c:\\kv\\data\\a.dbf", kDate, "z archivu");
}

// Stops after the marker, exactly where the length of the first block is expected, so rows append
// a block length and its data.
Builder entryStart()
{
    return Builder().header("Poskozeny", 10, 1).entry("c:\\kv\\data\\a.dbf", kDate).marker();
}

} // namespace

// Composed or cut archives go through Restore and GetArchiveInfo. A failed Restore must give the
// expected code and leave the target folder equal to its earlier snapshot; GetArchiveInfo must
// hand out no partial list of files.
class TestZalohaPoskozena : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corrupt_data();
    void corrupt();
    void everyTruncation();
    void fileListErrorsAreInvalidArchive_data();
    void fileListErrorsAreInvalidArchive();
    void streamHasNoNextVolume();
};

// Code 3 stands for data that ends too soon, 5 for a length, marker or disk name that cannot be
// valid, and 6 for a packed block that does not unpack properly. GetArchiveInfo gets its own
// column because it needs little beyond the header: it succeeds once the header is whole and gives
// 5 for a broken one where Restore gives 3.
void TestZalohaPoskozena::corrupt_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<int>("restoreError");
    QTest::addColumn<int>("infoError");

    QTest::newRow("empty file") << QByteArray() << 3 << 5;
    QTest::newRow("title cut short") << Builder().i32(10).raw("abc").bytes << 3 << 5;
    QTest::newRow("negative title length") << Builder().i32(-5).raw("abcdefghijkl").bytes << 3 << 5;
    // The largest 32-bit length: adding it to a position in 32 bits would overflow, so it has to
    // be checked against the bytes that remain.
    QTest::newRow("huge title length") << Builder().i32(0x7FFFFFFF).raw("abcdefghijkl").bytes << 3 << 5;
    QTest::newRow("no end mark") << good().bytes << 3 << 0;
    QTest::newRow("negative name length") << good().i32(-1).raw("abcdefgh").bytes << 5 << 0;
    QTest::newRow("huge name length") << good().i32(0x7FFFFFFF).raw("abcdefgh").bytes << 5 << 0;
    // A name length beyond the end of the file gives 5, while a block length beyond the end, as in
    // the row with the block cut short, gives 3.
    QTest::newRow("name longer than the rest") << good().i32(100).raw("abc").bytes << 5 << 0;
    QTest::newRow("no file date") << good().str("c:\\b.dbf").bytes << 3 << 0;
    QTest::newRow("wrong marker")
        << Builder().header("x", 1, 1).entry("c:\\a.dbf", kDate).raw(QByteArray("EC3\0", 4)).end().end().bytes << 5
        << 0;
    // One byte over the limit. A positive length announces a zlib stream and a negative one raw
    // data, so both signs are tested.
    QTest::newRow("stream block longer than 16384")
        << entryStart().i32(16385).raw(QByteArray(16385, 'x')).end().end().bytes << 5 << 0;
    QTest::newRow("raw block longer than 16384")
        << entryStart().i32(-16385).raw(QByteArray(16385, 'x')).end().end().bytes << 5 << 0;
    // This value has no positive counterpart in 32 bits, so negating it to get the raw length
    // would overflow. It must be refused before that.
    QTest::newRow("block length INT_MIN") << entryStart().i32(std::numeric_limits<qint32>::min()).bytes << 5 << 0;
    QTest::newRow("block cut short") << entryStart().i32(100).raw("0123456789").bytes << 3 << 0;
    QTest::newRow("raw block cut short") << entryStart().i32(-100).raw("0123456789").bytes << 3 << 0;
    QTest::newRow("not a zlib stream") << entryStart().str("garbage, not deflate").end().end().bytes << 6 << 0;
    // The packed block is small and passes the length check; the excess of one byte shows up while
    // inflating.
    QTest::newRow("stream inflating past 16384")
        << entryStart().str(zlibStream(QByteArray(16385, '\0'))).end().end().bytes << 6 << 0;
    QTest::newRow("bytes after the stream") << entryStart().str(zlibStream("abc") + "x").end().end().bytes << 6 << 0;
    QTest::newRow("stream cut short") << entryStart().str(zlibStream(tableBytes(1000)).left(20)).end().end().bytes << 6
                                      << 0;
    // The last byte belongs to the Adler-32 sum of the unpacked data. For abcdef the low half is 1
    // + 597 = 598, or 0x0256, so the right byte is V and X makes the check fail although the data
    // unpacks.
    QTest::newRow("wrong checksum") << entryStart().str(zlibStream("abcdef").chopped(1) + 'X').end().end().bytes << 6
                                    << 0;
    // A valid mark has three digits, as in NEXT:DISK002. This row and the next break the digits
    // and their number.
    QTest::newRow("next disk with letters") << good().str("NEXT:DISKab1").bytes << 5 << 0;
    QTest::newRow("next disk with four digits") << good().str("NEXT:DISK0002").bytes << 5 << 0;
}

void TestZalohaPoskozena::corrupt()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, restoreError);
    QFETCH(int, infoError);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("z.bkv"), archive));
    QVERIFY(writeFile(dir.filePath("Cil/a.dbf"), "mistni"));
    QVERIFY(writeFile(dir.filePath("Cil/jiny.dbf"), "jiny"));
    const auto before = snapshot(dir.filePath("Cil"));

    TBackupFile b;
    QList<QPair<int, QString>> reported;
    b.OnError = [&](TBackupFile*, int error, const QString& text) { reported.append({error, text}); };
    // Agrees to any disk request, because a refusal would end the restore with error 0 and hide
    // the code under test.
    b.OnNeedDisk = [](TBackupFile*, quint16, bool& cont) { cont = true; };
    // Without full paths the archived a.dbf aims at the local file; with them it goes to new
    // folders below Cil. Both the file and the folder list must come out unchanged.
    for (bool fullPath : {false, true}) {
        reported.clear();
        b.setRestoreFullPath(fullPath);
        QVERIFY(!b.Restore(dir.filePath("z.bkv"), dir.filePath("Cil")));
        // Comparing the whole list also proves that the error was reported just once.
        QCOMPARE(reported, (QList<QPair<int, QString>>{{restoreError, TBackupFile::errorText(restoreError)}}));
        QCOMPARE(snapshot(dir.filePath("Cil")), before);
        // A person reads one Czech sentence: no zlib reason, no length or byte offset.
        const QString predcasne =
            QStringLiteral("Soubor %1 končí předčasně: záloha je neúplná nebo poškozená. Použijte jinou zálohu.")
                .arg(ChybaZalohy::nazev(dir.filePath("z.bkv")));
        QVERIFY2(b.errorMessage() == ChybaZalohy::neniZaloha(dir.filePath("z.bkv")) || b.errorMessage() == predcasne,
                 qPrintable(b.errorMessage()));
    }

    QStringList ids;
    QString title;
    QCOMPARE(b.GetArchiveInfo(dir.filePath("z.bkv"), &ids, title), infoError == 0);
    QCOMPARE(b.lastError(), infoError);
    if (infoError)
        QCOMPARE(b.errorMessage(), ChybaZalohy::neniZaloha(dir.filePath("z.bkv")));
    QVERIFY(ids.isEmpty());
}

void TestZalohaPoskozena::everyTruncation()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Data/a.dbf"), tableBytes(3000)));
    QVERIFY(writeFile(dir.filePath("Data/b.dbf"), randomBytes(500, 1)));
    QVERIFY(writeFile(dir.filePath("Data/c.dbf"), ""));
    TBackupFile b;
    b.setSaveFileID(true);
    QVERIFY(b.Backup({dir.filePath("Data/*")}, dir.filePath("z.bkv")));
    const QByteArray whole = readFile(dir.filePath("z.bkv"));
    QVERIFY(writeFile(dir.filePath("Cil/a.dbf"), "mistni"));
    const auto before = snapshot(dir.filePath("Cil"));

    // Stops one byte short of the full size, because the complete archive is valid and is restored
    // after the loop.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QVERIFY(writeFile(dir.filePath("cut.bkv"), whole.left(cut)));
        QVERIFY2(!b.Restore(dir.filePath("cut.bkv"), dir.filePath("Cil")), qPrintable(QString::number(cut)));
        // 3 where a read comes up short; 5 where a name length already points past the end.
        QVERIFY2(b.lastError() == 3 || b.lastError() == 5, qPrintable(QString::number(cut)));
        QCOMPARE(snapshot(dir.filePath("Cil")), before);
        QStringList ids;
        QString title;
        // The result is not checked, since it depends on whether the cut falls before or after the
        // end of the list.
        b.GetArchiveInfo(dir.filePath("cut.bkv"), &ids, title);
        // Either no list or all three files: a list cut in the middle must not be handed out in
        // part.
        QVERIFY(ids.isEmpty() || ids.size() == 3);
    }
    // Shows that the failures came from the cuts, and that the same object still works after all
    // of them.
    QVERIFY(b.Restore(dir.filePath("z.bkv"), dir.filePath("Cil")));
    QCOMPARE(readFile(dir.filePath("Cil/a.dbf")), tableBytes(3000));
}

void TestZalohaPoskozena::fileListErrorsAreInvalidArchive_data()
{
    QTest::addColumn<QByteArray>("archive");
    // Serves as a common start; each row appends to a copy made with Builder(list), so the rows do
    // not affect one another.
    const Builder list = Builder().header("x", 5, 0).entry("FILE:LIST", kDate).marker();
    QTest::newRow("bad stream in the list") << Builder(list).str("no deflate here").end().end().bytes;
    QTest::newRow("list cut short") << Builder(list).i32(50).raw("abc").bytes;
    // All 20000 announced bytes are present, so the limit of 16384 alone is what refuses the
    // block.
    QTest::newRow("list block too long") << Builder(list).i32(-20000).raw(QByteArray(20000, 'a')).bytes;
    QTest::newRow("list without marker") << Builder().header("x", 5, 0).entry("FILE:LIST", kDate).end().bytes;
}

void TestZalohaPoskozena::fileListErrorsAreInvalidArchive()
{
    QFETCH(QByteArray, archive);
    QBuffer in;
    in.setData(archive);
    TBackupFile b;
    // The name :STREAM makes the calls read this device instead of a file. The buffer stays owned
    // by the test and has to outlive those calls.
    b.setStream(&in);
    QStringList ids;
    QString title;
    QVERIFY(!b.GetArchiveInfo(":STREAM", &ids, title));
    // Restore tells short data and bad streams apart as 3 and 6; inside the list each of these
    // faults gives 5.
    QCOMPARE(b.lastError(), 5);
    QCOMPARE(title, QStringLiteral("x")); // the header was read
    QVERIFY(ids.isEmpty());
    // Closing the buffer lets the next reading start at the beginning again.
    in.close();
    // Without a list asked for, the list entry is not read at all.
    QVERIFY(b.GetArchiveInfo(":STREAM", nullptr, title));
}

void TestZalohaPoskozena::streamHasNoNextVolume()
{
    QBuffer in;
    // The disk mark itself is valid, and in a file it would lead to a request for disk 2. A stream
    // has no further volume, so this counts as data that ends too soon.
    in.setData(good().str("NEXT:DISK002").bytes);
    TBackupFile b;
    b.setStream(&in);
    int asked = 0;
    // Counts requests and would agree to them, so a wrong request shows up in asked.
    b.OnNeedDisk = [&](TBackupFile*, quint16, bool& cont) {
        ++asked;
        cont = true;
    };
    QTemporaryDir dir;
    QVERIFY(!b.Restore(":STREAM", dir.path()));
    QCOMPARE(b.lastError(), 3);
    QCOMPARE(asked, 0);
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestZalohaPoskozena)
#include "TestZalohaPoskozena.moc"
