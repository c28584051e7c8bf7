/*
 * Converts times by shifting their fields into and out of one 32-bit number; halved seconds make
 * 13:05:31 come back as 13:05:30.
 */
#include "DosDatum.h"

#include <QFileInfo>

namespace DosDatum {

qint32 pack(const QDateTime& time)
{
    QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    // An invalid time, such as that of a file that does not exist, takes the lower limit too.
    if (!local.isValid() || d.year() < 1980)
        return qint32(quint32((0 << 9) | (1 << 5) | 1) << 16);
    if (d.year() > 2107)
        return qint32(quint32(((127 << 9) | (12 << 5) | 31)) << 16 | ((23 << 11) | (59 << 5) | 29));
    const QTime t = local.time();
    const quint32 date = quint32(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    const quint32 clock = quint32((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    return qint32(date << 16 | clock);
}

QDateTime unpack(qint32 packed)
{
    // Unsigned, because 2044 is year 64 and sets bit 31; a signed shift would make the year
    // negative.
    const quint32 v = quint32(packed);
    const int year = 1980 + int(v >> 25);
    const int month = int((v >> 21) & 0x0F);
    const int day = int((v >> 16) & 0x1F);
    const int hour = int((v >> 11) & 0x1F);
    const int minute = int((v >> 5) & 0x3F);
    // Five bits reach 62 seconds; QTime rejects 60 and 62.
    const int second = int(v & 0x1F) * 2;
    const QDate date(year, month, day); // invalid for month 0, 30 February...
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

qint32 ofFile(const QString& path)
{
    return pack(QFileInfo(path).lastModified());
}

} // namespace DosDatum
