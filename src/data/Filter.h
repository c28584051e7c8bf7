#pragma once

#include "Castka.h"
#include "DataError.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QVariant>

#include <memory>

class DbfTable;

// A condition on field values, built from typed values and never parsed from
// text: whatever a user types is a value and cannot change what is tested.
//
// Text is compared as a whole (trailing blanks do not count), dates as dates,
// numbers exactly as Castka (an empty number reads as 0); an empty date
// passes no comparison but "equal to an empty date".
//
// Values are typed: QString (or null) for text fields, QDate (null: the
// empty date) for dates, Castka or an integer for numbers, bool for
// logicals. A value of another kind, such as text for a number field, is an
// error of compile() and lets nothing pass; it is never read as 0.
class Filter
{
public:
    enum class Op
    {
        None,
        Equal,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        Between,
        All
    };

    Filter() = default; // lets every record pass
    static Filter equal(QByteArrayView field, const QVariant& value);
    static Filter compare(QByteArrayView field, Op op, const QVariant& value);
    static Filter compare(QByteArrayView field, Op op, Castka value)
    {
        return compare(field, op, QVariant::fromValue(value));
    }
    static Filter between(QByteArrayView field, const QVariant& low, const QVariant& high); // both included
    static Filter between(QByteArrayView field, Castka low, Castka high)
    {
        return between(field, QVariant::fromValue(low), QVariant::fromValue(high));
    }
    static Filter all(const QList<Filter>& parts); // conjunction; empty parts are dropped

    bool isEmpty() const { return m_op == Op::None; }
    Op op() const { return m_op; }
    QByteArray field() const { return m_field; }
    const QList<Filter>& parts() const { return m_parts; }
    QList<QByteArray> fieldNames() const; // every field the condition reads
    // Equal for two filters that test the same (empty for none): what a
    // view of a table kept for one filter is found again by.
    QByteArray klic() const;

    // Resolved against one table's fields, for testing records fast.
    class Compiled
    {
    public:
        bool passes(const DbfTable& table, int row) const;
        // The same for a record's bytes (flag first) read by a pass over the table.
        bool passesRecord(const DbfTable& table, const char* record) const;
        bool isEmpty() const { return m_op == Op::None; }

    private:
        friend class Filter;
        Op m_op = Op::None;
        int m_field = -1; // -1: no such field or a value of the wrong kind, nothing passes
        char m_type = 'C';
        QString m_text, m_text2;
        qint64 m_day = 0, m_day2 = 0;
        bool m_nullDate = false;
        qint64 m_num = 0, m_num2 = 0; // ten-thousandths, as Castka
        bool m_bool = false;
        QList<Compiled> m_parts;
    };
    // Resolves the condition against a table. An unknown field or a value of
    // the wrong kind sets *error (BadField, BadValue; the message names the
    // file) and makes that part pass nothing.
    Compiled compile(const DbfTable& table, DataError* error = nullptr) const;

private:
    Op m_op = Op::None;
    QByteArray m_field;
    QVariant m_value, m_value2;
    QList<Filter> m_parts;
};
