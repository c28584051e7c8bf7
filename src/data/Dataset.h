#pragma once

#include "DataError.h"
#include "DbfTable.h"
#include "Filter.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// A named cursor over one table: its own order, filter, current record and
// edit buffer. Datasets on the same file share one DbfTable, so a change
// posted through one is seen by the others at their next access.
class Dataset
{
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // Named orders of the family table besides the single-field ones.
    static constexpr const char* kMesicDen = "MESICDEN"; // month, then day of NAROZENINY
    static constexpr const char* kPomocna = "POMOCNA";

    explicit Dataset(const QString& name, const QString& tableName = {});
    ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    QString name() const { return m_name; }
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    void setTableName(const QString& fileName) { m_tableName = fileName; }
    QString tableName() const { return m_tableName; }
    QString lastError() const { return m_lastError.message; }

    // Opening an open dataset does nothing. The file name is matched without
    // regard to letter case. Returns false and sets *error if the table
    // cannot be opened.
    bool open(DataError* error = nullptr);
    // Cancels an unposted change; keeps order and filter for the next open.
    void close();
    bool isOpen() const { return m_table != nullptr; }
    State state() const { return m_state; }
    DbfTable* table() const { return m_table.get(); }

    // "" is stored order; otherwise a field name or a named order. Unknown
    // names are refused. The current record stays current.
    bool setOrder(const QString& order, DataError* error = nullptr);
    QString order() const { return m_order; }

    void setFilter(const Filter& filter);
    void clearFilter() { setFilter(Filter()); }
    const Filter& filter() const { return m_filter; }
    bool isFiltered() const { return !m_filter.isEmpty(); }

    // Navigation. bof() is set on opening, by first() and by a move backwards
    // from the first record; eof() by last() and by a move forwards from the
    // last record. Any other move clears them. Both set means there is no record.
    void first();
    void prior();
    void next();
    void last();
    bool bof() const;
    bool eof() const;
    // The flags the commands of a page follow: at the beginning after
    // opening, first() or a move backwards onto the first record; at the end
    // after last() or a move forwards onto the last record; any other move
    // clears them. Both set means there is no record.
    bool naZacatku() const;
    bool naKonci() const;
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int position() const; // 0-based place in the order, -1 without a record
    bool moveTo(int position);
    // Exact lookup of a whole field value; moves there and returns true when found.
    bool locate(QByteArrayView field, const QVariant& value);
    int currentRow() const; // physical row of the current record, -1 if none
    bool moveToRow(int physicalRow); // false if that row is not visible

    // Values of the current record, or of the edit buffer while editing.
    // Without a record they read as empty.
    bool hasField(QByteArrayView field) const;
    QString text(QByteArrayView field) const; // numbers as stored, dates as d.M.yyyy
    QDate date(QByteArrayView field) const;
    double number(QByteArrayView field) const; // empty reads as 0
    bool isNull(QByteArrayView field) const;
    QVariant value(QByteArrayView field) const; // QString, QDate or double; null if empty

    // Setting values needs edit() or append() first. A value that does not fit
    // its field is refused, not cut. Text given to a date field must read as
    // d.M.yyyy and to a number field as an amount.
    bool setValue(QByteArrayView field, const QVariant& value, DataError* error = nullptr);

    bool append(DataError* error = nullptr); // starts a new blank record
    bool edit(DataError* error = nullptr);   // starts editing the current record
    bool post(DataError* error = nullptr);   // writes the buffer to the file
    void cancel();
    bool remove(DataError* error = nullptr); // deletes the current record

    // Visits every visible record in order without moving the cursor.
    template <typename F>
    void forEachRow(F&& visit) const
    {
        ensureView();
        for (int row : m_rows)
            visit(row);
    }

private:
    bool failHere(DataError* error, DataError::Code code, const QString& message);
    void ensureView() const;
    void rebuildView() const;
    void sortRows(QList<int>& rows) const;
    bool keysEqual(const QByteArray& a, const QByteArray& b) const;
    const char* currentBytes() const;
    int fieldOrWarn(QByteArrayView field) const;
    void markViewCurrent() const;

    QString m_name;
    QString m_folder;
    QString m_tableName;
    std::shared_ptr<DbfTable> m_table;
    QString m_order;
    Filter m_filter;
    State m_state = State::Inactive;
    QByteArray m_buffer; // the record being edited or inserted
    DataError m_lastError;

    // The visible rows in order, rebuilt when the table changed.
    mutable QList<int> m_rows;
    mutable quint64 m_viewVersion = 0;
    mutable Filter::Compiled m_compiled;
    mutable int m_pos = -1;       // index into m_rows
    mutable int m_currentRow = -1; // physical row at m_pos, to find it again after a rebuild
    bool m_bof = true;
    bool m_eof = true;
    bool m_naZacatku = true;
    bool m_naKonci = true;
};
