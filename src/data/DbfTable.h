#pragma once

#include "DataError.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>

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
    enum class Mode { Strict, Lenient };

    ~DbfTable();

    // Opens a file for reading and writing (read-only if writing is refused).
    static std::shared_ptr<DbfTable> openFile(const QString& path, DataError* error);
    // Reads a table from a device the caller owns; writes go to the same device.
    // Lenient mode accepts a record count beyond the end of the file and reads
    // the records that are there; strict mode refuses it.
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
    bool isDeleted(int row) const { return record(row)[0] == '*'; }
    const char* record(int row) const
    {
        Q_ASSERT(row >= 0 && row < m_count); // callers iterate 0..physicalCount()-1
        return row < m_mappedCount ? m_mapped + qsizetype(row) * m_recordLength
                                   : m_records.constData() + qsizetype(row - m_mappedCount) * m_recordLength;
    }
    // Problems found while reading in lenient mode (for `kvdbf check`).
    const QStringList& warnings() const { return m_warnings; }

    // Field values of a stored record. Damaged values read as empty.
    QString text(int row, int field) const;
    QDate date(int row, int field) const;
    double number(int row, int field, bool* isNull = nullptr) const;
    QByteArray raw(int row, int field) const;

    // Writes; each returns false and sets *error when the file refuses.
    int append(const QByteArray& recordBytes, DataError* error); // the new row, or -1
    bool rewrite(int row, const QByteArray& recordBytes, DataError* error);
    bool markDeleted(int row, DataError* error);
    // Drops the last physical record from the file (the scratch table stays small).
    bool dropLast(DataError* error);

    // Incremented by every change; datasets compare it to know when to re-sort.
    quint64 version() const { return m_version; }
    // Row of the last append and the version it made (for cheap re-sorting).
    int lastAppendedRow() const { return m_lastAppendRow; }
    quint64 lastAppendVersion() const { return m_lastAppendVersion; }

    // Raw value helpers shared with the datasets.
    static QDate parseDate(const char* p, int len);
    static double parseNumber(const char* p, int len, bool* isNull);
    // Formats a value into a field's bytes; false if it does not fit.
    static bool formatNumber(double value, const DbfField& f, char* out);
    static void formatDate(const QDate& d, char* out); // 8 bytes
    QByteArray blankRecord() const;

private:
    DbfTable() = default;
    bool writeAt(qint64 pos, const char* data, qint64 size, DataError* error);
    bool writeCount(int count, DataError* error);
    QString errText(const QString& what) const;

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
    int m_count = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
    bool m_clearMdxFlag = false; // the old index file is not kept up to date
    quint64 m_version = 1;
    int m_lastAppendRow = -1;
    quint64 m_lastAppendVersion = 0;
};
