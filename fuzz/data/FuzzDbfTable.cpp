// Feeds arbitrary bytes to the table reader in both modes, reads every value
// of every record, checks that values survive the layer's own formatting and
// filters, and appends/rewrites/deletes in memory to see the file still opens
// (or, for a damaged table, that nothing is written).
#include "Cp1250.h"
#include "DbfTable.h"
#include "Filter.h"
#include "Katalog.h"

#include <QBuffer>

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
        for (int i = 0; i < fields.size(); ++i) {
            const DbfField& f = fields[i];
            DataError e;
            const QString text = t.text(row, i, &e);
            const QDate date = t.date(row, i, &e);
            bool isNull = false;
            const Castka number = t.castka(row, i, &isNull, &e);
            const QByteArray raw = t.raw(row, i, &e);
            require(!e.isError(), "rows and fields inside the table read without an error");
            require(raw.size() == f.length, "raw value has the field's width");

            if (date.isValid() && f.length == 8) {
                char out[8];
                require(DbfTable::formatDate(date, f, out), "a date read fits its own field");
                require(DbfTable::parseDate(out, 8) == date, "a date read back after formatting");
            }
            if (!isNull && (f.type == 'N' || f.type == 'F')) {
                // Exact: a value that fits its field reads back unchanged.
                QByteArray out(f.length, '\0');
                if (DbfTable::formatCastka(number, f, out.data()))
                    require(DbfTable::parseCastka(out.constData(), f.length) == number,
                            "a number read back after formatting");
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
                own = QVariant::fromValue(number);
            else if (f.type == 'L')
                own = text.isEmpty() ? QVariant() : QVariant(text == QLatin1String("T"));
            else
                own = text;
            if (own.isNull() && f.type == 'L')
                continue;
            DataError fe;
            require(Filter::equal(f.name, own).compile(t, &fe).passes(t, row) && !fe.isError(),
                    "a record equals its own value");
            if (f.type == 'N' || f.type == 'F' || (f.type == 'D' && date.isValid()))
                require(!Filter::compare(f.name, Filter::Op::Less, own).compile(t).passes(t, row),
                        "a record is not less than its own value");
        }
    }
    // Outside the table: an error, never a read past the records.
    DataError e;
    require(t.text(t.physicalCount(), 0, &e).isEmpty() && e.code == DataError::OutOfRange, "a row past the end");
    require(t.raw(0, int(fields.size()), &e).isEmpty() && e.code == DataError::OutOfRange, "a field past the last");
}

// Writes through the table and reopens what it left in the buffer. A damaged
// table refuses every write and leaves the bytes as they were.
void writeAndReopen(QBuffer& buffer, DbfTable& t)
{
    const int before = t.physicalCount();
    QByteArray rec = t.blankRecord();
    for (const DbfField& f : t.fields()) {
        if (f.type == 'N' || f.type == 'F')
            DbfTable::formatCastka(Castka(), f, rec.data() + f.offset);
        else if (f.type == 'D')
            DbfTable::formatDate(QDate(2004, 2, 29), f, rec.data() + f.offset);
        else if (f.length > 0)
            rec[f.offset] = char(0x8A); // "Š"
    }
    DataError e;
    if (t.damage().isError()) {
        const QByteArray bytes = buffer.data();
        require(t.append(rec, &e) < 0 && e.code == t.damage().code, "a damaged table refuses an append");
        require(before == 0 || !t.markDeleted(0, &e), "a damaged table refuses a delete");
        require(buffer.data() == bytes, "a damaged table is left as it was");
        return;
    }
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
        // Any layout compares against the catalogue without a fault.
        const DataError layout = t->checkLayout(Katalog::poleUzivatelu());
        require(layout.isError() == (layout.code == DataError::BadLayout), "a layout difference is BadLayout");
        readAll(*t);
        if (mode == DbfTable::Mode::Lenient)
            writeAndReopen(buffer, *t);
    }
    return 0;
}
