#pragma once

#include <QByteArray>

#include <optional>

// The layout of a backup archive (".bkv"). Integers are 32-bit signed
// little-endian; strings are Windows-1250 bytes preceded by their length,
// without terminator.
//
//   header   TitleLen Title TotalSize FileCount
//   entry    NameLen Name FileDate sequence          (Name in lower case, or "FILE:LIST")
//   sequence "EC2\0" { BlockLen data } 0             (BlockLen > 0: one complete zlib stream
//                                                     inflating to at most 16384 bytes;
//                                                     < 0: -BlockLen raw bytes, at most 16384)
//   end      NameLen 0
//
// A volume ends after a sequence's 0 with the pseudo entry NameLen 12
// "NEXT:DISK002"; the next volume (name.002) has no header and starts with the
// sequence that continues the same file.
//
// A raw block (BlockLen < 0) is followed by its check: a zlib stream of 41
// bytes that inflates to nothing (seven empty stored deflate blocks). The
// CRC-32 of the raw bytes and a 3-bit mark ride in the padding bits after
// each stored block's 3-bit header, which inflaters ignore; a reader that
// does not know the check inflates it to no bytes and so skips it.
namespace ArchivFormat {

// Bytes of file data in one block, and the size of each block buffer.
inline constexpr int kBlok = 16384;
// A block is not started at or past MaxSize minus this: one raw block, the
// closing 0 and the NEXT:DISK pseudo entry still fit.
inline constexpr int kRezervaSvazku = kBlok + 100;
// A name or title longer than this is taken for a corrupt length.
inline constexpr int kMaxDelkaJmena = 1 << 20;
// A file ID list that inflates to more than this is taken for a corrupt archive.
inline constexpr qint64 kMaxSeznamSouboru = 64 << 20;
// Volume numbers have three digits.
inline constexpr int kMaxSvazek = 999;

inline constexpr char kZnacka[4] = {'E', 'C', '2', '\0'};

inline QByteArray seznamSouboru()
{
    return QByteArrayLiteral("FILE:LIST");
}

inline QByteArray dalsiDisk()
{
    return QByteArrayLiteral("NEXT:DISK");
}

// "NEXT:DISK002" for volume 2.
inline QByteArray jmenoDalsihoDisku(int svazek)
{
    QByteArray jmeno = dalsiDisk();
    return jmeno.append(QByteArray::number(svazek).rightJustified(3, '0'));
}

// The volume number of a "NEXT:DISKnnn" pseudo entry, or -1 when its three digits are not digits.
inline int cisloDalsihoDisku(const QByteArray& jmeno)
{
    const QByteArray cislice = jmeno.mid(dalsiDisk().size());
    if (cislice.size() != 3)
        return -1;
    for (char c : cislice)
        if (c < '0' || c > '9')
            return -1;
    return cislice.toInt();
}

// The check of a raw block, and the CRC-32 a check carries (nothing when the
// bytes are no check).
inline constexpr int kDelkaKontroly = 2 + 7 * 5 + 4;
inline constexpr quint32 kZnackaKontroly = 0b101;

inline QByteArray kontrolaBloku(quint32 crc)
{
    const quint64 bity = quint64(crc) | quint64(kZnackaKontroly) << 32; // 35 bits, 5 per stored block
    QByteArray b;
    b.reserve(kDelkaKontroly);
    b.append(char(0x78)).append(char(0x01)); // deflate, 32 KiB window, no dictionary
    for (int i = 0; i < 7; ++i) {
        const int posledni = i == 6 ? 1 : 0; // BFINAL; BTYPE 00 (stored)
        b.append(char(posledni | int((bity >> (5 * i)) & 0x1F) << 3));
        b.append(char(0x00)).append(char(0x00)).append(char(0xFF)).append(char(0xFF)); // LEN 0, NLEN
    }
    b.append(char(0x00)).append(char(0x00)).append(char(0x00)).append(char(0x01)); // Adler-32 of nothing
    return b;
}

inline std::optional<quint32> crcKontroly(const char* p, int n)
{
    if (n != kDelkaKontroly || quint8(p[0]) != 0x78 || quint8(p[1]) != 0x01)
        return std::nullopt;
    quint64 bity = 0;
    for (int i = 0; i < 7; ++i) {
        const char* blok = p + 2 + 5 * i;
        if ((quint8(blok[0]) & 0x07) != (i == 6 ? 1 : 0) || blok[1] != 0 || blok[2] != 0 || quint8(blok[3]) != 0xFF ||
            quint8(blok[4]) != 0xFF)
            return std::nullopt;
        bity |= quint64(quint8(blok[0]) >> 3) << (5 * i);
    }
    const char* adler = p + 2 + 35;
    if (adler[0] != 0 || adler[1] != 0 || adler[2] != 0 || adler[3] != 1 || (bity >> 32) != kZnackaKontroly)
        return std::nullopt;
    return quint32(bity & 0xFFFFFFFFu);
}

} // namespace ArchivFormat
