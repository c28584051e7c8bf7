// The fastest level's own zlib stream maker: zlib itself inflates every
// stream back to its input, the smallest kind of block is chosen, the output
// room is kept, one buffer does not depend on those before it, and its
// Huffman codes are complete, optimal and within their length limit.

#include <QTest>

#include "FastDeflate.h"
#include "ZalohaTest.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <queue>
#include <vector>
#include <zlib.h>

using namespace ZalohaTest;

namespace {

constexpr int kRoom = 16384 + 256; // the block buffer of the archive writer

QByteArray compressed(FastDeflate& fd, const QByteArray& in, int room = kRoom)
{
    QByteArray out(room, '\0');
    const size_t n = fd.compress(in.constData(), size_t(in.size()), out.data(), size_t(room));
    out.resize(qsizetype(n));
    return out;
}

// Inflated by zlib; a stream that is not one whole zlib stream gives "bad stream".
QByteArray inflated(const QByteArray& stream)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return "bad stream";
    QByteArray out(16384 + 1, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    out.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return whole ? out : QByteArray("bad stream");
}

int blockType(const QByteArray& stream)
{
    return (quint8(stream.at(2)) >> 1) & 3;
}

// Bytes where each value's count follows the Fibonacci numbers, in a random order.
QByteArray skewed(int size)
{
    QByteArray b;
    int f1 = 1, f2 = 1;
    for (int v = 0; b.size() < size; ++v) {
        b.append(QByteArray(qMin(f1, int(size - b.size())), char('A' + v)));
        const int f = f1 + f2;
        f1 = f2;
        f2 = f;
    }
    const QByteArray order = randomBytes(size * 2, 3);
    for (int i = size - 1; i > 0; --i) {
        const int j = int((quint8(order[2 * i]) << 8 | quint8(order[2 * i + 1])) % (i + 1));
        std::swap(b[i], b[j]);
    }
    return b;
}

// Every byte value, then a run, then the same again at a distance.
QByteArray mixed()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    b.append(QByteArray(1000, 'x'));
    b.append(randomBytes(5000, 9));
    b.append(b.left(3000));
    return b.left(16384);
}

// Matches of every length from 3 to 258 at many distances: a record of
// growing length repeated after a changing gap.
QByteArray everyLength()
{
    QByteArray b;
    const QByteArray noise = randomBytes(16384, 21);
    for (int len = 3; b.size() < 16000; len = len % 300 + 1) {
        const QByteArray piece = noise.mid(len * 7 % 10000, len);
        b.append(piece).append(noise.mid(len, len % 40)).append(piece);
    }
    return b.left(16384);
}

// The same 8 KiB twice: matches at the longest distance the buffer holds.
QByteArray farRepeat()
{
    const QByteArray half = randomBytes(8192, 13);
    return half + half;
}

// The total cost sum(freq * length) of an optimal prefix code, by the textbook method.
quint64 optimalCost(const std::vector<quint32>& freq)
{
    std::priority_queue<quint64, std::vector<quint64>, std::greater<>> q;
    for (quint32 f : freq)
        if (f)
            q.push(f);
    quint64 cost = 0;
    while (q.size() > 1) {
        const quint64 a = q.top();
        q.pop();
        const quint64 b = q.top();
        q.pop();
        cost += a + b;
        q.push(a + b);
    }
    return cost;
}

} // namespace

class TestFastDeflate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void smallestBlockKind_data();
    void smallestBlockKind();
    void keepsTheRoom_data();
    void keepsTheRoom();
    void independentOfEarlierBuffers();
    void tooLargeInputIsRefused();
    void codeLengths_data();
    void codeLengths();
};

void TestFastDeflate::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("a");
    QTest::newRow("four bytes") << QByteArray("abab");
    QTest::newRow("one value, whole block") << QByteArray(16384, '\0');
    QTest::newRow("table, whole block") << tableBytes(16384);
    QTest::newRow("table, short tail") << tableBytes(777);
    QTest::newRow("noise, whole block") << randomBytes(16384, 1);
    QTest::newRow("noise, short") << randomBytes(100, 2);
    QTest::newRow("skewed letters") << skewed(16384);
    QTest::newRow("every byte value, runs, repeats") << mixed();
    QTest::newRow("every match length") << everyLength();
    QTest::newRow("far repeat") << farRepeat();
    for (int period : {1, 2, 3, 5, 64, 255, 257, 300}) {
        QByteArray b;
        const QByteArray unit = randomBytes(period, quint32(period));
        while (b.size() < 16384)
            b.append(unit);
        QTest::addRow("period %d", period) << b.left(16384 - period); // a length that ends mid-period
    }
}

void TestFastDeflate::roundTrip()
{
    QFETCH(QByteArray, data);
    FastDeflate fd;
    QVERIFY(fd.ready());
    const QByteArray stream = compressed(fd, data);
    QVERIFY(!stream.isEmpty());
    QCOMPARE(quint8(stream.at(0)), quint8(0x78)); // deflate, 32 KiB window
    QCOMPARE(quint8(stream.at(1)), quint8(0x01)); // the fastest level
    QCOMPARE(inflated(stream), data);
    QVERIFY(stream.size() <= data.size() + 11); // never longer than one stored block
}

void TestFastDeflate::smallestBlockKind_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("type"); // BTYPE: 0 stored, 1 fixed codes, 2 dynamic codes
    QTest::addColumn<int>("size"); // the stream's length; 0: not checked

    QTest::newRow("noise: stored, 11 bytes more") << randomBytes(16384, 4) << 0 << 16384 + 11;
    QTest::newRow("short noise: stored") << randomBytes(2000, 5) << 0 << 2000 + 11;
    QTest::newRow("a few noise bytes: fixed codes") << randomBytes(20, 5) << 1 << 0;
    QTest::newRow("short text: fixed codes") << QByteArray("Kvelbor Kvelbor Kvelbor") << 1 << 0;
    QTest::newRow("table: dynamic codes") << tableBytes(16384) << 2 << 0;
}

void TestFastDeflate::smallestBlockKind()
{
    QFETCH(QByteArray, data);
    QFETCH(int, type);
    QFETCH(int, size);
    FastDeflate fd;
    const QByteArray stream = compressed(fd, data);
    QCOMPARE(blockType(stream), type);
    QVERIFY(quint8(stream.at(2)) & 1); // the final block
    if (size)
        QCOMPARE(stream.size(), size);
    QCOMPARE(inflated(stream), data);
    // Smaller than what zlib's fastest level makes of it, or at most a few bytes more.
    QVERIFY(stream.size() <= zlibStream(data, 1).size() + 16);
}

void TestFastDeflate::keepsTheRoom_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("table") << tableBytes(16384);
    QTest::newRow("noise") << randomBytes(3000, 6);
    QTest::newRow("short text") << QByteArray("Kvelbor Kvelbor Kvelbor");
}

void TestFastDeflate::keepsTheRoom()
{
    QFETCH(QByteArray, data);
    FastDeflate fd;
    const QByteArray stream = compressed(fd, data);
    QVERIFY(!stream.isEmpty());
    // The stream plus the 8 bytes its writer needs to spare fit; one byte less does not,
    // and then nothing is written past the room.
    QCOMPARE(compressed(fd, data, int(stream.size()) + 8), stream);
    const int room = int(stream.size()) + 7;
    QByteArray out(room + 64, '\x5A');
    QCOMPARE(fd.compress(data.constData(), size_t(data.size()), out.data(), size_t(room)), size_t(0));
    QCOMPARE(out.mid(room), QByteArray(64, '\x5A'));
}

void TestFastDeflate::independentOfEarlierBuffers()
{
    // The hash table keeps entries of earlier buffers: they must not leak into a
    // later one, or a block would depend on the thread that made it.
    const QByteArray table = tableBytes(16384);
    const QByteArray other = tableBytes(16384 + 5000).mid(5000);
    FastDeflate fresh;
    const QByteArray alone = compressed(fresh, other);
    FastDeflate used;
    for (int i = 0; i < 50; ++i)
        QCOMPARE(inflated(compressed(used, i % 2 ? table : randomBytes(16384, quint32(i)))),
                 i % 2 ? table : randomBytes(16384, quint32(i)));
    QCOMPARE(compressed(used, other), alone);
    QCOMPARE(inflated(alone), other);
}

void TestFastDeflate::tooLargeInputIsRefused()
{
    FastDeflate fd;
    const QByteArray data(16385, 'a');
    QByteArray out(3 * 16384, '\0');
    QCOMPARE(fd.compress(data.constData(), size_t(data.size()), out.data(), size_t(out.size())), size_t(0));
}

void TestFastDeflate::codeLengths_data()
{
    QTest::addColumn<std::vector<quint32>>("freq");
    QTest::addColumn<int>("maxBits");

    QTest::newRow("two symbols") << std::vector<quint32>{1, 1} << 15;
    QTest::newRow("unused between used") << std::vector<quint32>{0, 7, 0, 0, 3, 1, 0, 12} << 15;
    QTest::newRow("all equal") << std::vector<quint32>(286, 57) << 15;
    std::vector<quint32> fib{1, 1};
    while (fib.size() < 25)
        fib.push_back(fib[fib.size() - 1] + fib[fib.size() - 2]);
    // Fibonacci frequencies make the deepest trees: 24 levels unlimited.
    QTest::newRow("Fibonacci, limit 15") << fib << 15;
    QTest::newRow("Fibonacci, limit 7") << std::vector<quint32>(fib.begin(), fib.begin() + 19) << 7;
    std::vector<quint32> literals(286, 0);
    const QByteArray noise = randomBytes(286, 8);
    for (int s = 0; s < 286; ++s)
        literals[size_t(s)] = s % 3 ? quint32(quint8(noise[s])) : 0;
    QTest::newRow("random frequencies") << literals << 15;
    std::vector<quint32> large(286);
    for (size_t s = 0; s < large.size(); ++s)
        large[s] = quint32(70000 + (s * 7919) % 286 * 13);
    QTest::newRow("counts past 16 bits") << large << 15;
}

void TestFastDeflate::codeLengths()
{
    QFETCH(std::vector<quint32>, freq);
    QFETCH(int, maxBits);
    std::vector<quint8> lengths(freq.size(), 99);
    FastDeflate::codeLengths(freq.data(), int(freq.size()), maxBits, lengths.data());

    quint64 kraft = 0; // in units of 2^-maxBits
    quint64 cost = 0;
    int longest = 0;
    for (size_t s = 0; s < freq.size(); ++s) {
        QCOMPARE(lengths[s] == 0, freq[s] == 0);
        if (!freq[s])
            continue;
        QVERIFY(lengths[s] <= maxBits);
        kraft += quint64(1) << (maxBits - lengths[s]);
        cost += quint64(freq[s]) * lengths[s];
        longest = qMax(longest, int(lengths[s]));
        for (size_t t = 0; t < freq.size(); ++t) // a more frequent symbol never has a longer code
            if (freq[t] > freq[s])
                QVERIFY(lengths[t] <= lengths[s]);
    }
    QCOMPARE(kraft, quint64(1) << maxBits); // complete: inflaters refuse a code with gaps
    if (longest < maxBits)                  // the limit did not bind: as short as Huffman's own
        QCOMPARE(cost, optimalCost(freq));
    else
        QVERIFY(cost >= optimalCost(freq));
}

QTEST_APPLESS_MAIN(TestFastDeflate)
#include "TestFastDeflate.moc"
