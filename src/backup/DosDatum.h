#pragma once

#include <QDateTime>

// File dates in archives are MS-DOS packed local times: the date in the high
// 16 bits (years since 1980 << 9 | month << 5 | day), the time in the low 16
// bits (hour << 11 | minute << 5 | seconds / 2).
namespace DosDatum {

// Packs a local time. Times before 1980 become 1.1.1980 0:00:00, times after
// 2107 become 31.12.2107 23:59:58: the format holds nothing outside.
qint32 pack(const QDateTime& time);

// Unpacks a stored value. Returns an invalid QDateTime when a field is out of
// range (month 0, day 32, hour 24...), as archives from elsewhere may hold.
QDateTime unpack(qint32 packed);

// The packed last-write time of a file, or the packed 1.1.1980 if it has none.
qint32 ofFile(const QString& path);

// True if packed a is earlier than packed b. The values compare as unsigned
// numbers: years from 2044 on set the sign bit.
inline bool earlier(qint32 a, qint32 b)
{
    return quint32(a) < quint32(b);
}

} // namespace DosDatum
