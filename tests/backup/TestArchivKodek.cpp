// The archive layout as a codec over QIODevice: writer and reader on their
// own, with and without worker threads, and what each does when a device fails.

#include <QBuffer>
#include <QTest>

#include "ArchivCteni.h"
#include "ArchivFormat.h"
#include "ArchivZapis.h"
#include "ZalohaTest.h"

#include <memory>
#include <vector>

using namespace ZalohaTest;

namespace {

// Takes only the first `limit` bytes, like a full disk.
class FullDevice : public QBuffer
{
public:
    explicit FullDevice(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // A write that would pass the limit is refused whole and leaves the size as it was. A
        // smaller write after it could still fit, so a writer that carried on after the failure
        // would show up when the result is compared with the complete archive.
        if (size() + len > m_limit) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        return QBuffer::writeData(data, len);
    }

private:
    qint64 m_limit;
};

// Gives its first `good` bytes, then fails, like a bad sector.
class BadSectorDevice : public QBuffer
{
public:
    // QBuffer takes new data only while closed, so it is set here and the tests open the device
    // afterwards.
    BadSectorDevice(const QByteArray& data, qint64 good) : m_good(good) { setData(data); }

protected:
    qint64 readData(char* data, qint64 len) override
    {
        // A read that crosses the limit is shortened first, and the failure comes with the next
        // one: with good = 32773, a block read at 32768 gets 5 bytes, and the read at 32773
        // returns -1.
        if (pos() >= m_good) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        return QBuffer::readData(data, qMin(len, m_good - pos()));
    }

private:
    qint64 m_good;
};

// One archived file, under the name stored in the archive. The reading side leaves data empty and
// keeps the content in a separate target buffer.
struct Soubor
{
    QByteArray jmeno;
    QByteArray data;
};

// Covers five whole blocks with a tail of 77 bytes, an empty file, three blocks of noise that do
// not compress, and a single short block. Written and expected content both come from here, so
// repeated calls must give the same bytes.
QList<Soubor> soubory()
{
    return {{"c:\\data\\a.dbf", tableBytes(5 * 16384 + 77)},
            {"c:\\data\\prazdny.dbf", {}},
            {"c:\\data\\sum.bin", randomBytes(3 * 16384, 5)},
            {"c:\\data\\b.dbf", tableBytes(100)}};
}

// Writes the files with the given worker threads into dev, further volumes into `more`.
bool write(QIODevice* dev, int threads, qint32 maxSize, std::vector<std::unique_ptr<QBuffer>>& more,
           ChybaZalohy* chyba = nullptr, int* bloky = nullptr)
{
    ArchivZapis w(1, threads);
    w.setMaxVelikost(maxSize);
    // Each further volume is held by unique_ptr because the writer is given its raw pointer: the
    // vector may grow, but the buffer itself must not move.
    w.dalsiSvazek = [&](int svazek, ChybaZalohy&) -> ArchivZapis::Svazek {
        more.push_back(std::make_unique<QBuffer>());
        more.back()->open(QIODevice::WriteOnly);
        return {more.back().get(), QStringLiteral("svazek %1").arg(svazek)};
    };
    w.poBloku = [&](qint64) {
        if (bloky)
            ++*bloky;
        return true;
    };
    w.zacni(dev, QStringLiteral("archiv.bkv"));
    const QList<Soubor> files = soubory();
    // going remembers the first refusal; after it, the && chain calls no further step for the
    // remaining files.
    bool going = w.hlavicka("Kodek", 0, qint32(files.size()));
    for (const Soubor& s : files) {
        QBuffer source;
        source.setData(s.data);
        source.open(QIODevice::ReadOnly);
        going = going && w.jmeno(s.jmeno) && w.datum(7) && w.data(&source, QString::fromLatin1(s.jmeno)) &&
                w.konecSouboru();
    }
    // Called even after a refused step. The archive counts as written only if this and the earlier
    // steps succeeded.
    const bool ok = w.dokonci();
    if (chyba)
        *chyba = w.chyba();
    return ok && going;
}

} // namespace

class TestArchivKodek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripOverVolumes_data();
    void roundTripOverVolumes();
    void fullDeviceStopsAtOnce_data();
    void fullDeviceStopsAtOnce();
    void sourceFailingMidFile_data();
    void sourceFailingMidFile();
    void errorMetAheadWaitsItsTurn_data();
    void errorMetAheadWaitsItsTurn();
};

void TestArchivKodek::roundTripOverVolumes_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint32>("maxSize");
    QTest::newRow("one thread, one volume") << 0 << 0;
    QTest::newRow("two workers, one volume") << 2 << 0;
    // 36484 bytes a volume is less than the noise file alone, whose 49152 bytes do not shrink, so
    // the archive must spill into further volumes.
    QTest::newRow("one thread, volumes") << 0 << qint32(16484 + 20000);
    QTest::newRow("three workers, volumes") << 3 << qint32(16484 + 20000);
}

void TestArchivKodek::roundTripOverVolumes()
{
    QFETCH(int, threads);
    QFETCH(qint32, maxSize);
    QBuffer first;
    first.open(QIODevice::WriteOnly);
    std::vector<std::unique_ptr<QBuffer>> more;
    QVERIFY(write(&first, threads, maxSize, more));
    QCOMPARE(more.empty(), maxSize == 0);

    // Read back volume by volume, as the facade does.
    QList<QBuffer*> volumes{&first};
    for (auto& b : more)
        volumes << b.get();
    // Reopening puts each buffer back at its start; writing left it at the end.
    for (QBuffer* v : volumes) {
        v->close();
        v->open(QIODevice::ReadOnly);
    }
    ArchivCteni r(threads);
    int volume = 0;
    r.setZarizeni(volumes[volume], "archiv.bkv");
    QByteArray title;
    qint32 total, count;
    QVERIFY(r.hlavicka(title, total, count));
    QCOMPARE(title, QByteArray("Kodek"));
    QList<Soubor> read;
    QBuffer* target = nullptr;
    std::vector<std::unique_ptr<QBuffer>> targets;
    for (;;) {
        QByteArray name;
        QVERIFY2(r.jmeno(name), qPrintable(r.chyba().zprava));
        if (name.isEmpty())
            break;
        // The current file goes on in the next volume. Volumes are numbered from 1 but indexed
        // from 0, so the first continuation is met at index 0 and carries number 2; only after
        // that check does the index move on.
        if (name.startsWith(ArchivFormat::dalsiDisk())) {
            QCOMPARE(ArchivFormat::cisloDalsihoDisku(name), volume + 2);
            r.setZarizeni(volumes[++volume], "dalsi");
            QVERIFY(r.sekvence(target, "cil", nullptr)); // the same file goes on
            continue;
        }
        qint32 date;
        QVERIFY(r.datum(date));
        QCOMPARE(date, 7);
        // Each file gets its own target, the empty one too, so targets and read keep matching
        // indexes for the final comparison.
        targets.push_back(std::make_unique<QBuffer>());
        target = targets.back().get();
        target->open(QIODevice::WriteOnly);
        QVERIFY(r.sekvence(target, "cil", nullptr));
        read.append({name, {}});
    }
    QCOMPARE(volume, int(more.size()));
    const QList<Soubor> expected = soubory();
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(read[i].jmeno, expected[i].jmeno);
        QCOMPARE(targets[size_t(i)]->data(), expected[i].data);
    }
}

void TestArchivKodek::fullDeviceStopsAtOnce_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint64>("limit");
    for (int threads : {0, 2}) {
        QTest::addRow("%d workers, in the header", threads) << threads << qint64(6);
        QTest::addRow("%d workers, in a name", threads) << threads << qint64(25);
        QTest::addRow("%d workers, in the third block", threads) << threads << qint64(3000);
        QTest::addRow("%d workers, in the raw blocks", threads) << threads << qint64(30000);
        // A negative limit counts back from the end of the complete archive: -4 leaves no room for
        // its last four bytes.
        QTest::addRow("%d workers, at the end mark", threads) << threads << qint64(-4);
    }
}

void TestArchivKodek::fullDeviceStopsAtOnce()
{
    QFETCH(int, threads);
    QFETCH(qint64, limit);
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    std::vector<std::unique_ptr<QBuffer>> more;
    // The reference is written without workers, while the run under test may use two. The prefix
    // comparison at the end therefore also requires that the number of threads does not change the
    // bytes.
    QVERIFY(write(&whole, 0, 0, more));
    if (limit < 0)
        limit += whole.size();

    FullDevice full(limit);
    full.open(QIODevice::WriteOnly);
    ChybaZalohy chyba;
    QVERIFY(!write(&full, threads, 0, more, &chyba));
    QCOMPARE(chyba.kod, int(ChybaZalohy::ZapisArchivu));
    QCOMPARE(chyba.zprava,
             QStringLiteral("„archiv.bkv“: do archivu nelze zapisovat (na disku není místo). Uvolněte místo nebo "
                            "zvolte jiný disk."));
    // What got written is the archive's own beginning: nothing out of order, nothing after the failure.
    QVERIFY(full.size() <= limit);
    QCOMPARE(full.data(), whole.data().left(full.size()));
}

void TestArchivKodek::sourceFailingMidFile_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint64>("good"); // bytes the source gives before it fails
    QTest::addColumn<int>("blocks");  // whole blocks written before the error
    for (int threads : {0, 3}) {
        QTest::addRow("%d workers, at once", threads) << threads << qint64(0) << 0;
        // 32773 readable bytes hold two whole blocks, so two are expected; the 5 bytes left over
        // do not count as one.
        QTest::addRow("%d workers, in block 3", threads) << threads << qint64(2 * 16384 + 5) << 2;
        QTest::addRow("%d workers, after block 9", threads) << threads << qint64(9 * 16384) << 9;
    }
}

void TestArchivKodek::sourceFailingMidFile()
{
    QFETCH(int, threads);
    QFETCH(qint64, good);
    QFETCH(int, blocks);
    BadSectorDevice source(tableBytes(20 * 16384), good);
    source.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ArchivZapis w(1, threads);
    int written = 0;
    w.poBloku = [&](qint64 bytes) {
        written += bytes == 16384;
        return true;
    };
    w.zacni(&out, "a.bkv");
    QVERIFY(w.hlavicka("", 0, 1) && w.jmeno("c:\\a.dbf") && w.datum(0));
    // With workers, a failed read may become known only after data() has returned, so the error
    // may come out of any of these three calls; || stops at the first one that reports it.
    QVERIFY(!w.data(&source, "/home/jan/Data/a.dbf") || !w.konecSouboru() || !w.dokonci());
    // The failure is lasting: asking again still gives false, and the error checked next is the
    // one from the source.
    QVERIFY(!w.dokonci());
    QCOMPARE(w.chyba().kod, int(ChybaZalohy::CteniSouboru));
    QCOMPARE(w.chyba().zprava, QStringLiteral("„/home/jan/Data/a.dbf“: soubor nelze číst (chyba čtení nebo zápisu na disku)."));
    QCOMPARE(written, blocks);
    const Parsed p = parse(out.data());
    QCOMPARE(p.entries.size(), 0); // the sequence was never closed
    QVERIFY(!p.endMark);
}

void TestArchivKodek::errorMetAheadWaitsItsTurn_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QByteArray>("after"); // what follows 6 good blocks of one sequence
    QTest::addColumn<int>("code");

    // Three bad endings: a block whose content is no zlib stream, a length of 100 followed by only
    // 4 bytes, and a length whose magnitude is one past the 16384 of a block.
    const QByteArray noZlib = Builder().str("no zlib stream here").bytes;
    const QByteArray cut = Builder().i32(100).raw("0123").bytes;
    const QByteArray tooLong = Builder().i32(-16385).bytes;
    for (int threads : {0, 2, 3}) {
        // A reader working ahead may run into the cut before the bad stream has been inflated.
        // Expecting 6 and not 3 requires the error that stands first in the archive. + binds
        // tighter than <<, so both parts form one column value.
        QTest::addRow("%d workers, bad stream, then cut short", threads) << threads << noZlib + cut << 6;
        QTest::addRow("%d workers, cut short", threads) << threads << cut << 3;
        QTest::addRow("%d workers, block too long", threads) << threads << tooLong << 5;
        QTest::addRow("%d workers, raw block, then cut short", threads)
            << threads << Builder().rawBlock("raw").bytes + cut << 3;
    }
}

void TestArchivKodek::errorMetAheadWaitsItsTurn()
{
    QFETCH(int, threads);
    QFETCH(QByteArray, after);
    QFETCH(int, code);
    Builder b;
    b.marker();
    QByteArray good;
    for (int i = 0; i < 6; ++i) {
        // Each block starts 7 bytes further into the table, so lengths fall from 16384 to 16349
        // and blocks written out of order would change the result.
        const QByteArray block = tableBytes(16384).mid(i * 7);
        b.zBlock(block);
        good += block;
    }
    QBuffer in;
    in.setData(b.raw(after).bytes);
    in.open(QIODevice::ReadOnly);
    QBuffer target;
    target.open(QIODevice::WriteOnly);

    ArchivCteni r(threads);
    r.setZarizeni(&in, "a.bkv");
    QList<qint64> blocks;
    bool allToFile = true;
    r.poBloku = [&](qint64 bytes, bool toFile) {
        allToFile = allToFile && toFile;
        blocks << bytes;
        return true;
    };
    QVERIFY(!r.sekvence(&target, "cil.dbf", nullptr));
    QVERIFY(allToFile);
    QCOMPARE(r.chyba().kod, code);
    QVERIFY(r.chyba().zprava.startsWith(QStringLiteral("Soubor „a.bkv“ ")));
    // Every block before the error was written, in order, and reported once.
    const bool rawFirst = after.startsWith(Builder().rawBlock("raw").bytes);
    QCOMPARE(target.data(), good + (rawFirst ? QByteArray("raw") : QByteArray()));
    // Seven reports when the raw block precedes the cut, otherwise six: the block that fails is
    // not reported.
    QCOMPARE(blocks.size(), 6 + (rawFirst ? 1 : 0));
}

QTEST_GUILESS_MAIN(TestArchivKodek)
#include "TestArchivKodek.moc"
