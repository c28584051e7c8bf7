#pragma once

#include "Castka.h"
#include "DataError.h"
#include "DbfTable.h"
#include "Filter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// A named cursor over one table: its own order, filter, current record and
// edit buffer. Datasets on the same file share one DbfTable, so a change
// posted through one is seen by the others at their next access.
class Dataset
{
public:
    enum class State
    {
        Inactive,
        Browse,
        Edit,
        Insert
    };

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
    // The field layout the table must have. Without one, the catalogue's
    // layout for the file name applies (Katalog::poleTabulky); the account
    // and car datasets get theirs from TDataModule1::nastavUcet/nastavAuto.
    void setLayout(const QList<DbfFieldDef>& fields) { m_layout = fields; }
    // The layout that applies: the one set, else the catalogue's; null for neither.
    const QList<DbfFieldDef>* rozlozeni() const;

    // Opening an open dataset does nothing. The file name is matched without
    // regard to letter case. Returns false and sets *error if the table
    // cannot be opened. A table that opens but is damaged (see damage())
    // opens read-only: reading works, every change fails with that error.
    bool open(DataError* error = nullptr);
    // Why the open table is read-only (code None when it is not): its header
    // counts more records than the file holds, or its fields differ from
    // the catalogue. The message is Czech and names the file.
    DataError damage() const;
    // Cancels an unposted change; keeps order and filter for the next open.
    void close();

    // Every dataset of the program that has a table open, closed at once
    // before a restore replaces the files (an open table keeps reading the
    // file it mapped). Returns them for otevriZnovu().
    static QList<Dataset*> zavriOtevrene();
    // Opens each again on the file now in place, at its first record, with
    // its order and filter. Goes on past a table that fails; false and
    // *error name the first failure.
    static bool otevriZnovu(const QList<Dataset*>& datasety, DataError* error = nullptr);
    // A table the last dataset on it closed is kept a while with its sorted
    // views, and opened again only if its file is unchanged; this lets go of
    // every such table now (before files are replaced, for instance).
    static void zapomenOdlozene();
    // The file pages of every table open or kept are let go of: a step of
    // the user's (the login, entering a page) may have read a large table in
    // passes, and only what is read again should stay in memory.
    static void pustStrankyTabulek();
    bool isOpen() const { return m_table != nullptr; }
    State state() const { return m_state; }
    DbfTable* table() const { return m_table.get(); }

    // "" is stored order; otherwise a field name or a named order. Unknown
    // names are refused. The current record stays current.
    bool setOrder(const QString& order, DataError* error = nullptr);
    QString order() const { return m_order; }

    // A filter that names no field of the table, or gives a value of the
    // wrong kind (text for a number field, ...), lets nothing pass and is
    // reported here: false and *error.
    bool setFilter(const Filter& filter, DataError* error = nullptr);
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
    // clears them; moveTo() onto the first or last record (a click) sets them
    // as such a move would. Both set means there is no record.
    bool naZacatku() const;
    bool naKonci() const;
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int position() const; // 0-based place in the order, -1 without a record
    bool moveTo(int position);
    // Exact lookup of a whole field value; moves there and returns true when found.
    bool locate(QByteArrayView field, const QVariant& value);
    int currentRow() const;          // physical row of the current record, -1 if none
    bool moveToRow(int physicalRow); // false if that row is not visible

    // Values of the current record, or of the edit buffer while editing.
    // Without a record they read as empty. A field name the table does not
    // have reads as empty and is an error: *error (BadField) and lastError().
    bool hasField(QByteArrayView field) const;
    // Text of any field, as DbfTable::fieldText: numbers in the shortest
    // amount form ("1250,5"), dates as d.M.yyyy, logicals as "T"/"F".
    QString text(QByteArrayView field, DataError* error = nullptr) const;
    QDate date(QByteArrayView field, DataError* error = nullptr) const;
    // The typed getters read a field of their kind only (date: D, castka and
    // integer: N/F, boolean: L); another kind reads as empty and is an error.
    Castka castka(QByteArrayView field, DataError* error = nullptr) const; // empty reads as 0
    // A number field holding a whole number; empty reads as 0. A fraction is an error.
    qint64 integer(QByteArrayView field, DataError* error = nullptr) const;
    bool boolean(QByteArrayView field, DataError* error = nullptr) const; // "T" of a logical field
    bool isNull(QByteArrayView field, DataError* error = nullptr) const;
    // QString, QDate, Castka or bool; a null QVariant when empty.
    QVariant value(QByteArrayView field, DataError* error = nullptr) const;

    // Every distinct non-empty value of one field as text, read in the order
    // of that field (numbers in amount form, dates as d.M.yyyy): a sorted
    // list free of repeats. Sets the dataset's order to the field.
    QStringList ruzneHodnoty(QByteArrayView field, DataError* error = nullptr);

    // Setting values needs edit() or append() first, and a setter of the
    // field's kind: setText for text fields, setDate for dates, setCastka
    // and setInteger for numbers, setBoolean for logicals. A value that does
    // not fit its field is refused, never cut or rounded: text longer than
    // the field, a number wider than it or with more decimal places than it
    // has, a date into a field that is not 8 wide.
    bool setText(QByteArrayView field, const QString& value, DataError* error = nullptr);
    bool setDate(QByteArrayView field, const QDate& value, DataError* error = nullptr); // invalid: empty
    bool setCastka(QByteArrayView field, Castka value, DataError* error = nullptr);
    bool setInteger(QByteArrayView field, qint64 value, DataError* error = nullptr);
    bool setBoolean(QByteArrayView field, bool value, DataError* error = nullptr);
    bool clear(QByteArrayView field, DataError* error = nullptr); // empties any field
    // Hands a QVariant to the setter of its type: QString, QDate, Castka,
    // bool, an integer; a null QVariant empties the field. A double is
    // refused (amounts are exact), and so is text for a field that is not text.
    bool setValue(QByteArrayView field, const QVariant& value, DataError* error = nullptr);

    bool append(DataError* error = nullptr); // starts a new blank record
    bool edit(DataError* error = nullptr);   // starts editing the current record
    bool post(DataError* error = nullptr);   // writes the buffer to the file
    void cancel();
    bool remove(DataError* error = nullptr); // deletes the current record

    // The visible rows in order (physical row numbers), shared, not copied.
    QList<int> radky() const
    {
        ensureView();
        return m_rows;
    }

    // Visits every visible record in order without moving the cursor.
    template <typename F> void forEachRow(F&& visit) const
    {
        ensureView();
        for (int row : std::as_const(m_rows))
            visit(row);
    }

private:
    bool failHere(DataError* error, DataError::Code code, const QString& message) const;
    bool failHere(DataError* error, const DataError& e) const { return failHere(error, e.code, e.message); }
    // The field to write, or null (and *error) when not editing or no such field.
    const DbfField* writableField(QByteArrayView field, DataError* error);
    // The bytes of a field of the current record or buffer; null without a
    // record, and null with *error when the table has no such field.
    const char* fieldBytes(QByteArrayView field, const DbfField** f, DataError* error) const;
    // The same for a typed getter: a field of another kind (kinds "D", "NF",
    // "L") is an error (BadValue) as well.
    const char* typedBytes(QByteArrayView field, const char* kinds, const DbfField** f, DataError* error) const;
    void ensureView() const;
    void rebuildView() const;
    QByteArray viewKey(const QString& order) const;
    void shareView() const;
    bool keysEqual(const QByteArray& a, const QByteArray& b) const;
    const char* currentBytes() const;
    void markViewCurrent() const;

    QString m_name;
    QString m_folder;
    QString m_tableName;
    std::shared_ptr<DbfTable> m_table;
    QString m_order;
    Filter m_filter;
    State m_state = State::Inactive;
    QByteArray m_buffer; // the record being edited or inserted
    QList<DbfFieldDef> m_layout;
    mutable DataError m_lastError;

    // The visible rows in order, rebuilt when the table changed.
    mutable QList<int> m_rows;
    mutable quint64 m_viewVersion = 0;
    mutable Filter::Compiled m_compiled;
    mutable int m_pos = -1;        // index into m_rows
    mutable int m_currentRow = -1; // physical row at m_pos, to find it again after a rebuild
    bool m_bof = true;
    bool m_eof = true;
    bool m_naZacatku = true;
    bool m_naKonci = true;
};
