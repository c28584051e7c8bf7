/*
 * Lets a caller walk, read, search and change the records of one table in a chosen order and under
 * a filter. open() obtains a table that datasets on the same path share; the view m_rows lists
 * physical row numbers and is rebuilt when its version differs from the table's. Getters read the
 * current record, or m_buffer once append() or edit() has begun a change; setters write to that
 * buffer alone, post() brings it to the table, and cancel() or a move drops it. Closed tables wait
 * in odlozene() so that their cached views outlive a close.
 */
#include "Dataset.h"

#include "Cp1250.h"
#include "Formaty.h"
#include "Katalog.h"
#include "RuzneHodnoty.h"
#include "Soubory.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// Open tables by absolute path; datasets on one file share one table.
QHash<QString, std::weak_ptr<DbfTable>>& registry()
{
    // The map holds weak pointers, so it keeps no table alive by itself. An entry whose table has
    // gone stays until the same path is opened again and overwrites it; until then lock() gives
    // null.
    static QHash<QString, std::weak_ptr<DbfTable>> r;
    return r;
}

// Tables no dataset has open any more, kept for a moment: going from one
// page to another closes a table and opens it again right after, and its
// sorted views and sums stay with it. One is taken again only when the file
// under its name is the very file, unchanged since it was let go.
struct Odlozena
{
    QString path;
    std::shared_ptr<DbfTable> table;
    struct stat st;
};

std::vector<Odlozena>& odlozene()
{
    // This list owns its tables, the longest kept first, so a table here lives on with no dataset
    // using it.
    static std::vector<Odlozena> o;
    return o;
}

// Device and inode tell a file replaced under the same name, size and times one rewritten in
// place. The status change time counts too, because a program can set the modification time back
// to an old value with an ordinary call, which itself moves the status change time.
bool stejnySoubor(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Takes over the reference of the last dataset. On each early return t goes out of scope, so the
// table is let go instead of kept and the next open reads the file anew.
void odloz(std::shared_ptr<DbfTable> t)
{
    constexpr size_t kNejvic = 4;
    struct stat st;
    if (t->path().isEmpty() || t->damage().isError() || ::stat(QFile::encodeName(t->path()).constData(), &st) != 0)
        return;
    // File times tick coarsely: a change made within the same tick as the
    // last one would leave them as they are. A file changed that recently
    // is therefore not kept; one changed later shows a later time.
    struct timespec ted;
    ::clock_gettime(CLOCK_REALTIME, &ted);
    // Whole milliseconds since the change. Changed at 10.950 s and now 11.020 s: 1 * 1000 + (20 -
    // 950) = 70, below 100, so the table is not kept. A file time in the future gives a negative
    // number and is refused the same way.
    const qint64 odZmeny = (qint64(ted.tv_sec) - st.st_mtim.tv_sec) * 1000 + (ted.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
    const qint64 odZmenyC = (qint64(ted.tv_sec) - st.st_ctim.tv_sec) * 1000 + (ted.tv_nsec - st.st_ctim.tv_nsec) / 1000000;
    if (odZmeny < 100 || odZmenyC < 100)
        return;
    auto& o = odlozene();
    // One entry per path: an older table kept under the same name gives way before the limit is
    // tested, so it does not push out a table of another file.
    std::erase_if(o, [&](const Odlozena& x) { return x.path == t->path(); });
    if (o.size() >= kNejvic)
        o.erase(o.begin());
    // Initialisers in braces are evaluated left to right, so the path is read before t is moved
    // from. Putting table ahead of path in Odlozena would read the path through an empty pointer.
    o.push_back({t->path(), std::move(t), st});
}

std::shared_ptr<DbfTable> vezmiOdlozenou(const QString& path)
{
    auto& o = odlozene();
    const auto it = std::find_if(o.begin(), o.end(), [&](const Odlozena& x) { return x.path == path; });
    if (it == o.end())
        return nullptr;
    std::shared_ptr<DbfTable> t = std::move(it->table);
    const struct stat drive = it->st;
    // The entry leaves the list whether or not the table can be used again. When the comparison
    // below fails, the local pointer drops the stale table on return.
    o.erase(it);
    struct stat ted;
    if (::stat(QFile::encodeName(path).constData(), &ted) != 0 || !stejnySoubor(drive, ted) ||
        t->checkFile().isError())
        return nullptr;
    return t;
}

std::shared_ptr<DbfTable> acquireTable(const QString& path, DataError* error)
{
    auto& r = registry();
    // A table let go is taken again only if its file is unchanged.
    const bool odlozena = std::any_of(odlozene().begin(), odlozene().end(),
                                      [&](const Odlozena& x) { return x.path == path; });
    // A kept table is still alive, so the registry's weak pointer would find it too. The kept list
    // is therefore asked first; otherwise the comparison of file identity and times in
    // vezmiOdlozenou would be bypassed.
    if (odlozena) {
        if (auto t = vezmiOdlozenou(path)) {
            r.insert(path, t);
            return t;
        }
    } else if (auto t = r.value(path).lock(); t && !t->checkFile().isError()) {
        // A table that another program changed meanwhile is read anew.
        return t;
    }
    auto t = DbfTable::openFile(path, error);
    // This replaces any older entry for the path. Datasets still holding the former table keep it
    // until they close or open again, while new ones get this one.
    if (t)
        r.insert(path, t);
    return t;
}

} // namespace

void Dataset::zapomenOdlozene()
{
    odlozene().clear();
}

void Dataset::pustStrankyTabulek()
{
    for (const std::weak_ptr<DbfTable>& w : std::as_const(registry()))
        if (const std::shared_ptr<DbfTable> t = w.lock())
            t->pustStranky();
    // A kept table whose registry entry has been taken over by a newer table is reached only
    // through this loop.
    for (const Odlozena& o : odlozene())
        o.table->pustStranky();
}

namespace {


// How an order is carried out: kind picks the sort key and field is an index into the table's
// fields. Field stays -1 for the stored order and also for a name the table does not have.
struct OrderKey
{
    enum Kind
    {
        Stored,
        Date,
        Number,
        Text,
        MonthDay,
        Raw
    } kind = Stored;
    int field = -1;
};

// Callers that must tell an unknown order from the stored one test for an empty name first, since
// both come back with field -1. The kMesicDen order is not a field name; it stands for a sort of
// NAROZENINY by month and day.
OrderKey orderKey(const DbfTable& t, const QString& order)
{
    OrderKey k;
    if (order.isEmpty())
        return k;
    if (order.compare(QLatin1String(Dataset::kMesicDen), Qt::CaseInsensitive) == 0) {
        k.kind = OrderKey::MonthDay;
        k.field = t.fieldIndex("NAROZENINY");
        return k;
    }
    k.field = t.fieldIndex(order.toLatin1());
    if (k.field < 0)
        return k;
    switch (t.fields()[k.field].type) {
    case 'D':
        k.kind = OrderKey::Date;
        break;
    case 'N':
    case 'F':
        k.kind = OrderKey::Number;
        break;
    case 'C':
        k.kind = OrderKey::Text;
        break;
    default:
        k.kind = OrderKey::Raw;
        break;
    }
    return k;
}

// Empty values sort first.
qint64 dateKey(const DbfTable& t, int row, int field)
{
    const QDate d = t.date(row, field);
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

// The year is left out: 5 March of any year gives 305 and 12 November gives 1112. An empty date
// gives -1, below them all.
qint64 monthDayKey(const DbfTable& t, int row, int field)
{
    const QDate d = t.date(row, field);
    return d.isValid() ? d.month() * 100 + d.day() : -1;
}

// Castka's range is symmetric, so INT64_MIN is below every stored number.
qint64 numberKey(const DbfTable& t, int row, int field)
{
    bool isNull = false;
    const Castka v = t.castka(row, field, &isNull);
    return isNull ? std::numeric_limits<qint64>::min() : v.desetitisiciny();
}

// Strict "a before b" for one pair, used to place a single new record.
bool rowLess(const DbfTable& t, const OrderKey& k, int a, int b)
{
    // These comparisons must rank rows just as buildView sorts them, because post() searches the
    // finished view with them; a rule that differed would put a new record in the wrong place. The
    // key values themselves may differ: 5 March is 305 here and 3 * 32 + 5 = 101 there, but both
    // rise alike.
    switch (k.kind) {
    case OrderKey::Date:
        return dateKey(t, a, k.field) < dateKey(t, b, k.field);
    case OrderKey::MonthDay:
        return monthDayKey(t, a, k.field) < monthDayKey(t, b, k.field);
    case OrderKey::Number:
        return numberKey(t, a, k.field) < numberKey(t, b, k.field);
    case OrderKey::Text:
        return czechCollator().compare(t.text(a, k.field), t.text(b, k.field)) < 0;
    case OrderKey::Raw:
        return t.raw(a, k.field) < t.raw(b, k.field);
    case OrderKey::Stored:
        return a < b;
    }
    return false;
}

// keys[i] belongs to rows[i], so positions are sorted first and the rows are then picked in that
// order. Rows {4, 7, 9} with keys {30, 10, 30} give positions {1, 0, 2} and rows {7, 4, 9}; the
// equal keys keep their order.
template <typename Key> void sortByKeys(QList<int>& rows, const std::vector<Key>& keys)
{
    std::vector<int> idx(rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    QList<int> sorted;
    sorted.reserve(rows.size());
    for (int i : idx)
        sorted.append(rows[i]);
    rows.swap(sorted);
}

// A stable sort of rows by small whole keys (0 first). The dates of one
// household span a few thousand days: one counting pass over the span.
// Wider spans go by digits of up to 16 bits, least significant first.
void sortBySmallKeys(QList<int>& rows, const std::vector<quint32>& keys)
{
    const size_t n = keys.size();
    quint32 top = 0, low = std::numeric_limits<quint32>::max();
    for (quint32 k : keys) {
        top = std::max(top, k);
        if (k)
            low = std::min(low, k);
    }
    // With all keys 0 the rows are in order already. Past this point low holds a real key, no
    // longer its starting value, so the span below makes sense.
    if (top == 0 || n < 2)
        return;
    const quint32 span = top - low + 2; // 0, then low..top
    // The counters may take up to 65536 slots, or as many as there are rows when that is more;
    // beyond that the memory would outgrow the data being sorted.
    if (span <= std::max<size_t>(65536, n)) {
        std::vector<quint32> count(size_t(span) + 1);
        // Keys {0, 5, 3} have low 3 and top 5, so the span is 4 and the slots are 0, 3 and 1.
        // Counting one slot higher and summing up turns count[s] into the first free place of slot
        // s: 0 for key 0, 1 for key 3, 2 for key 5.
        auto slot = [&](quint32 k) { return k ? k - low + 1 : 0; };
        for (quint32 k : keys)
            ++count[slot(k) + 1];
        for (size_t i = 1; i < count.size(); ++i)
            count[i] += count[i - 1];
        QList<int> sorted(static_cast<qsizetype>(n), 0);
        for (size_t i = 0; i < n; ++i)
            sorted[count[slot(keys[i])]++] = rows[qsizetype(i)];
        rows.swap(sorted);
        return;
    }
    // The digits are made equally wide. A top key of 20 bits needs (20 + 15) / 16 = 2 passes of
    // (20 + 1) / 2 = 10 bits, so 1024 counters do instead of 65536.
    const int bits = std::bit_width(top);
    const int passes = (bits + 15) / 16;
    const int digit = (bits + passes - 1) / passes;
    const quint32 mask = (quint32(1) << digit) - 1;
    std::vector<std::pair<quint32, int>> a(n), b(n);
    for (size_t i = 0; i < n; ++i)
        a[i] = {keys[i], rows[qsizetype(i)]};
    std::vector<quint32> count(size_t(mask) + 2);
    // Each pass must keep the order of equal digits, since that order carries the result of the
    // lower digits and, at the start, the stored order of the rows.
    for (int pass = 0, shift = 0; pass < passes; ++pass, shift += digit) {
        std::fill(count.begin(), count.end(), 0);
        for (const auto& e : a)
            ++count[((e.first >> shift) & mask) + 1];
        for (size_t i = 1; i < count.size(); ++i)
            count[i] += count[i - 1];
        for (const auto& e : a)
            b[count[(e.first >> shift) & mask]++] = e;
        // After the swap a holds the latest order, so the copy back below is right for an odd and
        // an even number of passes.
        a.swap(b);
    }
    for (size_t i = 0; i < n; ++i)
        rows[qsizetype(i)] = a[i].second;
}

// Day numbers from 1.1.0001 on (0 for an empty date), to sort by.
constexpr qint64 kDenPredPrvnim = 1721425; // Julian day of 31.12.0000

quint32 dayKey(const char* p, int len)
{
    const qint64 jd = DbfTable::parseDay(p, len);
    // 1.1.0001 is Julian day 1721426 and gives 1, which leaves 0 free for a date that parseDay did
    // not accept.
    return jd ? quint32(jd - kDenPredPrvnim) : 0;
}

// Month and day of a date of birth; empty first.
quint32 monthDayKeyBytes(const char* p, int len)
{
    // The digits at positions 4 to 7 are used below without a check of their own, so parseDay has
    // to accept the bytes first.
    if (!DbfTable::parseDay(p, len))
        return 0;
    const quint32 m = quint32(p[4] - '0') * 10 + quint32(p[5] - '0');
    const quint32 d = quint32(p[6] - '0') * 10 + quint32(p[7] - '0');
    // The factor 32 is above the highest day, so months cannot overlap: 31 January gives 63 and 1
    // February gives 65.
    return m * 32 + d;
}

// The visible rows of a table in one order: one pass over the file in
// chunks gathers the rows that pass the filter with their keys, then a
// stable sort puts them in order (equal keys keep their stored order).
// An unfiltered pass also leaves the sums of the numeric fields with the
// table, and the rows in stored order under storedKey.
QList<int> buildView(const DbfTable& t, const OrderKey& k, const Filter::Compiled& filter, const QByteArray& storedKey)
{
    const int n = t.physicalCount();
    QList<int> rows;
    rows.reserve(n);
    std::vector<quint32> small;
    std::vector<qint64> numbers;
    std::vector<quint32> textIds; // index into texts
    QHash<QByteArray, quint32> textIndex;
    std::vector<QByteArray> texts;
    if (k.kind == OrderKey::Date || k.kind == OrderKey::MonthDay)
        small.reserve(size_t(n));
    else if (k.kind == OrderKey::Number)
        numbers.reserve(size_t(n));
    else if (k.kind == OrderKey::Text)
        textIds.reserve(size_t(n));
    const DbfField* f = k.field >= 0 ? &t.fields()[k.field] : nullptr;
    const bool all = filter.isEmpty();
    // Sums are gathered only when the filter is empty and potreba() asks for them; a filtered pass
    // does not see all the records they have to cover.
    DbfTable::SouctyPruchod sums(t);
    const bool withSums = all && sums.potreba();
    t.projdi([&](int row, const char* rec) {
        // The first byte of a record is its deletion flag, with '*' for a deleted one. Such rows
        // are skipped ahead of the sums too, so they enter neither the view nor the totals.
        if (rec[0] == '*' || (!all && !filter.passesRecord(t, rec)))
            return;
        if (withSums)
            sums.pridej(row, rec);
        rows.append(row);
        switch (k.kind) {
        case OrderKey::Date:
            small.push_back(dayKey(rec + f->offset, f->length));
            break;
        case OrderKey::MonthDay:
            small.push_back(monthDayKeyBytes(rec + f->offset, f->length));
            break;
        case OrderKey::Number: {
            const std::optional<Castka> v = DbfTable::parseCastka(rec + f->offset, f->length);
            // The lowest possible number stands for an empty or unreadable value, the same stand
            // as in numberKey, so both put such rows first.
            numbers.push_back(v ? v->desetitisiciny() : std::numeric_limits<qint64>::min());
            break;
        }
        case OrderKey::Text: {
            // This array only points into the record handed over by projdi, which is enough for a
            // lookup. A new value is inserted as a real copy, since it has to outlive the
            // callback.
            const QByteArray raw = QByteArray::fromRawData(rec + f->offset, f->length);
            auto it = textIndex.constFind(raw);
            if (it == textIndex.constEnd()) {
                it = textIndex.insert(QByteArray(raw.constData(), raw.size()), quint32(texts.size()));
                texts.push_back(it.key());
            }
            textIds.push_back(*it);
            break;
        }
        default:
            break;
        }
    });
    if (withSums)
        sums.uloz();
    // This has to come before the sort, while rows still has the stored order. For the stored
    // order itself the caller saves the result under the same key.
    if (all && !storedKey.isEmpty() && k.kind != OrderKey::Stored)
        t.ulozVysledek(storedKey, std::make_shared<const QList<int>>(rows));

    switch (k.kind) {
    case OrderKey::Stored:
        break;
    case OrderKey::Date:
    case OrderKey::MonthDay:
        sortBySmallKeys(rows, small);
        break;
    case OrderKey::Number:
        sortByKeys(rows, numbers);
        break;
    case OrderKey::Text: {
        // Only the distinct values are collated: a table of a million
        // entries holds a few thousand descriptions. Values the collation
        // holds equal share a rank and keep their stored order.
        const QCollator& c = czechCollator();
        std::vector<QCollatorSortKey> sortKeys;
        // Collation keys are computed once for each distinct value and compared many times below,
        // and their index matches that in texts.
        sortKeys.reserve(texts.size());
        for (const QByteArray& raw : texts)
            sortKeys.push_back(c.sortKey(DbfTable::fieldText(*f, raw.constData())));
        std::vector<quint32> byKey(texts.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        std::sort(byKey.begin(), byKey.end(),
                  [&](quint32 a, quint32 b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
        // Turns the index of each text into its place in the collation. If the second and third of
        // four sorted values collate equal, the ranks are 0, 1, 1, 2. The ranks are small and
        // dense, so the counting sort can order the rows by them.
        std::vector<quint32> rank(texts.size());
        quint32 r = 0;
        for (size_t i = 0; i < byKey.size(); ++i) {
            if (i > 0 && sortKeys[byKey[i - 1]].compare(sortKeys[byKey[i]]) < 0)
                ++r;
            rank[byKey[i]] = r;
        }
        for (quint32& id : textIds)
            id = rank[id];
        sortBySmallKeys(rows, textIds);
        break;
    }
    case OrderKey::Raw:
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return t.raw(a, k.field) < t.raw(b, k.field); });
        break;
    }
    return rows;
}

// Gives for example "N 10,2" for a number of length 10 with 2 decimals and "C 30" for a text; used
// in error messages.
QString fieldDescription(const DbfField& f)
{
    return f.decimals ? QStringLiteral("%1 %2,%3").arg(QChar(f.type)).arg(f.length).arg(f.decimals)
                      : QStringLiteral("%1 %2").arg(QChar(f.type)).arg(f.length);
}

bool isNumber(const DbfField& f)
{
    return f.type == 'N' || f.type == 'F';
}

} // namespace

namespace {

// Every dataset alive, for closing and reopening them all around a restore.
// The program uses datasets from the interface thread only.
QSet<Dataset*>& vsechnyDatasety()
{
    static QSet<Dataset*> vsechny;
    return vsechny;
}

} // namespace

Dataset::Dataset(const QString& name, const QString& tableName) : m_name(name), m_tableName(tableName)
{
    vsechnyDatasety().insert(this);
}

Dataset::~Dataset()
{
    close();
    vsechnyDatasety().remove(this);
}

// Returns the datasets it closed, for a later otevriZnovu. close() leaves order and filter in
// place, so a reopened dataset has the same view again, but it stands on the first record.
QList<Dataset*> Dataset::zavriOtevrene()
{
    zapomenOdlozene();
    QList<Dataset*> otevrene;
    for (Dataset* d : std::as_const(vsechnyDatasety())) {
        if (d->isOpen())
            otevrene.append(d);
    }
    for (Dataset* d : otevrene)
        d->close();
    return otevrene;
}

bool Dataset::otevriZnovu(const QList<Dataset*>& datasety, DataError* error)
{
    bool ok = true;
    for (Dataset* d : datasety) {
        // Membership is tested by address before the pointer is followed, because the destructor
        // takes a dataset out of the set and the list may still name it.
        if (!vsechnyDatasety().contains(d))
            continue; // gone meanwhile
        DataError e;
        // A failure does not stop the loop: the other datasets are still opened and the first
        // error is the one reported.
        if (!d->open(&e) && ok) {
            ok = false;
            if (error)
                *error = e;
        }
    }
    return ok;
}

bool Dataset::failHere(DataError* error, DataError::Code code, const QString& message) const
{
    // The error is also remembered in the dataset, so it is not lost when the caller passes no
    // error pointer. The member is written from const getters as well.
    m_lastError = DataError{code, message};
    return fail(error, code, message);
}

bool Dataset::open(DataError* error)
{
    // Opening an open dataset again keeps its position and any edit in progress, as long as the
    // file is unchanged.
    if (m_table) {
        if (!m_table->checkFile().isError())
            return true;
        close(); // another program changed the file: it is read as it is now
    }
    if (m_tableName.isEmpty())
        return failHere(error, DataError::NotOpen, QStringLiteral("Datová sada %1 nemá určenou tabulku.").arg(m_name));
    const QString path = najdiSoubor(m_folder, m_tableName);
    DataError e;
    m_table = acquireTable(QFileInfo(path).absoluteFilePath(), &e);
    if (!m_table)
        return failHere(error, e.code, e.message);
    // Datasets on one file share the table, so a fault found here makes it
    // read-only for all of them.
    const QList<DbfFieldDef>* layout = rozlozeni();
    if (layout && !m_table->damage().isError()) {
        const DataError d = m_table->checkLayout(*layout);
        if (d.isError())
            m_table->setDamage(d);
    }
    if (!m_order.isEmpty() && orderKey(*m_table, m_order).field < 0) {
        // An order kept from another table of another layout no longer applies.
        m_order.clear();
    }
    m_state = State::Browse;
    // Version 0 marks the view as not built. The number left from an earlier table says nothing
    // about this one, so ensureView below must not compare against it.
    m_viewVersion = 0;
    m_pos = -1;
    m_currentRow = -1;
    ensureView();
    first();
    return true;
}

DataError Dataset::damage() const
{
    return m_table ? m_table->damage() : DataError();
}

void Dataset::close()
{
    if (!m_table)
        return;
    // A change not yet posted is dropped here. Callers that want it stored must call post() before
    // closing.
    cancel();
    m_state = State::Inactive;
    // The registry holds only a weak pointer, which use_count() does not count, so 1 means that no
    // other dataset shares this table.
    if (m_table.use_count() == 1)
        odloz(std::move(m_table)); // the last dataset on it
    m_table.reset();
    m_rows.clear();
    m_compiled = Filter::Compiled();
    m_viewVersion = 0;
    m_pos = -1;
    m_currentRow = -1;
    m_bof = m_eof = m_naZacatku = m_naKonci = true;
}

bool Dataset::setOrder(const QString& order, DataError* error)
{
    // On a closed dataset any name is accepted. open() tests it against the real table and falls
    // back to the stored order when it does not fit.
    if (m_table && !order.isEmpty() && orderKey(*m_table, order).field < 0)
        return failHere(error, DataError::BadField,
                        QStringLiteral("„%1“: neznámé řazení %2.").arg(m_table->fileName(), order));
    if (order == m_order)
        return true;
    m_order = order;
    m_viewVersion = 0; // rebuild; the current record stays current
    return true;
}

bool Dataset::setFilter(const Filter& filter, DataError* error)
{
    m_filter = filter;
    m_viewVersion = 0;
    if (!m_table)
        return true;
    // This compile serves to learn the error; the rebuild compiles the filter again for the view.
    // The error is returned last, so m_filter holds the new filter and the dataset stands at the
    // top even when the result is false.
    DataError e;
    m_filter.compile(*m_table, &e);
    ensureView();
    // A new filter starts at the top, as a reopened grid does.
    first();
    return e.isError() ? failHere(error, e) : true;
}

void Dataset::markViewCurrent() const
{
    m_viewVersion = m_table->version();
}

// The versions differ after another dataset changed the shared table, or after something here set
// m_viewVersion to 0. Code that reads m_rows or m_pos directly has to come through here first.
void Dataset::ensureView() const
{
    if (!m_table)
        return;
    if (m_viewVersion != m_table->version())
        rebuildView();
}

// The zero bytes keep the parts apart, and the leading word separates views from the value lists
// that ruzneHodnoty stores in the same cache.
QByteArray Dataset::viewKey(const QString& order) const
{
    // Orders are named without regard to case; a filter by what it tests.
    return QByteArrayLiteral("pohled\0") + order.toUpper().toLatin1() + '\0' + m_filter.klic();
}

void Dataset::rebuildView() const
{
    const DbfTable& t = *m_table;
    m_compiled = m_filter.compile(t);
    // Datasets on one table in the same order and filter share one view
    // while the table is unchanged.
    const QByteArray key = viewKey(m_order);
    if (auto kept = std::static_pointer_cast<const QList<int>>(t.vysledek(key))) {
        // QList shares its data until one side is written to, so taking the cached list is cheap,
        // and a later insert or removal in m_rows does not touch the cached one.
        m_rows = *kept;
    } else {
        // The key of the stored order goes along only for an empty filter, as only then does the
        // pass see every record that the unfiltered view holds.
        m_rows = buildView(t, orderKey(t, m_order), m_compiled, m_filter.isEmpty() ? viewKey(QString()) : QByteArray());
        t.ulozVysledek(key, std::make_shared<const QList<int>>(m_rows));
    }
    markViewCurrent();

    if (m_rows.isEmpty()) {
        m_pos = -1;
        m_currentRow = -1;
        return;
    }
    // The view follows the record, not the position: after a rebuild the current row is looked up
    // again. If it is gone, the old position is kept within range, so position 4 in a view now 4
    // rows long becomes 3. A fresh open comes here with -1 and lands on 0.
    const qsizetype found = m_currentRow >= 0 ? m_rows.indexOf(m_currentRow) : -1;
    if (found >= 0)
        m_pos = int(found);
    else
        m_pos = qBound(0, m_pos, int(m_rows.size()) - 1); // the record went: its neighbour
    m_currentRow = m_rows.at(m_pos);
}

void Dataset::shareView() const
{
    // This dataset brought its view up to date with its own change; others
    // in the same order and filter take it from here.
    m_table->ulozVysledek(viewKey(m_order), std::make_shared<const QList<int>>(m_rows));
}

bool Dataset::keysEqual(const QByteArray& a, const QByteArray& b) const
{
    // Whether a rewrite can leave the view as it is: same deletion flag and
    // the same bytes in every field the order and the filter read.
    if (a.at(0) != b.at(0))
        return false;
    const DbfTable& t = *m_table;
    // The order's field joins those of the filter. A change in any other field can neither move
    // the record nor drop it from the view.
    QList<QByteArray> names = m_filter.fieldNames();
    const OrderKey k = orderKey(t, m_order);
    if (k.field >= 0)
        names.append(t.fields()[k.field].name);
    for (const QByteArray& n : names) {
        const int i = t.fieldIndex(n);
        // A name the table does not have has no bytes to compare.
        if (i < 0)
            continue;
        const DbfField& f = t.fields()[i];
        if (memcmp(a.constData() + f.offset, b.constData() + f.offset, f.length) != 0)
            return false;
    }
    return true;
}

// --- navigation -------------------------------------------------------------

int Dataset::recordCount() const
{
    // Even a plain question may rebuild the view, so the count, position and current row can
    // change between two calls when another dataset on the table has written.
    ensureView();
    return int(m_rows.size());
}

int Dataset::position() const
{
    ensureView();
    return m_pos;
}

int Dataset::currentRow() const
{
    ensureView();
    return m_currentRow;
}

bool Dataset::bof() const
{
    return recordCount() == 0 || m_bof;
}

bool Dataset::eof() const
{
    return recordCount() == 0 || m_eof;
}

// Unlike bof(), this is already true on arriving at the first record. With the second record
// current, one prior() makes naZacatku() true and leaves bof() false; only another prior() from
// there sets bof().
bool Dataset::naZacatku() const
{
    return recordCount() == 0 || m_naZacatku;
}

bool Dataset::naKonci() const
{
    return recordCount() == 0 || m_naKonci;
}

void Dataset::first()
{
    cancel();
    // A scan starts here: a file cut short by another program must not be read past its end.
    if (m_table)
        m_table->checkFile();
    const int n = recordCount();
    m_pos = n ? 0 : -1;
    m_currentRow = n ? m_rows.at(0) : -1;
    m_bof = m_naZacatku = true;
    m_eof = m_naKonci = n == 0;
}

void Dataset::last()
{
    cancel();
    if (m_table)
        m_table->checkFile();
    const int n = recordCount();
    // For an empty view this gives -1, the same mark for no position that first() sets.
    m_pos = n - 1;
    m_currentRow = n ? m_rows.at(m_pos) : -1;
    m_eof = m_naKonci = true;
    m_bof = m_naZacatku = n == 0;
}

void Dataset::next()
{
    cancel();
    const int n = recordCount();
    if (n == 0)
        return;
    // On the last record a move forward only sets the end flag, so the
    // usual scan `first(); while (!eof()) { ...; next(); }` sees every record.
    if (m_pos < n - 1) {
        // With two records, next() from the first goes to the second with eof() still false; the
        // next call stays on the second and sets eof().
        ++m_pos;
        m_eof = false;
    } else {
        m_eof = true;
    }
    m_currentRow = m_rows.at(m_pos);
    m_bof = m_naZacatku = false;
    m_naKonci = m_pos == n - 1;
}

void Dataset::prior()
{
    cancel();
    const int n = recordCount();
    if (n == 0)
        return;
    if (m_pos > 0) {
        --m_pos;
        m_bof = false;
    } else {
        // The position stays at 0 and the first record remains current; just the flag tells that
        // there was nothing before it.
        m_bof = true;
    }
    m_currentRow = m_rows.at(m_pos);
    m_eof = m_naKonci = false;
    m_naZacatku = m_pos == 0;
}

bool Dataset::moveTo(int position)
{
    // The range is tested before cancel(), so a refused move leaves an edit in progress untouched.
    const int n = recordCount();
    if (position < 0 || position >= n)
        return false;
    cancel();
    m_pos = position;
    m_currentRow = m_rows.at(m_pos);
    m_bof = m_eof = false;
    // A click onto the first or last row counts as a move there; the only
    // record of a table counts as the first, as after first().
    m_naZacatku = position == 0;
    m_naKonci = position == n - 1 && position != 0;
    return true;
}

// Takes a physical row number, not a position in the view. A deleted row or one the filter hides
// is not found and gives false. The lookup goes through the view from its start.
bool Dataset::moveToRow(int physicalRow)
{
    ensureView();
    const qsizetype i = m_rows.indexOf(physicalRow);
    return i >= 0 && moveTo(int(i));
}

bool Dataset::locate(QByteArrayView field, const QVariant& value)
{
    if (!m_table)
        return false;
    // The value is compiled once into a test and tried on the rows in view order, so the first
    // match under the current order wins. Without a match neither the position nor an edit in
    // progress changes.
    const Filter::Compiled match = Filter::equal(field, value).compile(*m_table);
    ensureView();
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (match.passes(*m_table, m_rows.at(i)))
            return moveTo(int(i));
    return false;
}

// --- values -----------------------------------------------------------------

const char* Dataset::currentBytes() const
{
    if (!m_table)
        return nullptr;
    // During a change the getters see what the setters have written so far, not the stored record.
    // The pointer goes stale once the buffer is replaced or dropped, so callers use it at once.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.constData();
    const int row = currentRow();
    return row >= 0 ? m_table->record(row) : nullptr;
}

// Two outcomes give null: an unknown field, with an error and *f null, and no current record,
// without an error and with *f set. A closed dataset gives null without an error too.
const char* Dataset::fieldBytes(QByteArrayView field, const DbfField** f, DataError* error) const
{
    *f = nullptr;
    if (!m_table)
        return nullptr;
    const int i = m_table->fieldIndex(field);
    if (i < 0) {
        failHere(error, DataError::BadField,
                 QStringLiteral("„%1“: pole %2 v tabulce není.").arg(m_table->fileName(), field.toByteArray()));
        return nullptr;
    }
    *f = &m_table->fields()[i];
    const char* rec = currentBytes();
    return rec ? rec + (*f)->offset : nullptr;
}

namespace {

// The kinds of field a typed getter reads: "D", "NF", "L".
bool ofKind(const DbfField& f, const char* kinds)
{
    return strchr(kinds, f.type) != nullptr;
}

} // namespace

const char* Dataset::typedBytes(QByteArrayView field, const char* kinds, const DbfField** f, DataError* error) const
{
    const char* p = fieldBytes(field, f, error);
    // *f is set even when there is no record, so a getter of the wrong type is reported on an
    // empty table as well.
    if (*f && !ofKind(**f, kinds)) {
        failHere(error, DataError::BadValue,
                 QStringLiteral("„%1“: pole %2 (%3) není %4.")
                     .arg(m_table->fileName(), QString::fromLatin1((*f)->name), fieldDescription(**f),
                          kinds[0] == 'D'   ? QStringLiteral("datum")
                          : kinds[0] == 'N' ? QStringLiteral("číslo")
                                            : QStringLiteral("logická hodnota")));
        return nullptr;
    }
    return p;
}

bool Dataset::hasField(QByteArrayView field) const
{
    return m_table && m_table->fieldIndex(field) >= 0;
}

QString Dataset::text(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = fieldBytes(field, &f, error);
    return p ? DbfTable::fieldText(*f, p) : QString();
}

QDate Dataset::date(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = typedBytes(field, "D", &f, error);
    return p ? DbfTable::parseDate(p, f->length) : QDate();
}

Castka Dataset::castka(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = typedBytes(field, "NF", &f, error);
    // An empty number comes back as a default Castka, so a caller that must tell it from a stored
    // value asks isNull().
    return p ? DbfTable::parseCastka(p, f->length).value_or(Castka()) : Castka();
}

qint64 Dataset::integer(QByteArrayView field, DataError* error) const
{
    DataError e;
    const Castka v = castka(field, &e);
    // castka() has already recorded the error in this dataset, so here it is just handed on to the
    // caller.
    if (e.isError()) {
        fail(error, e.code, e.message);
        return 0;
    }
    // A value with decimals is refused, not cut: 2,5 gives an error and 0. After this test the
    // division below leaves no remainder.
    if (v.desetinnaMista() > 0) {
        failHere(error, DataError::BadValue,
                 QStringLiteral("„%1“: v poli %2 není celé číslo, ale %3.")
                     .arg(m_table->fileName(), field.toByteArray(), v.text()));
        return 0;
    }
    return v.desetitisiciny() / Castka::kJednotka;
}

bool Dataset::boolean(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = typedBytes(field, "L", &f, error);
    return p && DbfTable::fieldText(*f, p) == QLatin1String("T");
}

bool Dataset::isNull(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = fieldBytes(field, &f, error);
    // An unknown field and a missing record count as null too; an error comes only for the unknown
    // field.
    if (!p)
        return true;
    switch (f->type) {
    case 'D':
        // Content that does not parse as a date counts as empty, as it does for date(); the number
        // case below works alike.
        return !DbfTable::parseDate(p, f->length).isValid();
    case 'N':
    case 'F':
        return !DbfTable::parseCastka(p, f->length).has_value();
    default:
        return DbfTable::fieldText(*f, p).isEmpty();
    }
}

// An empty field gives an invalid QVariant, which setValue() turns back into an empty field, so a
// value can be carried from one record to another through these two.
QVariant Dataset::value(QByteArrayView field, DataError* error) const
{
    const DbfField* f = nullptr;
    const char* p = fieldBytes(field, &f, error);
    if (!p)
        return {};
    switch (f->type) {
    case 'D': {
        const QDate d = DbfTable::parseDate(p, f->length);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'N':
    case 'F': {
        const auto v = DbfTable::parseCastka(p, f->length);
        return v ? QVariant::fromValue(*v) : QVariant();
    }
    case 'L': {
        const QString t = DbfTable::fieldText(*f, p);
        return t.isEmpty() ? QVariant() : QVariant(t == QLatin1String("T"));
    }
    default: {
        const QString t = DbfTable::fieldText(*f, p);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    }
}

QStringList Dataset::ruzneHodnoty(QByteArrayView field, DataError* error)
{
    QStringList out;
    if (!m_table)
        return out;
    const int i = m_table->fieldIndex(field);
    if (i < 0) {
        failHere(error, DataError::BadField,
                 QStringLiteral("„%1“: pole %2 v tabulce není.").arg(m_table->fileName(), field.toByteArray()));
        return out;
    }
    const DbfTable& t = *m_table;
    const DbfField& f = t.fields()[i];
    // A side effect to know about: the dataset stays ordered by this field afterwards. This
    // happens ahead of the cache lookup, so a call answered from the cache changes the order as
    // well.
    if (!setOrder(QString::fromLatin1(f.name), error))
        return out;
    // A filter dialog asks again each time it opens: the list stays with the
    // table until the table changes.
    const QByteArray key = QByteArrayLiteral("ruzne\0") + f.name + '\0' + m_filter.klic();
    if (auto kept = std::static_pointer_cast<const QStringList>(t.vysledek(key)))
        return *kept;

    // Reading the table in the field's order and skipping repeats gives
    // the distinct values in that order, each placed by its first record
    // among values the order holds equal; so only the distinct values need
    // ordering, not every record.
    // The set keeps the values in the order first met, so a value's index
    // stands for its first record.
    RuzneHodnoty hodnoty(f.length);
    const Filter::Compiled filter = m_filter.compile(t);
    t.projdi([&](int, const char* rec) {
        if (rec[0] == '*' || (!filter.isEmpty() && !filter.passesRecord(t, rec)))
            return;
        hodnoty.pridej(rec + f.offset);
    });
    const size_t n = size_t(hodnoty.size());
    std::vector<int> poradi(n);
    std::iota(poradi.begin(), poradi.end(), 0);
    // std::sort does not keep the order of equal items, so equal values are decided by their
    // index, which is the order in which they were first met. The helper takes any "less" over two
    // indexes.
    auto serad = [&](auto&& mensi) {
        std::sort(poradi.begin(), poradi.end(), [&](int a, int b) {
            if (mensi(a, b))
                return true;
            if (mensi(b, a))
                return false;
            return a < b;
        });
    };
    // The keys follow the same rules as in buildView, field type by field type, so that the list
    // comes in the order in which the records themselves are shown.
    const OrderKey k = orderKey(t, QString::fromLatin1(f.name));
    switch (k.kind) {
    case OrderKey::Date: {
        std::vector<quint32> dny;
        for (size_t i = 0; i < n; ++i)
            dny.push_back(dayKey(hodnoty.hodnota(qsizetype(i)), f.length));
        serad([&](int a, int b) { return dny[size_t(a)] < dny[size_t(b)]; });
        break;
    }
    case OrderKey::Number: {
        std::vector<qint64> cisla;
        for (size_t i = 0; i < n; ++i) {
            const std::optional<Castka> v = DbfTable::parseCastka(hodnoty.hodnota(qsizetype(i)), f.length);
            cisla.push_back(v ? v->desetitisiciny() : std::numeric_limits<qint64>::min());
        }
        serad([&](int a, int b) { return cisla[size_t(a)] < cisla[size_t(b)]; });
        break;
    }
    case OrderKey::Text: {
        const QCollator& c = czechCollator();
        std::vector<QCollatorSortKey> klice;
        klice.reserve(n);
        for (size_t i = 0; i < n; ++i)
            klice.push_back(c.sortKey(DbfTable::fieldText(f, hodnoty.hodnota(qsizetype(i)))));
        serad([&](int a, int b) { return klice[size_t(a)].compare(klice[size_t(b)]) < 0; });
        break;
    }
    default:
        serad([&](int a, int b) { return std::memcmp(hodnoty.hodnota(a), hodnoty.hodnota(b), size_t(f.length)) < 0; });
        break;
    }
    for (int j : poradi) {
        const QString v = DbfTable::fieldText(f, hodnoty.hodnota(j));
        // Different bytes can read as the same text. Only the previous entry is compared, which
        // relies on the sort having put such values side by side; empty values are left out of the
        // list.
        if (!v.isEmpty() && (out.isEmpty() || v != out.constLast()))
            out.append(v);
    }
    t.ulozVysledek(key, std::make_shared<const QStringList>(out));
    return out;
}

// The common gate of the setters: it lets a write through only after append() or edit(), when
// m_buffer holds a record, and gives null with an error otherwise.
const DbfField* Dataset::writableField(QByteArrayView field, DataError* error)
{
    if (m_state != State::Edit && m_state != State::Insert) {
        failHere(error, DataError::NotOpen, QStringLiteral("Datová sada %1 není v režimu úprav.").arg(m_name));
        return nullptr;
    }
    const int i = m_table->fieldIndex(field);
    if (i < 0) {
        failHere(error, DataError::BadField,
                 QStringLiteral("„%1“: pole %2 v tabulce není.").arg(m_table->fileName(), field.toByteArray()));
        return nullptr;
    }
    return &m_table->fields()[i];
}

namespace {

QString wrongKind(const DbfTable& t, const DbfField& f, const QString& what)
{
    return QStringLiteral("„%1“: pole %2 (%3) nepřijímá %4.")
        .arg(t.fileName(), QString::fromLatin1(f.name), fieldDescription(f), what);
}

} // namespace

bool Dataset::setText(QByteArrayView field, const QString& value, DataError* error)
{
    const DbfField* f = writableField(field, error);
    if (!f)
        return false;
    if (f->type != 'C')
        return failHere(error, DataError::BadValue, wrongKind(*m_table, *f, QStringLiteral("text „%1“").arg(value)));
    // Trailing blanks go before the width is tested, as the field is padded with blanks anyway.
    // "AB" with three blanks after it thus fits a field of length 2.
    QString s = value;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    if (s.size() > f->length)
        return failHere(error, DataError::ValueTooWide,
                        QStringLiteral("„%1“: text „%2“ se nevejde do pole %3 (%4).")
                            .arg(m_table->fileName(), s, QString::fromLatin1(f->name), fieldDescription(*f)));
    // A character the code page has no byte for would come back as '?'.
    for (QChar c : s)
        if (!Cp1250::representable(QString(c)))
            return failHere(error, DataError::BadValue,
                            QStringLiteral("„%1“: znak „%2“ v hodnotě „%3“ nelze do tabulky uložit.")
                                .arg(m_table->fileName(), QString(c), s));
    // The buffer is touched only after all the tests, so a refused text leaves the former value.
    // Blanks are laid down first, because the new text may be shorter than the old one and would
    // leave its tail behind.
    char* out = m_buffer.data() + f->offset;
    memset(out, ' ', f->length);
    Cp1250::encodeInto(s, out, s.size());
    return true;
}

bool Dataset::setDate(QByteArrayView field, const QDate& value, DataError* error)
{
    const DbfField* f = writableField(field, error);
    if (!f)
        return false;
    if (f->type != 'D')
        return failHere(error, DataError::BadValue, wrongKind(*m_table, *f, QStringLiteral("datum")));
    if (!DbfTable::formatDate(value, *f, m_buffer.data() + f->offset))
        return failHere(
            error, DataError::ValueTooWide,
            QStringLiteral("„%1“: datum %2 nelze uložit do pole %3 (%4).")
                .arg(m_table->fileName(), kratkeDatum(value), QString::fromLatin1(f->name), fieldDescription(*f)));
    return true;
}

bool Dataset::setCastka(QByteArrayView field, Castka value, DataError* error)
{
    const DbfField* f = writableField(field, error);
    if (!f)
        return false;
    if (!isNumber(*f))
        return failHere(error, DataError::BadValue,
                        wrongKind(*m_table, *f, QStringLiteral("číslo %1").arg(value.text())));
    // Rounding here would change what the user typed: 2,675 is not 2,67.
    if (value.desetinnaMista() > f->decimals)
        return failHere(
            error, DataError::ValueTooWide,
            QStringLiteral("Číslo %1 má víc desetinných míst, než pole %2 tabulky „%3“ dovoluje (nejvýše %4).")
                .arg(value.text(), QString::fromLatin1(f->name), m_table->fileName(), desetinnaMistaText(f->decimals)));
    if (!DbfTable::formatCastka(value, *f, m_buffer.data() + f->offset))
        return failHere(
            error, DataError::ValueTooWide,
            QStringLiteral("„%1“: číslo %2 se nevejde do pole %3 (%4).")
                .arg(m_table->fileName(), value.text(), QString::fromLatin1(f->name), fieldDescription(*f)));
    return true;
}

bool Dataset::setInteger(QByteArrayView field, qint64 value, DataError* error)
{
    const auto v = Castka::zKorun(value);
    if (!v) {
        // The number is too large for Castka itself. The field is still looked up first, so a
        // dataset not being edited or an unknown field is reported as such, and the width error
        // comes only when the field is there.
        const DbfField* f = writableField(field, error);
        return f && failHere(error, DataError::ValueTooWide,
                             QStringLiteral("„%1“: číslo %2 se nevejde do pole %3 (%4).")
                                 .arg(m_table->fileName())
                                 .arg(value)
                                 .arg(QString::fromLatin1(f->name), fieldDescription(*f)));
    }
    return setCastka(field, *v, error);
}

bool Dataset::setBoolean(QByteArrayView field, bool value, DataError* error)
{
    const DbfField* f = writableField(field, error);
    if (!f)
        return false;
    if (f->type != 'L' || f->length < 1)
        return failHere(error, DataError::BadValue, wrongKind(*m_table, *f, QStringLiteral("logickou hodnotu")));
    char* out = m_buffer.data() + f->offset;
    memset(out, ' ', f->length);
    out[0] = value ? 'T' : 'F';
    return true;
}

bool Dataset::clear(QByteArrayView field, DataError* error)
{
    const DbfField* f = writableField(field, error);
    if (!f)
        return false;
    // Blanks are the empty value for every field type here; a cleared number is empty, which is
    // not the same as a stored 0.
    memset(m_buffer.data() + f->offset, ' ', f->length);
    return true;
}

bool Dataset::setValue(QByteArrayView field, const QVariant& value, DataError* error)
{
    // A null value empties a field of any type, so the type of the QVariant does not matter here.
    if (value.isNull())
        return clear(field, error);
    switch (value.typeId()) {
    case QMetaType::QString:
        return setText(field, value.toString(), error);
    case QMetaType::QDate:
        return setDate(field, value.toDate(), error);
    case QMetaType::Bool:
        return setBoolean(field, value.toBool(), error);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return setInteger(field, value.toLongLong(), error);
    default:
        break;
    }
    // The type id of Castka is given out at run time, so it cannot be a case label and is tested
    // after the switch.
    if (value.metaType() == QMetaType::fromType<Castka>())
        return setCastka(field, value.value<Castka>(), error);
    const DbfField* f = writableField(field, error);
    // A double cannot hold most decimal amounts exactly.
    return f &&
           failHere(error, DataError::BadValue,
                    wrongKind(*m_table, *f, QStringLiteral("hodnotu typu %1").arg(QLatin1String(value.typeName()))));
}

// --- changes ----------------------------------------------------------------

bool Dataset::append(DataError* error)
{
    if (!m_table)
        return failHere(error, DataError::NotOpen, QStringLiteral("Datová sada %1 není otevřená.").arg(m_name));
    if (m_table->damage().isError())
        return failHere(error, m_table->damage());
    // Nothing is written to the table yet. The position is left alone, so a cancel() returns to
    // the record that was current before.
    cancel();
    m_buffer = m_table->blankRecord();
    m_state = State::Insert;
    return true;
}

bool Dataset::edit(DataError* error)
{
    if (!m_table || currentRow() < 0)
        return failHere(error, DataError::NotOpen,
                        QStringLiteral("Datová sada %1 nemá žádný záznam k úpravě.").arg(m_name));
    if (m_table->damage().isError())
        return failHere(error, m_table->damage());
    // A second call keeps what has been typed so far; copying the record again would wipe it.
    if (m_state == State::Edit || m_state == State::Insert)
        return true;
    m_buffer = QByteArray(m_table->record(m_currentRow), m_table->recordLength());
    m_state = State::Edit;
    return true;
}

bool Dataset::post(DataError* error)
{
    // With no change pending there is nothing to do and that counts as success, so callers may
    // post without asking first.
    if (m_state == State::Browse || m_state == State::Inactive)
        return true;
    DbfTable& t = *m_table;
    // Taken before the write, because the write moves the table's version on. If the view was
    // already behind, it lacks changes made by others and must be rebuilt, not patched.
    const bool viewWasCurrent = m_viewVersion == t.version();
    DataError e;
    if (m_state == State::Insert) {
        const int row = t.append(m_buffer, &e);
        // On failure the state and the buffer stay, so the user can correct the values and post
        // again or cancel.
        if (row < 0)
            return failHere(error, e.code, e.message);
        m_state = State::Browse;
        if (viewWasCurrent) {
            // Place the one new record without sorting everything again.
            if (m_compiled.passes(t, row)) {
                const OrderKey k = orderKey(t, m_order);
                // upper_bound puts the record after those with an equal key. The new row has the
                // highest physical number, so this is the place a full stable sort would give it.
                const auto at = std::upper_bound(m_rows.begin(), m_rows.end(), row,
                                                 [&](int a, int b) { return rowLess(t, k, a, b); });
                m_rows.insert(at - m_rows.begin(), row);
            }
            markViewCurrent();
            shareView();
        }
        // Set before ensureView, so that a rebuild, if one is needed, finds the new record and
        // makes it current.
        m_currentRow = row;
        ensureView();
        const qsizetype i = m_rows.indexOf(row);
        // The filter may hide the new record. It is stored all the same, and the dataset then
        // stands on whatever row is at the old position, or on none in an empty view.
        if (i >= 0)
            m_pos = int(i);
        else
            m_pos = qBound(-1, m_pos, int(m_rows.size()) - 1), m_currentRow = m_pos >= 0 ? m_rows.at(m_pos) : -1;
        m_bof = m_eof = m_naZacatku = m_naKonci = false;
        return true;
    }
    // Edit
    const QByteArray before(t.record(m_currentRow), t.recordLength());
    if (!t.rewrite(m_currentRow, m_buffer, &e))
        return failHere(error, e.code, e.message);
    m_state = State::Browse;
    // The same bytes in the fields of the order and the filter mean the same place, so the list is
    // kept and just marked with the new version. Otherwise ensureView below rebuilds it, and the
    // record is followed to its new place, or its neighbour becomes current if the filter now
    // hides it.
    if (viewWasCurrent && keysEqual(before, m_buffer)) {
        markViewCurrent();
        shareView();
    }
    ensureView();
    m_bof = m_eof = m_naZacatku = m_naKonci = false;
    return true;
}

// Drops the pending buffer only; the table is not touched. The navigation methods call this too,
// so moving to another record loses what has not been posted.
void Dataset::cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_state = State::Browse;
        m_buffer.clear();
    }
}

bool Dataset::remove(DataError* error)
{
    cancel();
    // currentRow() brings the view up to date first, so m_pos points at this very row when it is
    // taken out of the list below.
    const int row = currentRow();
    if (!m_table || row < 0)
        return failHere(error, DataError::NotOpen,
                        QStringLiteral("Datová sada %1 nemá žádný záznam ke smazání.").arg(m_name));
    if (m_table->damage().isError())
        return failHere(error, m_table->damage());
    DbfTable& t = *m_table;
    const bool viewWasCurrent = m_viewVersion == t.version();
    DataError e;
    if (!t.markDeleted(row, &e))
        return failHere(error, e.code, e.message);
    if (viewWasCurrent) {
        m_rows.removeAt(m_pos);
        markViewCurrent();
        shareView();
        if (m_rows.isEmpty()) {
            m_pos = m_currentRow = -1;
        } else {
            // The rows behind move up, so the same position now holds the following record, or the
            // previous one if the last was removed. With 5 rows and position 2, the former fourth
            // row becomes current. A scan that removes records must therefore not call next()
            // after a removal, or it skips one.
            m_pos = qMin(m_pos, int(m_rows.size()) - 1);
            m_currentRow = m_rows.at(m_pos);
        }
    } else {
        ensureView();
    }
    m_bof = m_eof = m_naZacatku = m_naKonci = m_rows.isEmpty();
    return true;
}

// A layout set on the dataset itself goes before the catalogue's. The result may be null, and
// open() then skips the layout check.
const QList<DbfFieldDef>* Dataset::rozlozeni() const
{
    return m_layout.isEmpty() ? Katalog::poleTabulky(m_tableName) : &m_layout;
}
