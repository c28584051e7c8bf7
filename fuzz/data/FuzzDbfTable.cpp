// Feeds arbitrary bytes to the table reader in both modes, reads every value
// of every record, checks that values survive the layer's own formatting and
// filters, and appends/rewrites/deletes in memory to see the file still opens.
#include "Cp1250.h"
#include "DbfTable.h"
#include "Filter.h"

#include <QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A broken property is a bug in the layer: stop with a message the log keeps.
void require(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "property failed: %s\n", what);
        abort();
    }
}

// Every value through each reader, and the properties that must hold for any
// value the reader accepted.
void readAll(const DbfTable& t)
{
    const QList<DbfField>& fields = t.fields();
    for (int row = 0; row < t.physicalCount(); ++row) {
        const bool deleted = t.isDeleted(row);
        (void)deleted;
        for (int i = 0; i < fields.size(); ++i) {
            const DbfField& f = fields[i];
            const QString text = t.text(row, i);
            const QDate date = t.date(row, i);
            bool isNull = false;
            const double number = t.number(row, i, &isNull);
            const QByteArray raw = t.raw(row, i);
            require(raw.size() == f.length, "raw value has the field's width");

            if (date.isValid()) {
                char out[8];
                DbfTable::formatDate(date, out);
                require(DbfTable::parseDate(out, 8) == date, "a date read back after formatting");
            }
            if (!isNull) {
                require(std::isfinite(number), "numbers read are finite");
                // dBASE numbers are at most 20 wide; wider fields only occur in damaged headers.
                QByteArray out(f.length, '\0');
                if (f.length <= 20 && DbfTable::formatNumber(number, f, out.data())) {
                    bool backNull = true;
                    const double back = DbfTable::parseNumber(out.constData(), f.length, &backNull);
                    const double tolerance = 0.5 * std::pow(10.0, -f.decimals) + std::fabs(number) * 1e-15;
                    if (backNull || !(std::fabs(back - number) <= tolerance))
                        fprintf(stderr, "field %s N(%d,%d): [%s] read %.17g, formatted [%s], read back %.17g\n",
                                f.name.constData(), f.length, f.decimals, raw.constData(), number, out.constData(),
                                back);
                    require(!backNull && std::fabs(back - number) <= tolerance, "a number read back after formatting");
                }
            }
            if (f.type == 'C') {
                // Every byte has a character and back, so text survives a rewrite.
                QByteArray enc = Cp1250::encode(text);
                require(raw.startsWith(enc), "text encodes back to its bytes");
            }
            if (f.type == 'N' || f.type == 'F')
                require(isNull == text.isEmpty(), "an empty number is the empty text");

            // A record always matches a filter on its own value, and never "less than" it.
            // Filters find a field by name: a damaged header may repeat a name.
            if (t.fieldIndex(f.name) != i)
                continue;
            QVariant own;
            if (f.type == 'D')
                own = date;
            else if (f.type == 'N' || f.type == 'F')
                own = number;
            else
                own = text;
            require(Filter::equal(f.name, own).compile(t).passes(t, row), "a record equals its own value");
            if (f.type == 'N' || f.type == 'F' || (f.type == 'D' && date.isValid()))
                require(!Filter::compare(f.name, Filter::Op::Less, own).compile(t).passes(t, row),
                        "a record is not less than its own value");
        }
    }
}

// Writes through the table and reopens what it left in the buffer.
void writeAndReopen(QBuffer& buffer, DbfTable& t)
{
    const int before = t.physicalCount();
    QByteArray rec = t.blankRecord();
    for (const DbfField& f : t.fields()) {
        if (f.type == 'N' || f.type == 'F')
            DbfTable::formatNumber(0, f, rec.data() + f.offset);
        else if (f.type == 'D' && f.length >= 8)
            DbfTable::formatDate(QDate(2004, 2, 29), rec.data() + f.offset);
        else if (f.length > 0)
            rec[f.offset] = char(0x8A); // "Š"
    }
    DataError e;
    const int row = t.append(rec, &e);
    require(row == before, "append returns the next row");
    require(t.rewrite(row, rec, &e), "rewrite of the new row");
    if (before > 0)
        require(t.markDeleted(0, &e), "delete of the first row");

    QBuffer again;
    again.setData(buffer.data());
    again.open(QIODevice::ReadOnly);
    auto reopened = DbfTable::open(&again, QStringLiteral("fuzz.dbf"), &e, DbfTable::Mode::Strict);
    require(reopened != nullptr, "a table we wrote opens in strict mode");
    require(reopened->physicalCount() == before + 1, "the appended record is counted");
    require(memcmp(reopened->record(row), rec.constData(), rec.size()) == 0, "the appended record reads back");
    if (before > 0)
        require(reopened->isDeleted(0), "the deleted flag reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (DbfTable::Mode mode : {DbfTable::Mode::Strict, DbfTable::Mode::Lenient}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadWrite);
        DataError e;
        auto t = DbfTable::open(&buffer, QStringLiteral("fuzz.dbf"), &e, mode);
        if (!t) {
            require(e.isError() && !e.message.isEmpty(), "a refused table says why");
            continue;
        }
        require(!t->fields().isEmpty(), "an opened table has fields");
        readAll(*t);
        if (mode == DbfTable::Mode::Lenient)
            writeAndReopen(buffer, *t);
    }
    return 0;
}
