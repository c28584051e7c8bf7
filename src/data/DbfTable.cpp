/*
 * Reads dBASE tables and changes them in place. Opening parses the header into fields and maps the
 * record area; rows appended later live in m_records, and m_mappedCount is the border between the
 * two stores. Field values are decoded from the raw bytes on demand. An append, rewrite or
 * deletion first runs checkFile(), then writes the record and the header count through writeAt()
 * and sync(), and only then updates memory, adjusts the column sums and raises m_version. Sums and
 * cached results carry the version they were made for, which is how stale ones are recognised.
 * Once m_damage is set, writeAt() refuses to write.
 */
#include "DbfTable.h"

#include "Cp1250.h"
#include "Formaty.h"
#include "Soubory.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHeaderSize = 32;
constexpr int kFieldSize = 32;
constexpr char kFieldEnd = 0x0D;
constexpr char kFileEnd = 0x1A;
constexpr unsigned char kLanguageCp1250 = 0xC8; // language driver "Windows EE"
// Checked before the row count is narrowed to int: a record has at least 2 bytes, so at most 2^29
// rows get through.
constexpr qint64 kMaxRecordBytes = qint64(1) << 30;

// The bytes go through unsigned char because a plain char of 0x80 or more could sign-extend and
// spoil the higher bytes. Assembling them singly also makes the result independent of the host's
// byte order and of alignment.
quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

void putLe32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

void putLe16(char* p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

// Bytes 1..7 of the header: date of last update and the record count.
void fillUpdate(char* p, int count)
{
    const QDate today = QDate::currentDate();
    // The year is one byte counted from 1900, so 2024 is stored as 124; the clamp keeps a wrongly
    // set clock from wrapping it.
    p[0] = char(qBound(0, today.year() - 1900, 255));
    p[1] = char(today.month());
    p[2] = char(today.day());
    putLe32(p + 3, quint32(count));
}

bool knownVersion(unsigned char v)
{
    // dBASE III/IV/V (with or without memo) and FoxPro; dBASE II has another layout.
    const int low = v & 0x07;
    // The low three bits hold the dBASE level whatever the memo bits say: 0x83 & 7 is 3, the same
    // as for 0x03. The FoxPro values have 0, 1 and 2 there, so they are compared whole.
    return low == 3 || low == 4 || low == 5 || v == 0x30 || v == 0x31 || v == 0x32;
}

QString quoted(const QString& name)
{
    return QStringLiteral("„%1“").arg(name);
}

} // namespace

DbfTable::~DbfTable() = default;

QString DbfTable::errText(const QString& what) const
{
    return quoted(m_name) + QStringLiteral(": ") + what;
}

// Opens the file, lets open() parse it, and hands the file to the table only on success. On a
// failure the unique_ptr still owns the file and closes it.
std::shared_ptr<DbfTable> DbfTable::openFile(const QString& path, DataError* error)
{
    const QString name = QFileInfo(path).fileName();
    auto file = std::make_unique<QFile>(path);
    if (!file->exists()) {
        fail(error, DataError::NotFound, quoted(name) + QStringLiteral(": tabulka neexistuje (%1).").arg(path));
        return nullptr;
    }
    // A write-protected file falls back to reading only; writeAt() then refuses changes through
    // isWritable(). Unbuffered, so that what is written reaches the file at once, where the
    // mapping and the pread() in checkFile() see it.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
        !file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        fail(error, DataError::ReadFailed,
             quoted(name) + QStringLiteral(": soubor nelze otevřít (%1).").arg(file->errorString()));
        return nullptr;
    }
    auto table = open(file.get(), name, error);
    if (table) {
        // The identity of the file opened here is what checkFile() later compares with the file
        // found under the same path.
        struct stat st;
        if (::fstat(file->handle(), &st) == 0) {
            table->m_fileDevice = quint64(st.st_dev);
            table->m_fileInode = quint64(st.st_ino);
        }
        // The mapping made in open() lives only as long as this QFile, so the table has to own it.
        // A device passed to open() directly stays the caller's and must outlive the table.
        table->m_ownedDevice = std::move(file);
        table->m_path = path;
    }
    return table;
}

// Builds a table from a device positioned anywhere. Flaws that still allow reading become
// warnings, others end in null and an error. A count larger than the file can hold fails in Strict
// mode; in the other mode the table opens with the records that are there and m_damage set.
std::shared_ptr<DbfTable> DbfTable::open(QIODevice* device, const QString& name, DataError* error, Mode mode)
{
    std::shared_ptr<DbfTable> t(new DbfTable);
    t->m_name = name;
    t->m_device = device;
    auto bad = [&](DataError::Code code, const QString& what) {
        fail(error, code, quoted(name) + QStringLiteral(": ") + what);
        return std::shared_ptr<DbfTable>();
    };

    if (!device->seek(0))
        return bad(DataError::ReadFailed, QStringLiteral("soubor nelze číst."));
    const QByteArray head = device->read(kHeaderSize);
    if (head.size() < kHeaderSize)
        return bad(DataError::BadHeader, QStringLiteral("záhlaví je kratší než 32 bajtů."));
    const auto version = static_cast<unsigned char>(head[0]);
    if (!knownVersion(version))
        return bad(DataError::BadHeader, QStringLiteral("není to tabulka dBASE (verze %1).").arg(version));

    const quint32 count = le32(head.constData() + 4);
    t->m_headerLength = le16(head.constData() + 8);
    t->m_recordLength = le16(head.constData() + 10);
    t->m_clearMdxFlag = head[28] != 0;

    // The smallest usable header is 32 bytes, one 32-byte field descriptor and the end character:
    // 65 bytes.
    if (t->m_headerLength < kHeaderSize + kFieldSize + 1)
        return bad(DataError::BadHeader, QStringLiteral("délka záhlaví %1 je příliš malá.").arg(t->m_headerLength));
    // One byte is the deletion mark, so a record with data needs at least two.
    if (t->m_recordLength < 2)
        return bad(DataError::BadHeader, QStringLiteral("délka záznamu %1 je příliš malá.").arg(t->m_recordLength));

    const QByteArray desc = device->read(t->m_headerLength - kHeaderSize);
    if (desc.size() < t->m_headerLength - kHeaderSize)
        return bad(DataError::BadHeader, QStringLiteral("záhlaví je zkrácené."));

    // Byte 0 of a record is its deletion mark, so the first field starts at 1. After the loop this
    // is the mark plus the sum of the field widths.
    int offset = 1;
    bool terminated = false;
    for (qsizetype p = 0; p + kFieldSize <= desc.size(); p += kFieldSize) {
        const char* d = desc.constData() + p;
        if (d[0] == kFieldEnd) {
            terminated = true;
            break;
        }
        DbfField f;
        // The name takes up to 11 bytes and ends at the first zero; whatever follows that zero is
        // not part of it.
        const char* nameEnd = static_cast<const char*>(memchr(d, 0, 11));
        f.name = QByteArray(d, nameEnd ? int(nameEnd - d) : 11).trimmed().toUpper();
        f.type = char(QChar::toUpper(uint(static_cast<unsigned char>(d[11]))));
        f.length = static_cast<unsigned char>(d[16]);
        f.decimals = static_cast<unsigned char>(d[17]);
        // Clipper and FoxPro keep the high byte of a long text field's width in
        // the decimals byte.
        if (f.type == 'C' && f.decimals > 0) {
            // A width byte of 44 with a decimals byte of 1 makes a field of 44 + 256 = 300
            // characters.
            f.length += f.decimals * 256;
            f.decimals = 0;
        }
        f.offset = offset;
        offset += f.length;
        t->m_fields.append(f);
    }
    // The loop looks only at whole 32-byte steps, so an end character that is the last single byte
    // of the header is never seen by it. A remainder of 1 is that normal case and gives no
    // warning.
    if (!terminated && desc.size() % kFieldSize != 1 && !desc.endsWith(kFieldEnd))
        t->m_warnings.append(QStringLiteral("záhlaví nekončí znakem 0x0D"));
    if (t->m_fields.isEmpty())
        return bad(DataError::BadHeader, QStringLiteral("tabulka nemá žádné pole."));
    // This check lets the readers add a field's offset and width to a record pointer without
    // leaving the record. Unused bytes at the end of a record do no harm and only give a warning.
    if (offset > t->m_recordLength)
        return bad(
            DataError::BadHeader,
            QStringLiteral("pole (%1 bajtů) se nevejdou do záznamu délky %2.").arg(offset).arg(t->m_recordLength));
    if (offset < t->m_recordLength)
        t->m_warnings.append(QStringLiteral("záznam má %1 nevyužitých bajtů").arg(t->m_recordLength - offset));

    const qint64 size = device->size();
    // Division drops a partial record: with a header of 65, records of 10 and a file of 96 bytes,
    // 31 / 10 gives 3 records, and the byte left over is the end mark. That is also why a surplus
    // of a single byte is not reported below.
    const qint64 available = size > t->m_headerLength ? (size - t->m_headerLength) / t->m_recordLength : 0;
    qint64 n = count;
    if (n > available) {
        const QString what =
            QStringLiteral("záhlaví udává %1 záznamů, soubor jich obsahuje jen %2.").arg(count).arg(available);
        if (mode == Mode::Strict)
            return bad(DataError::BadHeader, what);
        t->m_warnings.append(what);
        // Writing would store a smaller count and overwrite the torn tail:
        // the file stays as it is until the user repairs a copy.
        t->m_damage =
            DataError{DataError::BadHeader,
                      quoted(name) + QStringLiteral(": tabulka je poškozená, záhlaví udává %1 záznamů, soubor jich "
                                                    "obsahuje jen %2. Tabulka je otevřena jen pro čtení.")
                                         .arg(count)
                                         .arg(available)};
        n = available;
    } else if (size - t->m_headerLength - n * t->m_recordLength > 1) {
        // A torn append leaves bytes after the last counted record; they are
        // not records and the next append overwrites them.
        t->m_warnings.append(QStringLiteral("za posledním záznamem leží %1 bajtů navíc")
                                 .arg(size - t->m_headerLength - n * t->m_recordLength));
    }
    if (n * t->m_recordLength > kMaxRecordBytes)
        return bad(DataError::BadHeader, QStringLiteral("tabulka je příliš velká."));

    t->m_count = int(n);
    // Mapping avoids reading a large table into memory. Where it cannot be had, for a device that
    // is no file or when map() fails, the records are read whole into m_records.
    if (auto* file = qobject_cast<QFileDevice*>(device); file && n > 0) {
        if (const uchar* p = file->map(t->m_headerLength, n * t->m_recordLength)) {
            t->m_mapped = reinterpret_cast<const char*>(p);
            t->m_mappedCount = int(n);
            return t;
        }
    }
    t->m_records.resize(qsizetype(n) * t->m_recordLength);
    if (n > 0) {
        if (!device->seek(t->m_headerLength))
            return bad(DataError::ReadFailed, QStringLiteral("soubor nelze číst."));
        const qint64 got = device->read(t->m_records.data(), t->m_records.size());
        if (got != t->m_records.size())
            return bad(DataError::ReadFailed, QStringLiteral("záznamy nelze přečíst."));
    }
    return t;
}

// Builds a header for no records plus the end-of-file byte. Three fields give a header length of
// 32 + 3 * 32 + 1 = 129 and 130 bytes in all; the record length is the deletion mark plus the
// field widths.
QByteArray DbfTable::emptyTableBytes(const QList<DbfFieldDef>& fields)
{
    const int headerLength = kHeaderSize + kFieldSize * int(fields.size()) + 1;
    int recordLength = 1;
    for (const auto& f : fields)
        recordLength += f.length;

    QByteArray b(headerLength + 1, '\0');
    b[0] = 0x03;
    fillUpdate(b.data() + 1, 0);
    putLe16(b.data() + 8, quint16(headerLength));
    putLe16(b.data() + 10, quint16(recordLength));
    b[29] = char(kLanguageCp1250);
    char* d = b.data() + kHeaderSize;
    for (const auto& f : fields) {
        // Copies at most 10 characters and a closing zero, so a name longer than 10 would be cut.
        qstrncpy(d, f.name, 11);
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        d += kFieldSize;
    }
    *d++ = kFieldEnd;
    *d = kFileEnd;
    return b;
}

bool DbfTable::create(const QString& path, const QList<DbfFieldDef>& fields, DataError* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // NewOnly makes the open fail on an existing file instead of emptying it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, file.exists() ? DataError::Exists : DataError::WriteFailed,
                    quoted(name) + QStringLiteral(": tabulku nelze vytvořit (%1).").arg(file.errorString()));
    const QByteArray bytes = emptyTableBytes(fields);
    // Cleared first, so that a value left by an earlier call is not reported as the reason of this
    // failure.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || !synchronizuj(file.handle())) {
        const QString duvod = errno ? duvodChyby(errno) : file.errorString();
        // A half-written header would later read as a damaged table.
        file.remove();
        return fail(error, DataError::WriteFailed,
                    quoted(name) + QStringLiteral(": tabulku nelze zapsat (%1).").arg(duvod));
    }
    return true;
}

// The first match wins, which is what checkLayout() relies on to find a name given twice. Returns
// -1 for an unknown name.
int DbfTable::fieldIndex(QByteArrayView name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// Gives "N 10,2" for a number with decimals and "C 30" for a field without them.
QString fieldDescription(const DbfField& f)
{
    return f.decimals ? QStringLiteral("%1 %2,%3").arg(QChar(f.type)).arg(f.length).arg(f.decimals)
                      : QStringLiteral("%1 %2").arg(QChar(f.type)).arg(f.length);
}

QString fieldDescription(const DbfFieldDef& d)
{
    DbfField f;
    f.type = d.type;
    f.length = d.length;
    f.decimals = d.decimals;
    return fieldDescription(f);
}

bool padding(char c)
{
    return c == ' ' || c == '\0';
}

} // namespace

// From here on writeAt() fails with this error while reading goes on.
void DbfTable::setDamage(const DataError& damage)
{
    m_damage = damage;
}

// Compares the fields by name, so their order in the file does not matter. Returns the first
// difference: a field missing or of another shape, then one that does not belong, then a repeated
// name. It only reports; the table turns read-only when the result is passed to setDamage().
DataError DbfTable::checkLayout(const QList<DbfFieldDef>& expected) const
{
    auto difference = [&](const QString& what) {
        return DataError{DataError::BadLayout, errText(what + QStringLiteral(" Tabulka je otevřena jen pro čtení."))};
    };
    for (const DbfFieldDef& d : expected) {
        const int i = fieldIndex(d.name);
        if (i < 0)
            return difference(QStringLiteral("chybí pole %1 (%2).").arg(QLatin1String(d.name), fieldDescription(d)));
        const DbfField& f = m_fields[i];
        if (f.type != d.type || f.length != d.length || f.decimals != d.decimals)
            return difference(QStringLiteral("pole %1 je %2, má být %3.")
                                  .arg(QLatin1String(d.name), fieldDescription(f), fieldDescription(d)));
    }
    for (const DbfField& f : m_fields) {
        const bool known = std::any_of(expected.begin(), expected.end(), [&](const DbfFieldDef& d) {
            return QByteArrayView(d.name).compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            return difference(QStringLiteral("pole %1 do této tabulky nepatří.").arg(QString::fromLatin1(f.name)));
    }
    // A name given twice would leave the second field unreachable by name.
    for (int i = 0; i < m_fields.size(); ++i)
        if (fieldIndex(m_fields[i].name) != i)
            return difference(
                QStringLiteral("pole %1 je v záhlaví dvakrát.").arg(QString::fromLatin1(m_fields[i].name)));
    return {};
}

namespace {

// The field's bytes in a stored record, or null (and *error) outside the table.
const char* fieldBytes(const DbfTable& t, int row, int field, DataError* error)
{
    const char* r = t.record(row);
    if (field < 0 || field >= t.fields().size() || !r) {
        fail(error, DataError::OutOfRange,
             QStringLiteral("„%1“: záznam %2, pole %3 v tabulce není (%4 záznamů, %5 polí).")
                 .arg(t.fileName())
                 .arg(row + 1)
                 .arg(field + 1)
                 .arg(t.physicalCount())
                 .arg(t.fields().size()));
        return nullptr;
    }
    return r + t.fields()[field].offset;
}

} // namespace

// The field at its full width, padding included; the bytes are copied, so they stay valid when the
// table changes.
QByteArray DbfTable::raw(int row, int field, DataError* error) const
{
    const char* p = fieldBytes(*this, row, field, error);
    return p ? QByteArray(p, m_fields[field].length) : QByteArray();
}

QString DbfTable::text(int row, int field, DataError* error) const
{
    const char* p = fieldBytes(*this, row, field, error);
    return p ? fieldText(m_fields[field], p) : QString();
}

QDate DbfTable::date(int row, int field, DataError* error) const
{
    const char* p = fieldBytes(*this, row, field, error);
    return p ? parseDate(p, m_fields[field].length) : QDate();
}

// An empty field, an unreadable one and one outside the table all give 0; *isNull tells them from
// a stored zero, and *error is set only for the last.
Castka DbfTable::castka(int row, int field, bool* isNull, DataError* error) const
{
    const char* p = fieldBytes(*this, row, field, error);
    const std::optional<Castka> v = p ? parseCastka(p, m_fields[field].length) : std::nullopt;
    if (isNull)
        *isNull = !v;
    return v.value_or(Castka());
}

// Works from the bytes alone, so the record need not be stored in the table yet.
QString DbfTable::fieldText(const DbfField& f, const char* p)
{
    switch (f.type) {
    case 'D':
        return kratkeDatum(parseDate(p, f.length));
    case 'N':
    case 'F': {
        const std::optional<Castka> v = parseCastka(p, f.length);
        return v ? v->text() : QString();
    }
    case 'L':
        if (f.length < 1)
            return {};
        // Any other character, such as a blank or a question mark, is a logical not filled in and
        // reads as empty.
        return (p[0] == 'T' || p[0] == 't' || p[0] == 'Y' || p[0] == 'y')   ? QStringLiteral("T")
               : (p[0] == 'F' || p[0] == 'f' || p[0] == 'N' || p[0] == 'n') ? QStringLiteral("F")
                                                                            : QString();
    default: {
        // Only the padding at the end goes; leading blanks belong to the text.
        int e = f.length;
        while (e > 0 && padding(p[e - 1]))
            --e;
        return Cp1250::decode(p, e);
    }
    }
}

QDate DbfTable::parseDate(const char* p, int len)
{
    // Empty dates are eight blanks in some files and "00000000" in others;
    // anything that is not a calendar date reads as empty too.
    if (len < 8)
        return {};
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return {};
        v[i] = p[i] - '0';
    }
    const int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    const int m = v[4] * 10 + v[5];
    const int d = v[6] * 10 + v[7];
    if (y == 0)
        return {};
    return QDate(y, m, d); // invalid for 31.2. and the like
}

// The date as a day number, for work on many records without building a QDate for each. It accepts
// the same dates as parseDate() and returns 0 for the rest, so empty dates sort before real ones.
qint64 DbfTable::parseDay(const char* p, int len)
{
    if (len < 8)
        return 0;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return 0;
        v[i] = p[i] - '0';
    }
    const int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    const int m = v[4] * 10 + v[5];
    const int d = v[6] * 10 + v[7];
    if (y == 0 || m < 1 || m > 12 || d < 1)
        return 0;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap))
        return 0;
    // The Julian day of a proleptic Gregorian date; years 1..9999 keep every term positive.
    const int a = (14 - m) / 12;
    // The year is counted from March, which puts the leap day at its end. For 1 January 2000: a =
    // 1, yy = 6799, mm = 10, and the sum is 1 + 306 + 2481635 + 1699 - 67 + 16 - 32045 = 2451545.
    const qint64 yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// Reads a number field exactly, in integers. "  1250,5" gives whole 1250 and fraction 5000,
// together 12505000 ten-thousandths. Both point and comma are taken as the separator. No value is
// returned for a field that is empty, not a number or too large.
std::optional<Castka> DbfTable::parseCastka(const char* p, int len)
{
    int b = 0, e = len;
    while (b < e && padding(p[b]))
        ++b;
    while (e > b && padding(p[e - 1]))
        --e;
    if (b == e)
        return std::nullopt;
    bool negative = false;
    // The sign is stepped over here and applied at the very end, so rounding works on the size of
    // the number. A sign with nothing after it fails on the digit count below.
    if (p[b] == '-' || p[b] == '+')
        negative = p[b++] == '-';
    qint64 whole = 0;
    int digits = 0;
    for (; b < e && p[b] >= '0' && p[b] <= '9'; ++b, ++digits)
        if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, p[b] - '0', &whole))
            return std::nullopt;
    qint64 fraction = 0; // ten-thousandths
    bool roundUp = false;
    if (b < e && (p[b] == '.' || p[b] == ',')) {
        ++b;
        int places = 0;
        for (; b < e && p[b] >= '0' && p[b] <= '9'; ++b, ++digits, ++places) {
            // Digits after the fifth place are checked but have no weight. "-0,00015" gives
            // fraction 1 and roundUp, hence 2, and with the sign -0.0002.
            if (places < Castka::kMista)
                fraction = fraction * 10 + (p[b] - '0');
            else if (places == Castka::kMista)
                roundUp = p[b] >= '5'; // half away from zero: the fifth place decides
        }
        // Fills up the missing places: ",5" has fraction 5 after one digit and 5000 after three
        // more steps.
        for (; places < Castka::kMista; ++places)
            fraction *= 10;
    }
    if (b != e || digits == 0)
        return std::nullopt; // overflow asterisks or garbage read as empty
    qint64 v = 0;
    if (__builtin_mul_overflow(whole, Castka::kJednotka, &v) || __builtin_add_overflow(v, fraction + roundUp, &v))
        return std::nullopt;
    return Castka::zDesetitisicin(negative ? -v : v);
}

// Writes the amount right-aligned with a decimal point, or returns false and leaves out untouched;
// it never rounds or cuts. 1250.5 in a field 10 wide with 2 decimals becomes "1250.50" after three
// blanks.
bool DbfTable::formatCastka(Castka value, const DbfField& f, char* out)
{
    if (value.desetinnaMista() > f.decimals || f.length < 1)
        return false;
    const qint64 v = value.desetitisiciny();
    const quint64 a = v < 0 ? quint64(-v) : quint64(v);
    // A sign, the whole part, the point and the decimals, whose count comes from one header byte
    // and so is at most 255, fit in 300 characters.
    char buf[300];
    int n = 0;
    if (v < 0)
        buf[n++] = '-';
    const QByteArray whole = QByteArray::number(a / Castka::kJednotka);
    memcpy(buf + n, whole.constData(), whole.size());
    n += int(whole.size());
    if (f.decimals > 0) {
        if (n + 1 + f.decimals > f.length)
            return false;
        buf[n++] = '.';
        quint64 fraction = a % Castka::kJednotka;
        for (int i = 0, scale = 1000; i < f.decimals; ++i, scale /= 10) {
            // From the fifth place on scale is 0, so the test of i also keeps the division from
            // running; those places are filled with zeros.
            buf[n++] = i < Castka::kMista ? char('0' + fraction / scale) : '0';
            if (i < Castka::kMista)
                fraction %= scale;
        }
    }
    if (n > f.length)
        return false;
    memset(out, ' ', f.length - n);
    memcpy(out + (f.length - n), buf, n);
    return true;
}

// An invalid date empties the field at any width. A valid one needs exactly 8 bytes and a
// four-digit year: 5 March 2024 becomes "20240305".
bool DbfTable::formatDate(const QDate& d, const DbfField& f, char* out)
{
    if (!d.isValid()) {
        memset(out, ' ', f.length);
        return true;
    }
    if (f.length != 8 || d.year() < 1 || d.year() > 9999)
        return false;
    const QByteArray s = QByteArray::number(d.year()).rightJustified(4, '0') +
                         QByteArray::number(d.month()).rightJustified(2, '0') +
                         QByteArray::number(d.day()).rightJustified(2, '0');
    memcpy(out, s.constData(), 8);
    return true;
}

QByteArray DbfTable::blankRecord() const
{
    // The blank in byte 0 marks the record as not deleted; blanks elsewhere read as empty fields.
    return QByteArray(m_recordLength, ' ');
}

// Returns a run of records that lie next to each other in memory, starting at first, with its
// length in *count. A run never crosses from the mapping into m_records. Mapped runs are limited
// to about kBlok bytes but hold at least one record, so a walk always advances; the appended rows
// come as one run. first must be below m_count.
const char* DbfTable::blok(int first, int* count) const
{
    if (first >= m_mappedCount) {
        *count = m_count - first;
        return m_records.constData() + qsizetype(first - m_mappedCount) * m_recordLength;
    }
    *count = int(qMin<qsizetype>(m_mappedCount - first, qMax<qsizetype>(1, kBlok / m_recordLength)));
    return m_mapped + qsizetype(first) * m_recordLength;
}

// The counterpart of blok(), called once its run has been read. Appended rows are ordinary memory
// and are kept. Released pages can still be read later; the system brings them in again.
void DbfTable::pustBlok(int first, int count) const
{
    if (first >= m_mappedCount)
        return;
    // The file's pages stay in the system's cache; only this process stops
    // holding them. Pages the chunk shares with its neighbours stay.
    static const quintptr page = quintptr(::sysconf(_SC_PAGESIZE));
    const quintptr start = reinterpret_cast<quintptr>(m_mapped + qsizetype(first) * m_recordLength);
    const quintptr end = reinterpret_cast<quintptr>(m_mapped + qsizetype(qMin(first + count, m_mappedCount)) * m_recordLength);
    // The start is rounded up and the end down, so only whole pages inside the run go. With pages
    // of 4096, a run from 5000 to 13000 releases 8192 to 12288, one page.
    const quintptr a = (start + page - 1) & ~(page - 1);
    const quintptr b = end & ~(page - 1);
    if (b > a)
        ::madvise(reinterpret_cast<void*>(a), size_t(b - a), MADV_DONTNEED);
}

namespace {

bool jeCislo(const DbfField& f)
{
    return f.type == 'N' || f.type == 'F';
}

// Sums are kept in 128 bits, so a column can add up to more than an amount holds without wrapping;
// this tells whether the total still fits.
bool vRozsahuCastky(__int128 v)
{
    return v <= Castka::kMax && v >= -__int128(Castka::kMax);
}

} // namespace

// Collects the sums of all number fields during one pass over the records, so a pass made for
// another purpose can supply them as well. If the stored sums are of the current version, pridej()
// and uloz() do nothing. The value -1 in m_chybne means no faulty record so far.
DbfTable::SouctyPruchod::SouctyPruchod(const DbfTable& t)
    : m_t(t), m_potreba(t.m_soucty.verze != t.m_version), m_soucty(size_t(t.m_fields.size())),
      m_chybne(size_t(t.m_fields.size()), -1)
{
}

// Expects the live records in rising row order, each once: the caller leaves out deleted ones, and
// the first faulty row met is taken as the lowest.
void DbfTable::SouctyPruchod::pridej(int row, const char* rec)
{
    if (!m_potreba)
        return;
    for (qsizetype i = 0; i < m_t.m_fields.size(); ++i) {
        const DbfField& f = m_t.m_fields[i];
        if (!jeCislo(f))
            continue;
        const char* p = rec + f.offset;
        if (const std::optional<Castka> c = parseCastka(p, f.length)) {
            m_soucty[size_t(i)] += c->desetitisiciny();
        } else if (m_chybne[size_t(i)] < 0) {
            // A value that does not parse is faulty only if it holds something besides padding; a
            // field of blanks is just empty.
            for (int k = 0; k < f.length; ++k)
                if (!padding(p[k])) {
                    m_chybne[size_t(i)] = row;
                    break;
                }
        }
    }
}

// To be called after the last record, since the sums are then taken as complete for this version.
// The vectors are moved away, and clearing m_potreba keeps a later call from using them.
void DbfTable::SouctyPruchod::uloz()
{
    if (!m_potreba)
        return;
    m_t.m_soucty.soucty = std::move(m_soucty);
    m_t.m_soucty.chybne = std::move(m_chybne);
    m_t.m_soucty.verze = m_t.m_version;
    m_potreba = false;
}

// The sum of one number field over the live records. The first question after a change that
// dropped the sums takes a pass and fills in all number fields; the next ones are answered from
// memory. Another kind of field gives an empty result.
DbfTable::Soucet DbfTable::soucet(int field) const
{
    if (field < 0 || field >= m_fields.size() || !jeCislo(m_fields[field]))
        return {};
    if (m_soucty.verze != m_version) {
        SouctyPruchod pruchod(*this);
        projdi([&](int row, const char* rec) {
            if (rec[0] != '*')
                pruchod.pridej(row, rec);
        });
        pruchod.uloz();
    }
    const __int128 s = m_soucty.soucty[size_t(field)];
    Soucet out;
    out.pretekl = !vRozsahuCastky(s);
    // A total outside the range is flagged and given as 0, never as a wrapped amount.
    out.castka = out.pretekl ? Castka() : Castka::zDesetitisicin(qint64(s));
    out.chybnyRadek = m_soucty.chybne[size_t(field)];
    return out;
}

// Carries the sums over one changed record instead of passing through the table again: the old
// values are subtracted and the new ones added. before is null for an appended record, after for a
// deleted one. Changing 100 to 250 adds -1000000 and then 2500000 ten-thousandths.
void DbfTable::upravSoucty(int row, const char* before, const char* after)
{
    // Called with the version before the change; sums of another version are dropped.
    if (m_soucty.verze != m_version) {
        m_soucty.verze = 0;
        return;
    }
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const DbfField& f = m_fields[i];
        if (!jeCislo(f))
            continue;
        for (int strana = 0; strana < 2; ++strana) {
            const char* rec = strana == 0 ? before : after;
            if (!rec || rec[0] == '*')
                continue;
            const char* p = rec + f.offset;
            if (const std::optional<Castka> c = parseCastka(p, f.length)) {
                m_soucty.soucty[size_t(i)] += strana == 0 ? -c->desetitisiciny() : c->desetitisiciny();
                continue;
            }
            const bool prazdne = std::all_of(p, p + f.length, padding);
            if (prazdne)
                continue;
            // A faulty value adds nothing to the sum, but the lowest such row has to stay known. A
            // new fault in row 3 replaces a known one in row 8, while one in row 12 leaves it.
            int& chybny = m_soucty.chybne[size_t(i)];
            if (strana == 0 && chybny == row) {
                // The first faulty record changes: which one is first now takes a pass.
                m_soucty.verze = 0;
                return;
            }
            if (strana == 1 && (chybny < 0 || row < chybny))
                chybny = row;
        }
    }
    m_soucty.verze = m_version + 1; // the version this change makes
}

// Looks up a result kept by ulozVysledek(), null if there is none for this version. The type is
// not stored, so the caller must cast back to the one it saved under the same key.
std::shared_ptr<const void> DbfTable::vysledek(const QByteArray& klic) const
{
    for (size_t i = 0; i < m_vysledky.size(); ++i) {
        if (m_vysledky[i].klic != klic)
            continue;
        if (m_vysledky[i].verze != m_version) {
            m_vysledky.erase(m_vysledky.begin() + qsizetype(i));
            return nullptr;
        }
        // The entry found moves to the end: a hit on A turns A, B, C into B, C, A. The front is
        // thus the entry unused the longest, the one ulozVysledek() drops when full.
        std::rotate(m_vysledky.begin() + qsizetype(i), m_vysledky.begin() + qsizetype(i) + 1, m_vysledky.end());
        return m_vysledky.back().hodnota;
    }
    return nullptr;
}

void DbfTable::ulozVysledek(const QByteArray& klic, std::shared_ptr<const void> hodnota) const
{
    // A few orders and lists per table; the oldest and the stale ones go first.
    constexpr size_t kNejvic = 12;
    // Removing the entry of the same key keeps at most one per key. Whoever still holds a shared
    // pointer to a dropped result can go on using it.
    std::erase_if(m_vysledky, [&](const Vysledek& v) { return v.klic == klic || v.verze != m_version; });
    if (m_vysledky.size() >= kNejvic)
        m_vysledky.erase(m_vysledky.begin());
    m_vysledky.push_back({klic, m_version, std::move(hodnota)});
}

// Record and header writes all pass through here, so the tests for damage and for a read-only file
// stand in one place. A write that stores fewer bytes than asked counts as failed.
bool DbfTable::writeAt(qint64 pos, const char* data, qint64 size, DataError* error)
{
    if (m_damage.isError())
        return fail(error, m_damage.code, m_damage.message);
    if (!m_device->isWritable())
        return fail(error, DataError::WriteFailed, errText(QStringLiteral("tabulku nelze zapisovat (jen pro čtení).")));
    errno = 0;
    if (!m_device->seek(pos) || m_device->write(data, size) != size) {
        const QString duvod = errno ? duvodChyby(errno) : m_device->errorString();
        return fail(error, DataError::WriteFailed, errText(QStringLiteral("zápis se nezdařil (%1).").arg(duvod)));
    }
    return true;
}

// Brings the written data to the disk, unless the table is not durable. Inside a batch it only
// notes that something is waiting, and the outermost endBatch() does it once. A device without a
// file handle has nothing to bring anywhere and succeeds.
bool DbfTable::sync(DataError* error)
{
    if (!m_durable)
        return true;
    if (m_batch > 0) {
        m_unsynced = true;
        return true;
    }
    m_unsynced = false;
    auto* file = qobject_cast<QFileDevice*>(m_device);
    if (!file || file->handle() < 0 || synchronizuj(file->handle()))
        return true;
    return fail(error, DataError::WriteFailed,
                errText(QStringLiteral("zápis se nepodařilo uložit na disk (%1).").arg(duvodChyby(errno))));
}

// Batches may be nested; only the end of the outermost one syncs, and only if a write asked for
// it.
bool DbfTable::endBatch(DataError* error)
{
    if (m_batch > 0)
        --m_batch;
    if (m_batch > 0)
        return true;
    // The next write looks at the file again.
    m_checkedInBatch = false;
    return !m_unsynced || sync(error);
}

// Tells whether another program has replaced, shortened or extended the file since it was opened.
// Called before a change, because writing by a remembered count could overwrite foreign records.
// Once a change is found the answer stays the same until the table is opened anew.
DataError DbfTable::checkFile()
{
    if (m_damage.code == DataError::Changed)
        return m_damage;
    // A batch is one change made at once: the file is looked at once, at its first write.
    if (m_batch > 0 && m_checkedInBatch)
        return {};
    auto* file = qobject_cast<QFileDevice*>(m_device);
    // A table opened on a bare device has no path to compare with.
    if (m_path.isEmpty() || !file || file->handle() < 0)
        return {};
    m_checkedInBatch = m_batch > 0;
    const int fd = file->handle();
    QString what;
    struct stat open;
    struct stat named;
    const qint64 records = m_headerLength + qint64(m_count) * m_recordLength;
    // The count is read straight from the file with pread(), which leaves the device's position
    // alone. Our own appends keep m_count equal to it, so a difference comes from another writer.
    // The path is examined besides the handle because a file renamed over ours leaves the handle
    // on the old one.
    unsigned char count[4];
    if (::fstat(fd, &open) != 0 || ::stat(QFile::encodeName(m_path).constData(), &named) != 0 ||
        named.st_dev != open.st_dev || named.st_ino != open.st_ino || quint64(open.st_ino) != m_fileInode ||
        quint64(open.st_dev) != m_fileDevice)
        what = QStringLiteral("soubor byl nahrazen jiným nebo odstraněn");
    else if (open.st_size < records)
        what = QStringLiteral("soubor se zkrátil");
    else if (!m_damage.isError() && // a damaged table's header counts more than it holds
             (::pread(fd, count, 4, 4) != 4 || le32(reinterpret_cast<const char*>(count)) != quint32(m_count)))
        what = QStringLiteral("počet záznamů v záhlaví se změnil");
    if (what.isEmpty())
        return {};
    if (m_mapped && open.st_size < records) {
        // Pages past the new end would end the program on the next read;
        // blank memory takes their place.
        const long page = ::sysconf(_SC_PAGESIZE);
        const quintptr start = reinterpret_cast<quintptr>(m_mapped);
        // A fixed mapping must start on a page boundary, while the records start after the header,
        // usually inside a page. The start is moved down and the length grows by the same
        // distance. The address stays, so m_mapped remains valid and its records read as zero
        // bytes.
        const quintptr aligned = start & ~quintptr(page - 1);
        const size_t length = size_t(start - aligned) + size_t(qint64(m_mappedCount) * m_recordLength);
        ::mmap(reinterpret_cast<void*>(aligned), length, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    }
    // Kept in m_damage, so writeAt() refuses as well, even within a batch that skips the check.
    m_damage = DataError{DataError::Changed,
                         errText(QStringLiteral("tabulku mezitím změnil jiný program (%1). Nic dalšího se do ní "
                                                "nezapíše; otevřete ji znovu (přejděte na jinou stránku a zpět), "
                                                "načte se taková, jaká je teď.")
                                     .arg(what))};
    return m_damage;
}

// Stores the date of change and the count in one write of 7 bytes from offset 1. Changes that keep
// the count call it too, for the date.
bool DbfTable::writeCount(int count, DataError* error)
{
    char upd[7];
    fillUpdate(upd, count);
    if (!writeAt(1, upd, sizeof upd, error))
        return false;
    if (m_clearMdxFlag) {
        // We keep no .mdx; a stale one must not be trusted by other programs.
        const char zero = 0;
        if (!writeAt(28, &zero, 1, error))
            return false;
        // Cleared only after the write succeeded, so a failed one is tried again with the next
        // change.
        m_clearMdxFlag = false;
    }
    return true;
}

// Adds a record at the end of the file and returns its row, or -1 with *error. The count in memory
// grows only after both writes succeeded, so after a failure the next append writes to the same
// place.
int DbfTable::append(const QByteArray& recordBytes, DataError* error)
{
    if (const DataError changed = checkFile(); changed.isError()) {
        fail(error, changed.code, changed.message);
        return -1;
    }
    if (recordBytes.size() != m_recordLength) {
        fail(error, DataError::BadRecord,
             errText(QStringLiteral("záznam má %1 bajtů, tabulka %2.").arg(recordBytes.size()).arg(m_recordLength)));
        return -1;
    }
    // This is where the old end mark stands. With a header of 65 and three records of 10 the new
    // one goes to 95, and 11 bytes are written, the last being the new end mark.
    const qint64 pos = m_headerLength + qint64(m_count) * m_recordLength;
    QByteArray bytes = recordBytes;
    bytes.append(kFileEnd);
    // Record first, count after: a kill in between leaves the old count. The
    // record reaches the disk before the count does, so a power loss too
    // never leaves a count that names a record that is not there.
    if (!writeAt(pos, bytes.constData(), bytes.size(), error) || !sync(error))
        return -1;
    if (!writeCount(m_count + 1, error) || !sync(error))
        return -1;
    // Must come before m_version is raised, since upravSoucty() compares with the old version;
    // m_count is still the row number of the new record.
    upravSoucty(m_count, nullptr, recordBytes.constData());
    // The mapping keeps the size it got on opening, so new rows are held here.
    m_records.append(recordBytes);
    ++m_count;
    ++m_version;
    // The two together say that this version differs from the one before only by this added row.
    m_lastAppendRow = m_count - 1;
    m_lastAppendVersion = m_version;
    return m_count - 1;
}

bool DbfTable::rewrite(int row, const QByteArray& recordBytes, DataError* error)
{
    if (const DataError changed = checkFile(); changed.isError())
        return fail(error, changed.code, changed.message);
    if (!record(row))
        return fail(error, DataError::OutOfRange,
                    errText(QStringLiteral("záznam %1 v tabulce není (%2 záznamů).").arg(row + 1).arg(m_count)));
    if (recordBytes.size() != m_recordLength)
        return fail(
            error, DataError::BadRecord,
            errText(QStringLiteral("záznam má %1 bajtů, tabulka %2.").arg(recordBytes.size()).arg(m_recordLength)));
    // A copy, not a pointer: for a mapped row the write below changes the very bytes record()
    // points to, and the old values are needed for the sums.
    const QByteArray before(record(row), m_recordLength);
    if (!writeAt(m_headerLength + qint64(row) * m_recordLength, recordBytes.constData(), m_recordLength, error))
        return false;
    // The count is unchanged; this renews the date in the header.
    if (!writeCount(m_count, error) || !sync(error))
        return false;
    if (row >= m_mappedCount) // the mapping already shows what was written
        memcpy(m_records.data() + qsizetype(row - m_mappedCount) * m_recordLength, recordBytes.constData(),
               m_recordLength);
    upravSoucty(row, before.constData(), recordBytes.constData());
    ++m_version;
    return true;
}

// Sets the deletion mark and leaves the data in place. The record still counts in m_count, so the
// row numbers of the others do not move.
bool DbfTable::markDeleted(int row, DataError* error)
{
    if (const DataError changed = checkFile(); changed.isError())
        return fail(error, changed.code, changed.message);
    if (!record(row))
        return fail(error, DataError::OutOfRange,
                    errText(QStringLiteral("záznam %1 v tabulce není (%2 záznamů).").arg(row + 1).arg(m_count)));
    const char flag = '*';
    const QByteArray before(record(row), m_recordLength);
    if (!writeAt(m_headerLength + qint64(row) * m_recordLength, &flag, 1, error))
        return false;
    if (!writeCount(m_count, error) || !sync(error))
        return false;
    if (row >= m_mappedCount)
        m_records[qsizetype(row - m_mappedCount) * m_recordLength] = flag;
    // Without a record after the change the old values are only subtracted.
    upravSoucty(row, before.constData(), nullptr);
    ++m_version;
    return true;
}

// Physically removes the last record, whether marked deleted or not. An empty table is left as it
// is and counts as success.
bool DbfTable::dropLast(DataError* error)
{
    // The result can be dropped here, because a change found is also kept in m_damage, which the
    // next test reads together with older damage.
    checkFile();
    if (m_damage.isError())
        return fail(error, m_damage.code, m_damage.message);
    if (m_count == 0)
        return true;
    // Count first: a kill before the truncation leaves an uncounted tail.
    if (!writeCount(m_count - 1, error))
        return false;
    --m_count;
    // Pages past the new end of the file must never be read again.
    m_mappedCount = qMin(m_mappedCount, m_count);
    // With 10 mapped and 2 appended rows, 11 remain, the border stays at 10 and one record is kept
    // here. With 10 mapped rows alone the border falls to 9 and nothing is kept.
    m_records.truncate(qsizetype(m_count - m_mappedCount) * m_recordLength);
    // The sums are dropped, not adjusted; the next soucet() takes a pass.
    m_soucty.verze = 0;
    ++m_version;
    const qint64 end = m_headerLength + qint64(m_count) * m_recordLength;
    // One byte more than the records, for the end mark written next. A device that is not a QFile
    // keeps its length, and only the count and the mark tell where the table ends.
    if (auto* file = qobject_cast<QFile*>(m_device))
        file->resize(end + 1);
    const char eof = kFileEnd;
    return writeAt(end, &eof, 1, error);
}
