#pragma once

#include <QByteArray>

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

} // namespace ArchivFormat
