/*
 * Supplies what a backup test needs around the component: input data, hand-built archives, an
 * independent reader and a picture of a folder. Builder appends fields to one byte array and
 * returns itself, so a test chains calls in the order the fields lie in the file. parse() walks
 * the same layout in the other direction and stops at the first field that doesn't fit, which lets
 * a test compare what was written with what was meant. snapshot() uses readFile() to turn a folder
 * into a map, so two states compare with ==. Nothing is shared between calls; the functions depend
 * on their arguments and the disk.
 */
#pragma once

// Helpers shared by the backup tests: archives written byte by byte, a reader
// of the layout that does not use the component, and folder snapshots.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

namespace ZalohaTest {

inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    // A fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    QRandomGenerator gen(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char(gen.generate() & 0xFF);
    return out;
}

// Text that compresses well, like the records of a table.
inline QByteArray tableBytes(qsizetype size)
{
    QByteArray out;
    // Whole records are added until size is reached, then the last one is cut. Records differ in
    // the right-aligned number: 0, 37, 74 and so on.
    for (int i = 0; out.size() < size; ++i)
        out +=
            QByteArray("20040115Nákup potravin        ") + QByteArray::number(i * 37 % 100000).rightJustified(10, ' ');
    out.truncate(size);
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& data, const QDateTime& modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return false;
    // The buffered bytes must reach the file before its time is set; a write at closing would move
    // the modification time again.
    f.flush();
    if (modified.isValid())
        f.setFileTime(modified, QFileDevice::FileModificationTime);
    return true;
}

inline QByteArray readFile(const QString& path)
{
    // An empty result can mean an empty file or one that did not open.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray zlibStream(const QByteArray& data, int level = Z_DEFAULT_COMPRESSION)
{
    // compressBound gives the worst case for the buffer; compress2 then replaces size with the
    // real length, to which the buffer is cut.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), level);
    out.truncate(qsizetype(size));
    return out;
}

// Builds archive bytes by hand, including impossible ones.
struct Builder
{
    QByteArray bytes;

    Builder& i32(qint32 v)
    {
        const qint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    Builder& raw(const QByteArray& b)
    {
        bytes += b;
        return *this;
    }
    // Length first, then the bytes: "abc" becomes 3, 0, 0, 0 and the three letters.
    Builder& str(const QByteArray& s) { return i32(qint32(s.size())).raw(s); }
    Builder& header(const QByteArray& title, qint32 total, qint32 count) { return str(title).i32(total).i32(count); }
    Builder& entry(const QByteArray& name, qint32 date) { return str(name).i32(date); }
    // The length is given because the marker's fourth byte is a zero, where a plain literal would
    // end.
    Builder& marker() { return raw(QByteArray("EC2\0", 4)); }
    // A negative length tells the reader that the bytes are stored uncompressed. Data must not be
    // empty here: its length 0 would read as the end of the sequence.
    Builder& rawBlock(const QByteArray& data) { return i32(-qint32(data.size())).raw(data); }
    Builder& zBlock(const QByteArray& data) { return str(zlibStream(data)); }
    Builder& end() { return i32(0); }
    // A whole file: marker, its data in blocks, closing 0.
    Builder& file(const QByteArray& name, qint32 date, const QByteArray& data)
    {
        entry(name, date).marker();
        // 40000 bytes give blocks of 16384, 16384 and 7232. Empty data gives no block, just the
        // marker and the closing 0.
        for (qsizetype at = 0; at < data.size(); at += 16384)
            zBlock(data.mid(at, 16384));
        return end();
    }
};

struct Entry
{
    QByteArray name;
    qint32 date = 0;
    QList<qint32> blocks; // BlockLen of each block
    QByteArray data;      // the blocks put together
};

struct Parsed
{
    // Stays false when reading stops early; the fields read up to then keep their values.
    bool ok = false;
    QByteArray title;
    qint32 total = 0;
    qint32 count = 0;
    QList<Entry> entries; // a "NEXT:DISK" pseudo entry appears with only its name
    bool endMark = false;
    qsizetype size = 0; // bytes read
};

inline qint32 le32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

// Reads one volume's bytes. continuation: a later volume, which starts with a sequence.
inline Parsed parse(const QByteArray& b, bool continuation = false)
{
    Parsed p;
    qsizetype at = 0;
    auto need = [&](qsizetype n) { return at + n <= b.size(); };
    auto sequence = [&](Entry& e) {
        if (!need(4) || b.mid(at, 4) != QByteArray("EC2\0", 4))
            return false;
        at += 4;
        for (;;) {
            if (!need(4))
                return false;
            const qint32 len = le32(b, at);
            at += 4;
            if (len == 0)
                return true;
            // Widened before the sign changes, because the lowest qint32 has no positive
            // counterpart in 32 bits.
            const qsizetype n = len < 0 ? -qsizetype(len) : len;
            if (!need(n))
                return false;
            e.blocks << len;
            if (len < 0) {
                e.data += b.mid(at, n);
            } else {
                // A block may unpack to at most 16384 bytes; a larger one makes uncompress fail
                // and the parse with it.
                QByteArray out(16384, Qt::Uninitialized);
                uLongf outSize = 16384;
                if (uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize,
                               reinterpret_cast<const Bytef*>(b.constData() + at), uLong(n)) != Z_OK)
                    return false;
                e.data += out.left(qsizetype(outSize));
            }
            at += n;
        }
    };
    if (continuation) {
        Entry e;
        if (!sequence(e))
            return p;
        p.entries << e;
    } else {
        if (!need(4))
            return p;
        const qint32 tl = le32(b, 0);
        at = 4;
        if (tl < 0 || !need(tl + 8))
            return p;
        p.title = b.mid(at, tl);
        at += tl;
        p.total = le32(b, at);
        p.count = le32(b, at + 4);
        at += 8;
    }
    for (;;) {
        if (!need(4))
            return p;
        const qint32 nl = le32(b, at);
        at += 4;
        if (nl == 0) {
            p.endMark = true;
            break;
        }
        if (nl < 0 || !need(nl))
            return p;
        Entry e;
        e.name = b.mid(at, nl);
        at += nl;
        // The volume ends here and goes on in another one, so this counts as a good end, with
        // endMark left false.
        if (e.name.startsWith("NEXT:DISK")) {
            p.entries << e;
            break;
        }
        if (!need(4))
            return p;
        e.date = le32(b, at);
        at += 4;
        if (!sequence(e))
            return p;
        p.entries << e;
    }
    p.ok = true;
    p.size = at;
    return p;
}

// Every file and folder below root (hidden ones too) with contents and dates.
inline QMap<QString, QString> snapshot(const QString& root)
{
    // Keys are paths relative to root, so copies of a tree in different places can be compared.
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        // A folder is recorded by its presence alone; a file by its modification time in
        // milliseconds and its content in hex.
        if (info.isDir())
            out[rel] = QStringLiteral("<dir>");
        else
            out[rel] = QString::number(info.lastModified().toMSecsSinceEpoch()) + u' ' +
                       QString::fromLatin1(readFile(path).toHex());
    }
    return out;
}

} // namespace ZalohaTest
