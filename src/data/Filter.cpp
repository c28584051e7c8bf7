#include "Filter.h"

#include "DbfTable.h"

namespace {

qint64 dayOf(const QVariant& v, bool* isNull)
{
    const QDate d = v.toDate();
    *isNull = !d.isValid();
    return d.isValid() ? d.toJulianDay() : 0;
}

QString rightTrimmed(QString s)
{
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' '))
        --e;
    s.truncate(e);
    return s;
}

template <typename T>
bool test(Filter::Op op, const T& v, const T& a, const T& b)
{
    switch (op) {
    case Filter::Op::Equal:
        return v == a;
    case Filter::Op::Less:
        return v < a;
    case Filter::Op::Greater:
        return a < v;
    case Filter::Op::LessEqual:
        return !(a < v);
    case Filter::Op::GreaterEqual:
        return !(v < a);
    case Filter::Op::Between:
        return !(v < a) && !(b < v);
    default:
        return true;
    }
}

} // namespace

Filter Filter::equal(QByteArrayView field, const QVariant& value)
{
    return compare(field, Op::Equal, value);
}

Filter Filter::compare(QByteArrayView field, Op op, const QVariant& value)
{
    Filter f;
    f.m_op = op;
    f.m_field = field.toByteArray().toUpper();
    f.m_value = value;
    return f;
}

Filter Filter::between(QByteArrayView field, const QVariant& low, const QVariant& high)
{
    Filter f = compare(field, Op::Between, low);
    f.m_value2 = high;
    return f;
}

Filter Filter::all(const QList<Filter>& parts)
{
    Filter f;
    for (const Filter& p : parts)
        if (!p.isEmpty())
            f.m_parts.append(p);
    if (f.m_parts.size() == 1)
        return f.m_parts.first();
    if (!f.m_parts.isEmpty())
        f.m_op = Op::All;
    return f;
}

QList<QByteArray> Filter::fieldNames() const
{
    QList<QByteArray> out;
    if (m_op == Op::All) {
        for (const Filter& p : m_parts)
            out += p.fieldNames();
    } else if (m_op != Op::None) {
        out.append(m_field);
    }
    return out;
}

Filter::Compiled Filter::compile(const DbfTable& table) const
{
    Compiled c;
    c.m_op = m_op;
    if (m_op == Op::None)
        return c;
    if (m_op == Op::All) {
        for (const Filter& p : m_parts)
            c.m_parts.append(p.compile(table));
        return c;
    }
    c.m_field = table.fieldIndex(m_field);
    if (c.m_field < 0)
        return c;
    c.m_type = table.fields()[c.m_field].type;
    switch (c.m_type) {
    case 'D': {
        bool n2 = false;
        c.m_day = dayOf(m_value, &c.m_nullDate);
        c.m_day2 = dayOf(m_value2, &n2);
        if (m_op == Op::Between && n2)
            c.m_nullDate = true;
        break;
    }
    case 'N':
    case 'F':
        c.m_num = m_value.toDouble();
        c.m_num2 = m_value2.toDouble();
        break;
    default:
        c.m_text = rightTrimmed(m_value.toString());
        c.m_text2 = rightTrimmed(m_value2.toString());
        break;
    }
    return c;
}

bool Filter::Compiled::passes(const DbfTable& table, int row) const
{
    switch (m_op) {
    case Op::None:
        return true;
    case Op::All:
        for (const Compiled& p : m_parts)
            if (!p.passes(table, row))
                return false;
        return true;
    default:
        break;
    }
    if (m_field < 0)
        return false;
    switch (m_type) {
    case 'D': {
        const QDate d = table.date(row, m_field);
        if (!d.isValid() || m_nullDate)
            return m_op == Op::Equal && !d.isValid() && m_nullDate;
        return test<qint64>(m_op, d.toJulianDay(), m_day, m_day2);
    }
    case 'N':
    case 'F':
        return test<double>(m_op, table.number(row, m_field), m_num, m_num2);
    default:
        return test<QString>(m_op, table.text(row, m_field), m_text, m_text2);
    }
}
