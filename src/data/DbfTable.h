#pragma once

#include "Castka.h"
#include "DataError.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

// One field of a table as it stands in the header.
struct DbfField
{
    QByteArray name; // upper case, at most 10 characters
    char type = 'C'; // C text, D date, N/F number, L logical; others read as text
    int length = 0;
    int decimals = 0;
    int offset = 0; // byte offset inside the record, after the deletion flag
};

// What a new table is made of.
struct DbfFieldDef
{
    const char* name;
    char type;
    int length;
    int decimals = 0;
};

// A dBASE III table held in memory and written through on every change.
//
// Layout: 32-byte header (version, last update YYMMDD, record count, header
// length, record length, ..., language driver at byte 29), 32 bytes per field,
// 0x0D, then the records (one flag byte ' ' or '*' and the fields), then 0x1A.
//
// Crash safety: a new record's bytes go to the file before the header's
// record count, so a program killed at any moment leaves a table that opens
// and holds every record whose write had returned.
class DbfTable
{
public:
    enum class Mode
    {
        Strict,
        Lenient
    };

    ~DbfTable();

    // Opens a file for reading and writing (read-only if writing is refused).
    static std::shared_ptr<DbfTable> openFile(const QString& path, DataError* error);
    // Reads a table from a device the caller owns; writes go to the same device.
    // Lenient mode accepts a record count beyond the end of the file, reads
    // the whole records that are there and marks the table damaged (see
    // damage()); strict mode refuses it. Bytes after the last counted record
    // (a program killed while it appended) are no damage: the next append
    // overwrites them.
    static std::shared_ptr<DbfTable> open(QIODevice* device, const QString& name, DataError* error,
                                          Mode mode = Mode::Lenient);
    // Writes an empty table. Refuses to overwrite an existing file.
    static bool create(const QString& path, const QList<DbfFieldDef>& fields, DataError* error);
    static QByteArray emptyTableBytes(const QList<DbfFieldDef>& fields);

    QString fileName() const { return m_name; } // the name used in messages
    QString path() const { return m_path; }
    const QList<DbfField>& fields() const { return m_fields; }
    int fieldIndex(QByteArrayView name) const; // -1 if there is none
    int recordLength() const { return m_recordLength; }
    int headerLength() const { return m_headerLength; }

    int physicalCount() const { return m_count; } // deleted records included
    // A row outside 0..physicalCount()-1 reads as deleted.
    bool isDeleted(int row) const
    {
        const char* r = record(row);
        return !r || r[0] == '*';
    }
    // The bytes of a stored record (flag first), or null for a row outside the table.
    const char* record(int row) const
    {
        if (row < 0 || row >= m_count)
            return nullptr;
        return row < m_mappedCount ? m_mapped + qsizetype(row) * m_recordLength
                                   : m_records.constData() + qsizetype(row - m_mappedCount) * m_recordLength;
    }
    // Problems found while reading in lenient mode (for `kvdbf check`).
    const QStringList& warnings() const { return m_warnings; }

    // Why nothing may be written to this table (code None when it may be):
    // a header that counts more records than the file holds, or a field
    // layout that differs from the catalogue. Every write then fails with
    // this error, so a damaged file is never "repaired" behind the user's back.
    const DataError& damage() const { return m_damage; }
    void setDamage(const DataError& damage);
    // Compares the fields with a layout (names, types, widths, decimals; the
    // order does not matter). Returns the first difference, naming the file.
    DataError checkLayout(const QList<DbfFieldDef>& expected) const;

    // Field values of a stored record, read as Dataset reads them. Damaged
    // values read as empty. A row or field outside the table reads as empty
    // and sets *error (OutOfRange).
    QString text(int row, int field, DataError* error = nullptr) const;
    QDate date(int row, int field, DataError* error = nullptr) const;
    // An empty or unreadable number reads as 0 with *isNull set.
    Castka castka(int row, int field, bool* isNull = nullptr, DataError* error = nullptr) const;
    QByteArray raw(int row, int field, DataError* error = nullptr) const;

    // Writes; each returns false and sets *error when the file refuses or
    // the table is damaged.
    int append(const QByteArray& recordBytes, DataError* error); // the new row, or -1
    bool rewrite(int row, const QByteArray& recordBytes, DataError* error);
    bool markDeleted(int row, DataError* error);
    // Drops the last physical record from the file (the scratch table stays small).
    bool dropLast(DataError* error);

    // Whether the file is still the table read at opening: the same file
    // under its name (not replaced by a rename or removed), no shorter than
    // its records, with the same record count in its header. A table changed
    // by another program is never written again (every write fails with
    // this error) and its records beyond the new end read as blank instead
    // of ending the program; the caller opens it anew. Checked by every write
    // and by the datasets before they read rows; a few microseconds.
    DataError checkFile();

    // Writes between beginBatch() and endBatch() reach the disk together at
    // endBatch(), for a change of many records at once, and the file is
    // checked (checkFile()) once, at the first of them; a single post syncs
    // and checks on its own.
    void beginBatch() { ++m_batch; }
    bool endBatch(DataError* error);
    // A scratch table, empty between uses, need not reach the disk at all.
    void setDurable(bool durable) { m_durable = durable; }

    // Visits every stored record (deleted ones too, flag byte first) in
    // physical order: visit(row, bytes). The file is read in chunks of about
    // 4 MiB and the pages of each chunk are let go once it has been read, so
    // a pass over a large table does not bring the whole file into the
    // process's memory the way touching every mapped page would.
    template <typename F> void projdi(F&& visit) const { projdi(0, m_count, std::forward<F>(visit)); }
    // The same over the rows od..po-1: parts of one pass may run on several
    // threads at once, as long as nothing writes to the table meanwhile.
    template <typename F> void projdi(int od, int po, F&& visit) const
    {
        for (int first = qMax(0, od); first < qMin(po, m_count);) {
            int n = 0;
            const char* p = blok(first, &n);
            n = qMin(n, po - first);
            for (int i = 0; i < n; ++i)
                visit(first + i, p + qsizetype(i) * m_recordLength);
            pustBlok(first, n);
            first += n;
        }
    }
    // Records first.. read in one go: a pointer to *count of them, and
    // letting go of their pages after reading them.
    const char* blok(int first, int* count) const;
    void pustBlok(int first, int count) const;
    // Lets go of every page of the file this process holds (they stay in
    // the system's cache); what is read next comes back on its own.
    void pustStranky() const { pustBlok(0, m_mappedCount); }
    static constexpr qsizetype kBlok = 4 * 1024 * 1024;

    // The sum of a numeric field over the records not deleted, exact.
    struct Soucet
    {
        Castka castka;
        bool pretekl = false; // beyond Castka's range
        int chybnyRadek = -1; // first row whose bytes are no number, -1 for none
    };
    // Kept with the table while its version is unchanged and carried
    // through this program's own changes record by record, so a balance
    // after an added entry costs no pass over the table. A field that is
    // no number sums to 0.
    Soucet soucet(int field) const;
    // Gathers the sums of every numeric field in a pass someone makes
    // anyway (a dataset building its view over all records): pridej() each
    // record not deleted, then uloz(). Does nothing when they are current.
    class SouctyPruchod
    {
    public:
        explicit SouctyPruchod(const DbfTable& t);
        bool potreba() const { return m_potreba; }
        void pridej(int row, const char* rec);
        void uloz();

    private:
        const DbfTable& m_t;
        bool m_potreba;
        std::vector<__int128> m_soucty;
        std::vector<int> m_chybne;
    };

    // Results computed from every record (sorted views, lists of distinct
    // values), kept while the table's version is unchanged: the caller
    // names what it kept by a key of its own. Lost on any change, except
    // where the caller hands back one it brought up to date itself.
    std::shared_ptr<const void> vysledek(const QByteArray& klic) const;
    void ulozVysledek(const QByteArray& klic, std::shared_ptr<const void> hodnota) const;

    // Incremented by every change; datasets compare it to know when to re-sort.
    quint64 version() const { return m_version; }
    // Row of the last append and the version it made (for cheap re-sorting).
    int lastAppendedRow() const { return m_lastAppendRow; }
    quint64 lastAppendVersion() const { return m_lastAppendVersion; }

    // The one reader of a field's bytes (p points at the field, f.length
    // bytes): text without trailing blanks or NULs, dates as d.M.yyyy,
    // numbers in the shortest amount form ("1250,5"), logicals as "T"/"F".
    static QString fieldText(const DbfField& f, const char* p);
    // Empty dates are blanks, NULs or "00000000"; anything that is no calendar date reads as empty too.
    static QDate parseDate(const char* p, int len);
    // The same date as its Julian day (QDate::toJulianDay), straight from
    // the eight digits without building a date; 0 for an empty one.
    static qint64 parseDay(const char* p, int len);
    // A stored number: blanks/NULs around, optional sign, digits, '.' (some
    // writers put ','). Digits past the fourth decimal are rounded half away
    // from zero. Nothing for an empty field, overflow asterisks, garbage or
    // a value beyond Castka's range.
    static std::optional<Castka> parseCastka(const char* p, int len);
    // Format a value into a field's bytes (f.length of them). False, with
    // nothing written, when it does not fit: a number wider than the field
    // or with more decimal places than it has, a date into a field that is
    // not 8 wide or a year outside 1..9999.
    static bool formatCastka(Castka value, const DbfField& f, char* out);
    static bool formatDate(const QDate& d, const DbfField& f, char* out); // an invalid date writes blanks
    QByteArray blankRecord() const;

private:
    DbfTable() = default;
    bool writeAt(qint64 pos, const char* data, qint64 size, DataError* error);
    bool writeCount(int count, DataError* error);
    bool sync(DataError* error); // the written bytes reach the disk
    QString errText(const QString& what) const;
    // Carries the kept sums over one change of a record (null: no record).
    void upravSoucty(int row, const char* before, const char* after);

    QIODevice* m_device = nullptr;
    std::unique_ptr<QIODevice> m_ownedDevice;
    QString m_name;
    QString m_path;
    QList<DbfField> m_fields;
    // Records 0..m_mappedCount-1 are read straight from the file's pages
    // (a shared mapping, so our own writes show in it); a table of 30 MB then
    // opens without copying it into fresh memory. Later records, and all of
    // them when the device is no file, live in m_records.
    const char* m_mapped = nullptr;
    int m_mappedCount = 0;
    QByteArray m_records;
    QStringList m_warnings;
    DataError m_damage;
    int m_count = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
    bool m_clearMdxFlag = false; // the old index file is not kept up to date
    quint64 m_fileDevice = 0;    // identity of the file opened, to notice a replaced one
    quint64 m_fileInode = 0;
    int m_batch = 0;
    bool m_unsynced = false;
    bool m_checkedInBatch = false;
    bool m_durable = true;
    quint64 m_version = 1;
    int m_lastAppendRow = -1;
    quint64 m_lastAppendVersion = 0;

    struct Soucty
    {
        quint64 verze = 0;
        std::vector<__int128> soucty; // per field; numeric fields only
        std::vector<int> chybne;
    };
    mutable Soucty m_soucty;
    struct Vysledek
    {
        QByteArray klic;
        quint64 verze = 0;
        std::shared_ptr<const void> hodnota;
    };
    mutable std::vector<Vysledek> m_vysledky; // the most recently used last
};
