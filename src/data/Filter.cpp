/*
 * Builds conditions on table fields, resolves them once against a table, then tests records with
 * the resolved copy. The factories fill a Filter, which is either one comparison or a conjunction
 * of other filters. compile() turns its field name into an index and its values into the form in
 * which test() compares them; passesRecord() decodes the field's bytes and hands them to test(). A
 * Compiled holds a field index and type, so it must be used with the table layout it was compiled
 * for. klic() writes the same tree as bytes, to serve as a lookup key.
 */
#include "Filter.h"

#include "DbfTable.h"

#include <optional>

namespace {

// Kinds accepted as whole numbers. Bool, double and text fall to the default, so numberOf() gives
// nothing for them and compile() refuses them for a numeric field.
bool isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The value as ten-thousandths, or nothing if it is no exact number.
std::optional<qint64> numberOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Castka>())
        return v.value<Castka>().desetitisiciny();
    if (isInteger(v)) {
        // Scales to the unit of Castka: 5 becomes 50000. A number zKorun() cannot take ends as
        // nullopt, so it is reported as a wrong value.
        const auto c = Castka::zKorun(v.toLongLong());
        if (c)
            return c->desetitisiciny();
    }
    return std::nullopt;
}

QString shown(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("prázdná hodnota");
    if (v.metaType() == QMetaType::fromType<Castka>())
        return v.value<Castka>().text();
    const QString t = v.toString();
    // A value with no text of its own is named by its type, so the message never ends in empty
    // quotes.
    return t.isEmpty() ? QString::fromLatin1(v.typeName()) : QStringLiteral("„%1“").arg(t);
}

QString rightTrimmed(QString s)
{
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' '))
        --e;
    s.truncate(e);
    return s;
}

// Needs only == and < of T. Both bounds of Between are included: 3 passes between 3 and 5. The
// other operators ignore b, and None and All never get here because passesRecord() answers them
// first.
template <typename T> bool test(Filter::Op op, const T& v, const T& a, const T& b)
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
    // One letter case for the name, so "cena" and "CENA" lead to the same key and the same
    // fieldNames() entry.
    f.m_field = field.toByteArray().toUpper();
    f.m_value = value;
    return f;
}

// The bounds are not put in order: with low 5 and high 3 no value can satisfy both tests, so
// nothing passes.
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
    // A single remaining part is returned as itself, so all({x}) has the same key as x. With none
    // left the operator stays None and every record passes.
    if (f.m_parts.size() == 1)
        return f.m_parts.first();
    if (!f.m_parts.isEmpty())
        f.m_op = Op::All;
    return f;
}

// Walks nested conjunctions in order. A field used by two parts is listed twice.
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

Filter::Compiled Filter::compile(const DbfTable& table, DataError* error) const
{
    Compiled c;
    // m_field stays -1 until the last step, so every early return below a failed check yields a
    // condition that passes nothing.
    c.m_op = m_op;
    if (m_op == Op::None)
        return c;
    if (m_op == Op::All) {
        // The remaining parts are compiled even after one has failed; the failed one passes
        // nothing, and so neither does the conjunction.
        for (const Filter& p : m_parts)
            c.m_parts.append(p.compile(table, error));
        return c;
    }
    const int field = table.fieldIndex(m_field);
    if (field < 0) {
        fail(error, DataError::BadField,
             QStringLiteral("„%1“: výběr podle pole %2, které tabulka nemá.")
                 .arg(table.fileName(), QString::fromLatin1(m_field)));
        return c;
    }
    c.m_type = table.fields()[field].type;
    const bool two = m_op == Op::Between;
    auto wrong = [&](const QVariant& v, const QString& needs) {
        fail(error, DataError::BadValue,
             QStringLiteral("„%1“: výběr podle pole %2 potřebuje %3, dostal %4.")
                 .arg(table.fileName(), QString::fromLatin1(m_field), needs, shown(v)));
        return c;
    };
    switch (c.m_type) {
    case 'D':
        for (const QVariant* v : {&m_value, &m_value2}) {
            // The second value counts only for Between; otherwise it is unset and must not be
            // checked.
            if (v == &m_value2 && !two)
                break;
            if (!v->isNull() && v->typeId() != QMetaType::QDate)
                return wrong(*v, QStringLiteral("datum"));
        }
        // One empty bound is enough to set the flag. passesRecord() looks at it before the day
        // numbers, so the zeros stored below for an empty date are never compared.
        c.m_nullDate = !m_value.toDate().isValid() || (two && !m_value2.toDate().isValid());
        c.m_day = m_value.toDate().isValid() ? m_value.toDate().toJulianDay() : 0;
        c.m_day2 = two && m_value2.toDate().isValid() ? m_value2.toDate().toJulianDay() : 0;
        break;
    case 'N':
    case 'F': {
        // A null value is no number either and is refused, unlike the null accepted for dates and
        // texts.
        const auto a = numberOf(m_value);
        if (!a)
            return wrong(m_value, QStringLiteral("číslo"));
        c.m_num = *a;
        if (two) {
            const auto b = numberOf(m_value2);
            if (!b)
                return wrong(m_value2, QStringLiteral("číslo"));
            c.m_num2 = *b;
        }
        break;
    }
    case 'L':
        // Logicals have no order, so only equality is accepted.
        if (m_value.typeId() != QMetaType::Bool || m_op != Op::Equal)
            return wrong(m_value, QStringLiteral("logickou hodnotu a rovnost"));
        c.m_bool = m_value.toBool();
        break;
    default:
        for (const QVariant* v : {&m_value, &m_value2}) {
            if (v == &m_value2 && !two)
                break;
            if (!v->isNull() && v->typeId() != QMetaType::QString)
                return wrong(*v, QStringLiteral("text"));
        }
        // Trimmed once here, so that testing a record need not trim the value again.
        c.m_text = rightTrimmed(m_value.toString());
        c.m_text2 = rightTrimmed(m_value2.toString());
        break;
    }
    // Set last: a valid index means that the values have been converted too.
    c.m_field = field;
    return c;
}

namespace {

void pridejHodnotu(QByteArray& out, const QVariant& v)
{
    // The kind first, so that text "5" and the number 5 differ.
    out += QByteArray::number(v.typeId());
    out += ':';
    if (v.isNull())
        out += '-';
    else if (v.metaType() == QMetaType::fromType<Castka>())
        out += QByteArray::number(v.value<Castka>().desetitisiciny());
    else if (v.typeId() == QMetaType::QDate)
        out += QByteArray::number(v.toDate().toJulianDay());
    else if (v.typeId() == QMetaType::Bool)
        out += v.toBool() ? 'T' : 'F';
    else if (isInteger(v))
        out += QByteArray::number(v.toLongLong());
    else {
        // Texts are compared without their trailing blanks, so the key is too.
        const QByteArray t = rightTrimmed(v.toString()).toUtf8();
        // The length in front keeps a text with ';' or '"' inside from being taken for the end of
        // the value: "a;b" is written as 3"a;b.
        out += QByteArray::number(t.size()) + '"' + t;
    }
    out += ';';
}

} // namespace

// For example, equal("cena", 5) with an int gives 1CENA;2:5; which is the operator, the field,
// then the value's type number and the value.
QByteArray Filter::klic() const
{
    QByteArray out;
    if (m_op == Op::None)
        return out;
    // One digit per operator, from 1 for Equal to 7 for All. A ninth operator after All would
    // still fit, but past 9 the character is no longer a digit.
    out += char('0' + int(m_op));
    if (m_op == Op::All) {
        out += '(';
        for (const Filter& p : m_parts) {
            const QByteArray k = p.klic();
            // Each part is preceded by its length, so nested keys cannot run into each other.
            // Parts are written in the order given.
            out += QByteArray::number(k.size()) + '[' + k;
        }
        out += ')';
        return out;
    }
    // Field names are case-blind in a table.
    out += m_field.toUpper() + ';';
    pridejHodnotu(out, m_value);
    if (m_op == Op::Between)
        pridejHodnotu(out, m_value2);
    return out;
}

bool Filter::Compiled::passes(const DbfTable& table, int row) const
{
    const char* r = table.record(row);
    // A row without a record passes nothing, not even an empty filter.
    return r && passesRecord(table, r);
}

bool Filter::Compiled::passesRecord(const DbfTable& table, const char* record) const
{
    switch (m_op) {
    case Op::None:
        return true;
    case Op::All:
        for (const Compiled& p : m_parts)
            if (!p.passesRecord(table, record))
                return false;
        return true;
    default:
        break;
    }
    // Must come after the switch, because None and All leave m_field at -1 as well.
    if (m_field < 0)
        return false;
    const DbfField& f = table.fields()[m_field];
    const char* p = record + f.offset;
    switch (m_type) {
    case 'D': {
        const qint64 day = DbfTable::parseDay(p, f.length);
        // Day 0 stands for an empty date in the record. If either side is empty, only "equal" with
        // both empty passes; "less than" an empty date is false for every record.
        if (!day || m_nullDate)
            return m_op == Op::Equal && !day && m_nullDate;
        return test<qint64>(m_op, day, m_day, m_day2);
    }
    case 'N':
    case 'F':
        // A field that yields no number is compared as a default Castka, that is as 0.
        return test<qint64>(m_op, DbfTable::parseCastka(p, f.length).value_or(Castka()).desetitisiciny(), m_num,
                            m_num2);
    case 'L':
        // Whatever is not "T" counts as false, so a filter for false also passes a logical that
        // was never filled in.
        return (DbfTable::fieldText(f, p) == QLatin1String("T")) == m_bool;
    default:
        // Compares by QString's own operators, which are case-sensitive and go by character code,
        // not by the order of czechCollator().
        return test<QString>(m_op, DbfTable::fieldText(f, p), m_text, m_text2);
    }
}
