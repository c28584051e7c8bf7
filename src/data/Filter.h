#pragma once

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
// numbers as numbers (an empty number reads as 0); an empty date passes no
// comparison but "equal to an empty date".
class Filter
{
public:
    enum class Op { None, Equal, Less, Greater, LessEqual, GreaterEqual, Between, All };

    Filter() = default; // lets every record pass
    static Filter equal(QByteArrayView field, const QVariant& value);
    static Filter compare(QByteArrayView field, Op op, const QVariant& value);
    static Filter between(QByteArrayView field, const QVariant& low, const QVariant& high); // both included
    static Filter all(const QList<Filter>& parts); // conjunction; empty parts are dropped

    bool isEmpty() const { return m_op == Op::None; }
    Op op() const { return m_op; }
    QByteArray field() const { return m_field; }
    const QList<Filter>& parts() const { return m_parts; }
    QList<QByteArray> fieldNames() const; // every field the condition reads

    // Resolved against one table's fields, for testing records fast.
    class Compiled
    {
    public:
        bool passes(const DbfTable& table, int row) const;
        bool isEmpty() const { return m_op == Op::None; }

    private:
        friend class Filter;
        Op m_op = Op::None;
        int m_field = -1; // -1: the table has no such field, nothing passes
        char m_type = 'C';
        QString m_text, m_text2;
        qint64 m_day = 0, m_day2 = 0;
        bool m_nullDate = false;
        double m_num = 0, m_num2 = 0;
        QList<Compiled> m_parts;
    };
    Compiled compile(const DbfTable& table) const;

private:
    Op m_op = Op::None;
    QByteArray m_field;
    QVariant m_value, m_value2;
    QList<Filter> m_parts;
};
