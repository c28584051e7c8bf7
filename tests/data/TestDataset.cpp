// Cursors: orders, filters, the beginning/end flags, shared tables and the
// cursor position after changes.
#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Cile.h"
#include "PenezenkaData.h"
#include "RodinaData.h"
#include "ZarukyData.h"

#include <QFile>

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Filter travels through QVariant when addColumn<Filter> and QFETCH pass it from a data function
// to its test, so the metatype must be declared before the first such use.
Q_DECLARE_METATYPE(Filter)

namespace {

// One row for Pokladna to write. A null datum leaves the date field empty, which the sorting and
// filter tests rely on.
struct Zaznam
{
    QVariant datum, popis;
    // Kept as text so that an empty amount stays distinct from "0"; the two sort to different
    // places.
    QString castka; // as typed; empty: no amount
    QVariant osoba;
};

// A typed amount; the tests below type only valid ones.
Castka kc(const QString& text)
{
    // The assertion stops a debug build on text that does not parse. Where assertions are compiled
    // out, value_or carries on with a default amount, so a mistyped literal would show up only as
    // a wrong number.
    const auto v = Castka::cti(text);
    Q_ASSERT(v);
    return v.value_or(Castka());
}

// A wallet table in a temporary folder, filled in the given stored order.
class Pokladna
{
public:
    // Creates the table, then fills it through a Dataset of its own that ends with the
    // constructor; the tests get fresh cursors from dataset(). The list order becomes the stored
    // order, and several expectations depend on it. A failed check is recorded and leaves the rest
    // of the rows unwritten.
    explicit Pokladna(const QList<Zaznam>& zaznamy = {})
    {
        DataError e;
        QVERIFY2(DbfTable::create(dir.filePath(Penezenka::kSoubor), Penezenka::pole(), &e), qPrintable(e.message));
        Dataset d(QStringLiteral("fill"), Penezenka::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        for (const Zaznam& z : zaznamy) {
            QVERIFY(d.append(&e));
            QVERIFY(d.setValue("DATUM", z.datum, &e));
            QVERIFY(d.setValue("POPIS", z.popis, &e));
            // An empty text must go through clear: a stored 0 would sort between -5,5 and 9, while
            // an empty field sorts ahead of -500.
            QVERIFY2(z.castka.isEmpty() ? d.clear("CASTKA", &e) : d.setCastka("CASTKA", kc(z.castka), &e),
                     qPrintable(e.message));
            QVERIFY(d.setValue("OSOBA", z.osoba, &e));
            QVERIFY2(d.post(&e), qPrintable(e.message));
        }
    }
    // Hands out a new, still closed cursor on the same file, so a test can set the order, filter
    // or layout before open. Two calls give two cursors on one table. Declare the Pokladna before
    // its datasets: locals are destroyed in reverse order, so the cursors go before the folder is
    // deleted.
    std::unique_ptr<Dataset> dataset(const QString& name = QStringLiteral("P")) const
    {
        auto d = std::make_unique<Dataset>(name, Penezenka::kSoubor);
        d->setFolder(dir.path());
        return d;
    }
    // Deletes the folder with the table when the Pokladna is destroyed. It is public because the
    // restore test swaps the file inside it.
    QTemporaryDir dir;
};

// The usual scan of a whole table.
QStringList column(Dataset& d, const char* field)
{
    QStringList out;
    // The scan begins with first(), so the earlier position does not matter, but it leaves the
    // cursor past the last row. A test that goes on to edit or remove a row has to call first()
    // again.
    for (d.first(); !d.eof(); d.next())
        out << d.text(field);
    return out;
}

// Packs two flags into two characters so a series of states reads as one line: "B-" is at the
// beginning, "-E" at the end, "--" neither, "BE" both.
QString flags(bool begin, bool end)
{
    return QString(begin ? QLatin1Char('B') : QLatin1Char('-')) + (end ? QLatin1Char('E') : QLatin1Char('-'));
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot with a partner named with
// the suffix _data runs once per row of that partner's table, so a new test has to be declared
// here to run at all. The tests build their tables in temporary folders of their own, except
// filters and filterValuesOfTheWrongKind, which share the one from filterFixture.
class TestDataset : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restoreReopensEveryOpenDataset();
    void ordersByKind_data();
    void ordersByKind();
    void monthDayOrderOfTheFamily();
    void beginningAndEndFlags_data();
    void beginningAndEndFlags();
    void scanSeesEveryRecordOnce_data();
    void scanSeesEveryRecordOnce();
    void datasetsOnOneFileSeeEachOther();
    void filters_data();
    void filters();
    void filterSurvivesReopenAndHidesDeleted();
    void appendedRecordTakesItsPlaceInTheOrder();
    void editOfTheOrderFieldReorders();
    void removeMovesToTheNeighbour();
    void locateIsExact();
    void fileNamesIgnoreCase();
    void missingTableIsAClearError();
    void valuesThatDoNotFitAreRefused_data();
    void valuesThatDoNotFitAreRefused();
    void refusedDecimalsSayWhy();
    void filterValuesOfTheWrongKind_data();
    void filterValuesOfTheWrongKind();
    void unknownFieldIsAnError();
    void readersAgree_data();
    void readersAgree();
    void typedGettersAndSetters();
    void distinctValues();
    void sumOfManyCentsIsExact();
    void writesStayInsideTheirField_data();
    void writesStayInsideTheirField();
};

// "order" is the field to sort by and "field" the one read back, so a row can sort by one field
// and watch another.
void TestDataset::ordersByKind_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    // Letter case does not decide: cihla comes ahead of Čáp because č is a letter of its own after
    // c, even though a precedes i. Likewise ch counts as one letter after h, so hrad precedes
    // Chata.
    QTest::newRow("Czech text: ch after h, č after c, empty first")
        << "POPIS"
        << "POPIS" << QStringList{"", "cihla", "Čáp", "hrad", "Chata", "Ivan", "Řeka", "Zuzana"};
    // Comparing the displayed text would put 10.2.2010 ahead of 15.6.2004; the order has to come
    // from the date itself. Two records share 3.3.2020.
    QTest::newRow("dates chronologically, empty first")
        << "DATUM"
        << "DATUM"
        << QStringList{"", "31.12.1999", "1.1.2004", "2.1.2004", "15.6.2004", "10.2.2010", "3.3.2020", "3.3.2020"};
    // As text, 10 and 100 would come before 9. The empty amount sorts below -500, so for ordering
    // it is not the same as 0.
    QTest::newRow("numbers numerically, empty first")
        << "CASTKA"
        << "CASTKA" << QStringList{"", "-500", "-5,5", "0", "9", "10", "100", "1000"};
    // Sorted by OSOBA but read through POPIS: Adam owns stored rows 1, 3, 4 and 8, which must come
    // out as hrad, Čáp, Řeka, Zuzana. An unstable sort could shuffle them. Bob, Cyril and Eva
    // follow.
    QTest::newRow("equal keys keep stored order")
        << "OSOBA"
        << "POPIS" << QStringList{"hrad", "Čáp", "Řeka", "Zuzana", "cihla", "Ivan", "", "Chata"};
    // An empty order name means no sorting at all.
    QTest::newRow("stored order") << ""
                                  << "POPIS"
                                  << QStringList{"hrad", "Chata", "Čáp", "Řeka", "cihla", "Ivan", "", "Zuzana"};
}

void TestDataset::ordersByKind()
{
    QFETCH(QString, order);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    // The stored order differs from the four sorted results, so a setOrder without effect fails in
    // each of those rows.
    Pokladna p({{QDate(2004, 6, 15), "hrad", "10", "Adam"},
                {QDate(2004, 1, 1), "Chata", "-5,5", "Eva"},
                {QDate(2020, 3, 3), "Čáp", "1000", "Adam"},
                {QDate(1999, 12, 31), "Řeka", "9", "Adam"},
                {QVariant(), "cihla", "", "Bob"},
                {QDate(2020, 3, 3), "Ivan", "0", "Bob"},
                {QDate(2010, 2, 10), "", "100", "Cyril"},
                {QDate(2004, 1, 2), "Zuzana", "-500", "Adam"}});
    auto d = p.dataset();
    // The order is chosen while the dataset is still closed, and open has to apply it.
    QVERIFY(d->setOrder(order));
    QVERIFY(d->open());
    // The temporary from toLatin1 lives until the end of the full expression, so the pointer stays
    // valid for the whole scan.
    QCOMPARE(column(*d, field.toLatin1().constData()), expected);
}

// Checks the birthday order, which compares month and day and leaves the year out.
void TestDataset::monthDayOrderOfTheFamily()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Rodina::kSoubor), Rodina::pole(), &e));
    Dataset r(QStringLiteral("R"), Rodina::kSoubor);
    r.setFolder(dir.path());
    QVERIFY(r.open());
    // Ema (4 January 2001) must precede Eva (5 January 1990) although she is younger, and Olga,
    // the oldest, comes after both because of March. Petr has no date and goes first. A
    // chronological sort would give Petr, Olga, Jan, Eva, Ema.
    const QList<QPair<QString, QDate>> members = {{"Jan", QDate(1970, 12, 24)},
                                                  {"Eva", QDate(1990, 1, 5)},
                                                  {"Petr", QDate()},
                                                  {"Ema", QDate(2001, 1, 4)},
                                                  {"Olga", QDate(1950, 3, 1)}};
    for (const auto& m : members) {
        // The chain stops at the first call that fails, so a record with a refused value is never
        // posted.
        QVERIFY(r.append() && r.setValue("OSOBA", m.first) && r.setValue("NAROZENINY", m.second) && r.post());
    }
    // Here the order is set on a table that is already open and filled, so the rows must be
    // rearranged without reopening.
    QVERIFY(r.setOrder(QLatin1String(Dataset::kMesicDen)));
    QCOMPARE(column(r, "OSOBA"), (QStringList{"Petr", "Ema", "Eva", "Olga", "Jan"}));
    // An unknown order name is refused instead of quietly falling back to the stored order.
    QVERIFY(!r.setOrder(QStringLiteral("NEEXISTUJE")));
}

void TestDataset::beginningAndEndFlags_data()
{
    // bof/eof serve scans; naZacatku/naKonci are what a page's commands follow.
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("moves"); // o = open, f/p/n/l = first/prior/next/last, 0-9 = click on that row
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("page");
    // With no records both pairs report both ends after any of these moves, so a scan in either
    // direction ends before its first step.
    QTest::newRow("empty: both always") << 0 << "onlpf"
                                        << "BE BE BE BE BE"
                                        << "BE BE BE BE BE";
    // The only record is first and last at once, yet a move sets one flag: first() gives the
    // beginning, last() the end. If first() also set eof, a forward scan would skip the single
    // record.
    QTest::newRow("one record") << 1 << "olfnp"
                                << "B- -E B- -E B-"
                                << "B- -E B- -E B-";
    QTest::newRow("three: last, prior") << 3 << "olp"
                                        << "B- -E --"
                                        << "B- -E --";
    // The second n lands on the last row: naKonci turns true at once, but eof waits for the third
    // n, which tries to step past it. That delay lets a loop on !eof() still handle the last
    // record.
    QTest::newRow("three: walk forward past the end") << 3 << "onnnn"
                                                      << "B- -- -- -E -E"
                                                      << "B- -- -E -E -E";
    // The mirror image going back: the second p reaches the first row and sets naZacatku, and only
    // the third p sets bof.
    QTest::newRow("three: walk back past the start") << 3 << "olppp"
                                                     << "B- -E -- -- B-"
                                                     << "B- -E -- B- B-";
    // moveTo clears both scan flags whatever row it lands on, while the page flags follow the row:
    // 2 is the end, 1 neither, 0 the beginning.
    QTest::newRow("three: clicks on the rows") << 3 << "o2102"
                                               << "B- -- -- -- --"
                                               << "B- -E -- B- -E";
    // A click on the only row clears eof left by last(), and the page flags report the beginning
    // only, as they do after open.
    QTest::newRow("one record: a click") << 1 << "ol0"
                                         << "B- -E --"
                                         << "B- -E B-";
}

// Replays the letters of "moves" one at a time, notes both pairs of flags after each step and
// compares the two histories at the end.
void TestDataset::beginningAndEndFlags()
{
    QFETCH(int, records);
    QFETCH(QString, moves);
    QFETCH(QString, scan);
    QFETCH(QString, page);
    QList<Zaznam> z;
    for (int i = 0; i < records; ++i)
        z.append({QDate(2004, 1, i + 1), QStringLiteral("r%1").arg(i), QString::number(i), "Adam"});
    Pokladna p(z);
    auto d = p.dataset();
    QStringList seenScan, seenPage;
    for (QChar m : moves) {
        switch (m.toLatin1()) {
        case 'o':
            QVERIFY(d->open());
            break;
        case 'f':
            d->first();
            break;
        case 'p':
            d->prior();
            break;
        case 'n':
            d->next();
            break;
        case 'l':
            d->last();
            break;
        default:
            // Any character other than the five letters is taken as a row number counted from 0,
            // so "2" is the third row.
            QVERIFY(d->moveTo(m.digitValue()));
            break;
        }
        seenScan << flags(d->bof(), d->eof());
        seenPage << flags(d->naZacatku(), d->naKonci());
    }
    // Comparing the joined histories instead of single steps makes a failure print the whole
    // course of the cursor.
    QCOMPARE(seenScan.join(QLatin1Char(' ')), scan);
    QCOMPARE(seenPage.join(QLatin1Char(' ')), page);
}

void TestDataset::scanSeesEveryRecordOnce_data()
{
    QTest::addColumn<int>("records");
    // The sizes where the ends can go wrong: no record, one that is both first and last, two with
    // nothing between them, and three with a middle one.
    for (int n : {0, 1, 2, 3})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Each record holds the amount 1, so the sum counts the visits: a skipped record makes it too
// small, a repeated one too large.
void TestDataset::scanSeesEveryRecordOnce()
{
    QFETCH(int, records);
    QList<Zaznam> z;
    for (int i = 0; i < records; ++i)
        z.append({QDate(2004, 1, 1), "x", "1", "A"});
    Pokladna p(z);
    auto d = p.dataset();
    QVERIFY(d->open());
    Castka forward, backward;
    for (d->first(); !d->eof(); d->next())
        QVERIFY(forward.pricti(d->castka("CASTKA")));
    // The backward scan must test bof, not eof, because last() sets eof straight away and the loop
    // would never run. bof turns true only when prior() tries to step before the first record, so
    // that record is counted too.
    for (d->last(); !d->bof(); d->prior())
        QVERIFY(backward.pricti(d->castka("CASTKA")));
    QCOMPARE(forward.text(), QString::number(records));
    QCOMPARE(backward.text(), QString::number(records));
}

// Two cursors stand for a grid and a background scan over one table. A posted change must show in
// the other without reopening, in both directions.
void TestDataset::datasetsOnOneFileSeeEachOther()
{
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "Adam"}});
    auto grid = p.dataset(QStringLiteral("P"));
    auto scan = p.dataset(QStringLiteral("P1"));
    QVERIFY(grid->open() && scan->open());
    QVERIFY(scan->append() && scan->setText("POPIS", QStringLiteral("b")) && scan->setCastka("CASTKA", kc("2,5")) &&
            scan->post());
    // The grid sees the record appended through the other cursor, with no refresh call.
    QCOMPARE(grid->recordCount(), 2);
    grid->last();
    QCOMPARE(grid->text("POPIS"), QStringLiteral("b"));
    QVERIFY(grid->edit() && grid->setCastka("CASTKA", kc("-7,25")) && grid->post());
    scan->last();
    QCOMPARE(scan->castka("CASTKA").text(), QStringLiteral("-7,25"));
    // An unposted change is seen by nobody, and cancel drops it.
    QVERIFY(grid->edit() && grid->setValue("POPIS", QStringLiteral("zmena")));
    QCOMPARE(scan->text("POPIS"), QStringLiteral("b"));
    grid->cancel();
    QCOMPARE(grid->text("POPIS"), QStringLiteral("b"));
}

// The expected lists hold stored record numbers counted from 1 in filterFixture, so moving or
// inserting a row there changes them.
void TestDataset::filters_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QStringList>("expected");
    // Record 3 was written as "Nákup " with a trailing blank and still matches: character fields
    // are padded with blanks, so blanks at the end carry no meaning.
    QTest::newRow("text as a whole, exactly")
        << Filter::equal("POPIS", QStringLiteral("Nákup")) << QStringList{"1", "3", "4"};
    QTest::newRow("text differing in case") << Filter::equal("POPIS", QStringLiteral("nákup")) << QStringList{};
    // The value is compared as plain data. If it were pasted into an expression, its quotes would
    // end the literal and the condition would hold for other records as well.
    QTest::newRow("a quote is part of the value")
        << Filter::equal("POPIS", QStringLiteral("x' OR '1'='1")) << QStringList{"6"};
    // Records 1 and 3 sit exactly on the two limits, records 4 and 6 one day outside them, and
    // record 5 has no date.
    QTest::newRow("year range, both ends included")
        << Filter::between("DATUM", QDate(2004, 1, 1), QDate(2004, 12, 31)) << QStringList{"1", "2", "3"};
    QTest::newRow("one date") << Filter::equal("DATUM", QDate(2004, 12, 31)) << QStringList{"3"};
    QTest::newRow("amount greater") << Filter::compare("CASTKA", Filter::Op::Greater, 100) << QStringList{"2", "6"};
    // Only -20 and -1 are below -0,5; the empty amount of record 5 reads as 0 and stays out.
    QTest::newRow("amount less") << Filter::compare("CASTKA", Filter::Op::Less, kc("-0,5")) << QStringList{"1", "3"};
    // 0,1 has no exact binary fraction, so this match needs the decimal value on both sides.
    QTest::newRow("amount equal to a typed decimal")
        << Filter::compare("CASTKA", Filter::Op::Equal, kc("0,1")) << QStringList{"4"};
    // The limits are the amounts of records 1 and 4. Record 5 is inside because its empty amount
    // reads as 0.
    QTest::newRow("amount between, both ends included")
        << Filter::between("CASTKA", kc("-20"), kc("0,1")) << QStringList{"1", "3", "4", "5"};
    // Filtering treats an empty amount as 0, unlike sorting, which places it ahead of negative
    // numbers.
    QTest::newRow("empty amount reads as 0") << Filter::equal("CASTKA", 0) << QStringList{"5"};
    // Both Eva records qualify, with -1 and 0,1; the Adam record with -20 fails the first part
    // although it passes the second.
    QTest::newRow("conjunction") << Filter::all({Filter::equal("OSOBA", QStringLiteral("Eva")),
                                                 Filter::compare("CASTKA", Filter::Op::Less, 1)})
                                 << QStringList{"3", "4"};
}

namespace {
// Built once on first use and kept until the program ends, so the data rows of two tests share it.
// Those tests may only read: a stored change would leak into the rows that run later.
const Pokladna& filterFixture()
{
    static const Pokladna p({{QDate(2004, 1, 1), "Nákup", "-20", "Adam"},
                             {QDate(2004, 6, 1), "Výplata", "15000", "Adam"},
                             {QDate(2004, 12, 31), "Nákup ", "-1", "Eva"},
                             {QDate(2005, 1, 1), "Nákup", "0,1", "Eva"},
                             {QVariant(), "nic", "", "Bob"},
                             {QDate(2003, 12, 31), "x' OR '1'='1", "200", "Bob"}});
    return p;
}
} // namespace

void TestDataset::filters()
{
    QFETCH(Filter, filter);
    QFETCH(QStringList, expected);
    auto d = filterFixture().dataset();
    QVERIFY(d->open());
    DataError e;
    QVERIFY2(d->setFilter(filter, &e), qPrintable(e.message));
    QStringList rows;
    // forEachRow hands over the stored record index counted from 0, not the position among the
    // shown rows; adding 1 gives the numbers used in filters_data.
    d->forEachRow([&](int row) { rows << QString::number(row + 1); });
    QCOMPARE(rows, expected);
    QCOMPARE(d->recordCount(), expected.size());
}

void TestDataset::filterSurvivesReopenAndHidesDeleted()
{
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "Adam"},
                {QDate(2004, 1, 2), "b", "2", "Eva"},
                {QDate(2004, 1, 3), "c", "3", "Adam"}});
    auto d = p.dataset();
    // The filter is set before open and has to take effect there, then again after close and a
    // second open.
    d->setFilter(Filter::equal("OSOBA", QStringLiteral("Adam")));
    QVERIFY(d->open());
    QCOMPARE(d->recordCount(), 2);
    d->close();
    QVERIFY(d->open());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"a", "c"}));
    // column() left the cursor past the end, so it must return to a record before remove can
    // delete one.
    d->first();
    QVERIFY(d->remove());
    QCOMPARE(d->recordCount(), 1);
    d->clearFilter();
    // Clearing the filter brings back Eva's record b but not a, because deletion hides a record
    // independently of any filter.
    QCOMPARE(column(*d, "POPIS"), (QStringList{"b", "c"}));
}

void TestDataset::appendedRecordTakesItsPlaceInTheOrder()
{
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "Adam"}, {QDate(2004, 3, 1), "c", "3", "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->setOrder(QStringLiteral("DATUM")) && d->open());
    d->last();
    // The cursor stands on the last row when the record is added, so its place comes from the
    // date: 1 February falls between January and March, which is position 1 counted from 0.
    QVERIFY(d->append() && d->setDate("DATUM", QDate(2004, 2, 1)) && d->setValue("POPIS", QStringLiteral("b")) &&
            d->post());
    QCOMPARE(d->text("POPIS"), QStringLiteral("b")); // the cursor stays on the new record
    QCOMPARE(d->position(), 1);
    // This date equals that of record a. Equal keys keep their stored order, so the later record
    // goes right behind it.
    QVERIFY(d->append() && d->setValue("DATUM", QDate(2004, 1, 1)) && d->setValue("POPIS", QStringLiteral("a2")) &&
            d->post());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"a", "a2", "b", "c"}));
    // A fresh cursor sorting everything sees the same order.
    auto fresh = p.dataset(QStringLiteral("fresh"));
    QVERIFY(fresh->setOrder(QStringLiteral("DATUM")) && fresh->open());
    QCOMPARE(column(*fresh, "POPIS"), (QStringList{"a", "a2", "b", "c"}));
    // A record that the filter hides is stored but not shown.
    d->setFilter(Filter::equal("OSOBA", QStringLiteral("Adam")));
    QVERIFY(d->append() && d->setValue("OSOBA", QStringLiteral("Eva")) && d->post());
    // Only a and c belong to Adam. Records b and a2 were appended without OSOBA, and the new one
    // is Eva's.
    QCOMPARE(d->recordCount(), 2);
    // The unfiltered cursor counts the two original records and the three appended ones, again
    // without reopening.
    QCOMPARE(fresh->recordCount(), 5);
}

void TestDataset::editOfTheOrderFieldReorders()
{
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "Adam"},
                {QDate(2004, 2, 1), "b", "2", "Adam"},
                {QDate(2004, 3, 1), "c", "3", "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->setOrder(QStringLiteral("CASTKA")) && d->open());
    d->first();
    // Raising the amount from 1 to 10 moves the record behind 2 and 3, from position 0 to 2, and
    // the cursor goes with it.
    QVERIFY(d->edit() && d->setCastka("CASTKA", kc("10")) && d->post());
    QCOMPARE(d->text("POPIS"), QStringLiteral("a")); // still on the edited record
    QCOMPARE(d->position(), 2);
    QCOMPARE(column(*d, "POPIS"), (QStringList{"b", "c", "a"}));
    d->first();
    // POPIS is not the order field, so this change must leave the record in its place.
    QVERIFY(d->edit() && d->setValue("POPIS", QStringLiteral("bb")) && d->post());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"bb", "c", "a"}));
}

void TestDataset::removeMovesToTheNeighbour()
{
    Pokladna p(
        {{QDate(2004, 1, 1), "a", "1", "A"}, {QDate(2004, 2, 1), "b", "2", "A"}, {QDate(2004, 3, 1), "c", "3", "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    d->first();
    d->next();
    // The cursor stands on b: removing it moves on to the next record, c. Removing c, the last
    // one, falls back to a.
    QVERIFY(d->remove());
    QCOMPARE(d->text("POPIS"), QStringLiteral("c"));
    QVERIFY(d->remove());
    QCOMPARE(d->text("POPIS"), QStringLiteral("a"));
    QVERIFY(d->remove());
    // Removing the last remaining record leaves the same state as an empty table: both flags set,
    // a further remove refused and reads empty.
    QVERIFY(d->bof() && d->eof());
    QVERIFY(!d->remove());
    QVERIFY(d->text("POPIS").isEmpty());
}

void TestDataset::locateIsExact()
{
    Pokladna p({{QDate(2004, 1, 1), "123/0100", "1", "A"}, {QDate(2004, 2, 1), "123/0100x", "2", "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    // The first record's text is a prefix of the one looked for, so a comparison over the shorter
    // length would stop there and read the amount 1.
    QVERIFY(d->locate("POPIS", QStringLiteral("123/0100x")));
    QCOMPARE(d->castka("CASTKA").text(), QStringLiteral("2"));
    // "123" begins both texts but equals neither.
    QVERIFY(!d->locate("POPIS", QStringLiteral("123")));
    QCOMPARE(d->castka("CASTKA").text(), QStringLiteral("2")); // a failed lookup does not move
}

void TestDataset::fileNamesIgnoreCase()
{
    QTemporaryDir dir;
    DataError e;
    // The file is created in lower case while b asks for it in upper case, so on a case-sensitive
    // file system open has to find it by a comparison that ignores case.
    QVERIFY(DbfTable::create(dir.filePath(Penezenka::kSoubor.toLower()), Penezenka::pole(), &e));
    Dataset a(QStringLiteral("P"), Penezenka::kSoubor), b(QStringLiteral("P1"), Penezenka::kSoubor.toUpper());
    a.setFolder(dir.path());
    b.setFolder(dir.path());
    QVERIFY2(a.open(&e), qPrintable(e.message));
    QVERIFY(b.open(&e));
    QCOMPARE(a.table(), b.table()); // one table, not two copies
}

// The folder exists but is empty. The error must name the file that was looked for, and the
// dataset must stay closed.
void TestDataset::missingTableIsAClearError()
{
    QTemporaryDir dir;
    Dataset d(QStringLiteral("Z"), Zaruky::kSoubor);
    d.setFolder(dir.path());
    DataError e;
    QVERIFY(!d.open(&e));
    QCOMPARE(e.code, DataError::NotFound);
    QVERIFY2(e.message.contains(QStringLiteral("zaruky.dbf")), qPrintable(e.message));
    QVERIFY(!d.isOpen());
}

void TestDataset::valuesThatDoNotFitAreRefused_data()
{
    // Wallet fields: POPIS C(50), CASTKA N(15,2), DATUM D(8).
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code"); // DataError::None: stored
    QTest::addColumn<QString>("readBack");
    // 50 characters are exactly the width of POPIS; the next row adds one more.
    const QVariant popis50 = QString(50, QLatin1Char('x'));
    QTest::newRow("text that just fits") << QByteArray("POPIS") << popis50 << int(DataError::None)
                                         << popis50.toString();
    QTest::newRow("text one longer") << QByteArray("POPIS") << QVariant(QString(51, QLatin1Char('x')))
                                     << int(DataError::ValueTooWide) << "";
    // The text has 53 characters, but the three blanks at its end are dropped before the width is
    // checked.
    QTest::newRow("trailing blanks do not count")
        << QByteArray("POPIS") << QVariant(QString(50, QLatin1Char('y')) + "   ") << int(DataError::None)
        << QString(50, QLatin1Char('y'));
    // Cyrillic letters do not exist in the single-byte code page of the table, so the text is
    // refused instead of being stored with substitutes.
    QTest::newRow("no byte in the code page")
        << QByteArray("POPIS") << QVariant(QStringLiteral("Москва")) << int(DataError::BadValue) << "";
    // The width of 15 includes the decimal point: 12 digits, the point and 2 decimals. One more
    // digit makes 16.
    QTest::newRow("amount that just fits") << QByteArray("CASTKA") << QVariant::fromValue(kc("999999999999,99"))
                                           << int(DataError::None) << "999999999999,99";
    QTest::newRow("amount one digit more")
        << QByteArray("CASTKA") << QVariant::fromValue(kc("9999999999999,99")) << int(DataError::ValueTooWide) << "";
    // The sign takes one of the 15 places as well, so a negative amount has room for 11 digits
    // before the point, not 12.
    QTest::newRow("negative amount that just fits")
        << QByteArray("CASTKA") << QVariant::fromValue(kc("-99999999999,99")) << int(DataError::None)
        << "-99999999999,99";
    QTest::newRow("negative amount one digit more")
        << QByteArray("CASTKA") << QVariant::fromValue(kc("-999999999999,99")) << int(DataError::ValueTooWide) << "";
    QTest::newRow("three decimals into two: refused, not rounded")
        << QByteArray("CASTKA") << QVariant::fromValue(kc("2,675")) << int(DataError::ValueTooWide) << "";
    // 2,670 equals 2,67, so nothing is lost in two decimals and the value is accepted.
    QTest::newRow("trailing zero decimals fit")
        << QByteArray("CASTKA") << QVariant::fromValue(kc("2,670")) << int(DataError::None) << "2,67";
    QTest::newRow("whole number") << QByteArray("CASTKA") << QVariant(-80) << int(DataError::None) << "-80";
    // The type decides, not the value: 12.5 would convert exactly, but a double is refused in
    // general.
    QTest::newRow("a double is no exact amount")
        << QByteArray("CASTKA") << QVariant(12.5) << int(DataError::BadValue) << "";
    QTest::newRow("text into a number field")
        << QByteArray("CASTKA") << QVariant(QStringLiteral("12,5")) << int(DataError::BadValue) << "";
    QTest::newRow("text into a date field")
        << QByteArray("DATUM") << QVariant(QStringLiteral("1.2.2004")) << int(DataError::BadValue) << "";
    QTest::newRow("a date into a text field")
        << QByteArray("POPIS") << QVariant(QDate(2004, 2, 1)) << int(DataError::BadValue) << "";
    // A D(8) field stores the year in four digits, so a five-digit year does not fit.
    QTest::newRow("year 10000") << QByteArray("DATUM") << QVariant(QDate(10000, 1, 1)) << int(DataError::ValueTooWide)
                                << "";
    QTest::newRow("a date") << QByteArray("DATUM") << QVariant(QDate(2004, 2, 29)) << int(DataError::None)
                            << "29.2.2004";
    QTest::newRow("null empties") << QByteArray("DATUM") << QVariant() << int(DataError::None) << "";
    QTest::newRow("no such field") << QByteArray("NIC") << QVariant(QStringLiteral("x")) << int(DataError::BadField)
                                   << "";
}

// Tries one value on a one-record table and compares the raw record bytes before and after, so a
// partial write would show even where the field still reads the same.
void TestDataset::valuesThatDoNotFitAreRefused()
{
    QFETCH(QByteArray, field);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    QFETCH(QString, readBack);
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    DataError e;
    // The missing edit is reported ahead of any trouble with the field or value; even the unknown
    // field NIC gives NotOpen here.
    QVERIFY(!d->setValue(field, value, &e)); // not editing
    QCOMPARE(e.code, DataError::NotOpen);
    QVERIFY(d->edit());
    // The QByteArray takes its own copy of the bytes. A view into the table's memory would change
    // together with the record and the comparison would prove nothing.
    const QByteArray before = QByteArray(d->table()->record(0), d->table()->recordLength());
    // e still holds NotOpen from the check above and would spoil the rows that expect no error.
    e = DataError();
    QCOMPARE(d->setValue(field, value, &e), code == DataError::None);
    QCOMPARE(int(e.code), code);
    // A refusal does not end the edit: post still succeeds and writes the unchanged record.
    QVERIFY(d->post(&e));
    const QByteArray after = QByteArray(d->table()->record(0), d->table()->recordLength());
    if (code == DataError::None) {
        QCOMPARE(d->text(field), readBack);
    } else {
        QCOMPARE(after, before); // a refused value leaves the record as it was
        QVERIFY2(e.message.contains(Penezenka::kSoubor), qPrintable(e.message));
    }
}

void TestDataset::refusedDecimalsSayWhy()
{
    // The user typed 2,675 into a two-place field: the message says what and why.
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "A"}});
    auto d = p.dataset();
    QVERIFY(d->open() && d->edit());
    DataError e;
    QVERIFY(!d->setCastka("CASTKA", kc("2,675"), &e));
    // Read while the edit is still open: the refused amount has not reached the edit buffer, which
    // keeps the old value 1.
    QCOMPARE(d->castka("CASTKA").text(), QStringLiteral("1"));
    QVERIFY2(e.message.contains(QStringLiteral("2,675")) && e.message.contains(QStringLiteral("CASTKA")) &&
                 e.message.contains(QStringLiteral("2 desetinná místa")),
             qPrintable(e.message));
}

void TestDataset::filterValuesOfTheWrongKind_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<int>("code");
    // Converted carelessly, "abc" would become 0 and match the record with the empty amount, a
    // wrong answer that looks like a result.
    QTest::newRow("text for a number, even one that reads as 0")
        << Filter::equal("CASTKA", QStringLiteral("abc")) << int(DataError::BadValue);
    QTest::newRow("text for a number that looks like one")
        << Filter::compare("CASTKA", Filter::Op::Greater, QStringLiteral("100")) << int(DataError::BadValue);
    QTest::newRow("a double for a number") << Filter::equal("CASTKA", 0.1) << int(DataError::BadValue);
    // The lower limit is a valid whole number, so both limits have to be checked.
    QTest::newRow("the upper end of a range")
        << Filter::between("CASTKA", QVariant(0), QVariant(QStringLiteral("x"))) << int(DataError::BadValue);
    QTest::newRow("text for a date") << Filter::equal("DATUM", QStringLiteral("2004-01-01"))
                                     << int(DataError::BadValue);
    QTest::newRow("a number for text") << Filter::equal("POPIS", 5) << int(DataError::BadValue);
    QTest::newRow("unknown field") << Filter::equal("NIC", QStringLiteral("x")) << int(DataError::BadField);
    // One bad part refuses the whole conjunction. Dropping just that part would show both of Eva's
    // records, as if the amount had never been asked about.
    QTest::newRow("one bad part of a conjunction")
        << Filter::all({Filter::equal("OSOBA", QStringLiteral("Eva")), Filter::equal("CASTKA", QStringLiteral("x"))})
        << int(DataError::BadValue);
}

// A refused filter has to leave the cursor showing nothing. Keeping all records visible would pass
// them off as the result of the condition.
void TestDataset::filterValuesOfTheWrongKind()
{
    QFETCH(Filter, filter);
    QFETCH(int, code);
    auto d = filterFixture().dataset();
    QVERIFY(d->open());
    DataError e;
    QVERIFY(!d->setFilter(filter, &e));
    QCOMPARE(int(e.code), code);
    QVERIFY2(e.message.contains(Penezenka::kSoubor), qPrintable(e.message));
    QCOMPARE(d->recordCount(), 0); // nothing passes, nothing is compared with 0
    QVERIFY(!d->locate("CASTKA", QStringLiteral("0")));
    DataError again;
    // Compiling the filter directly against the table gives the same error code, so it can be
    // checked without a cursor.
    filter.compile(*d->table(), &again);
    QCOMPARE(int(again.code), code);
}

void TestDataset::unknownFieldIsAnError()
{
    Pokladna p({{QDate(2004, 1, 1), "a", "1", "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    QVERIFY(!d->hasField("OSOBY"));
    QVERIFY(d->hasField("osoba")); // names are matched without regard to case
    QCOMPARE(d->text("osoba"), QStringLiteral("Adam"));
    // Each reader must return the empty value of its own type along with the error. A failed
    // QVERIFY inside a lambda leaves only that lambda, so the loop below still goes on to check
    // the error.
    auto readers = QList<std::function<void(DataError*)>>{
        [&](DataError* e) { QVERIFY(d->text("OSOBY", e).isNull()); },
        [&](DataError* e) { QVERIFY(!d->date("OSOBY", e).isValid()); },
        [&](DataError* e) { QVERIFY(d->castka("OSOBY", e).jeNula()); },
        [&](DataError* e) { QCOMPARE(d->integer("OSOBY", e), 0); },
        [&](DataError* e) { QVERIFY(d->isNull("OSOBY", e)); },
        [&](DataError* e) { QVERIFY(d->value("OSOBY", e).isNull()); },
        [&](DataError* e) { QVERIFY(d->ruzneHodnoty("OSOBY", e).isEmpty()); },
    };
    for (const auto& read : readers) {
        DataError e;
        read(&e);
        QCOMPARE(e.code, DataError::BadField);
        QVERIFY2(e.message.contains(QStringLiteral("OSOBY")) && e.message.contains(Penezenka::kSoubor),
                 qPrintable(e.message));
        QCOMPARE(d->lastError(), e.message);
    }
    // Setters need an open edit; without one, the failure would not be about the field.
    QVERIFY(d->edit());
    DataError e;
    QVERIFY(!d->setText("OSOBY", QStringLiteral("Eva"), &e));
    QCOMPARE(e.code, DataError::BadField);
    QVERIFY(!d->clear("OSOBY", &e));
    QCOMPARE(e.code, DataError::BadField);
}

// Each byte string must have exactly the length of its field: 6 for TEXT, 8 for CISLO and DATUM, 1
// for LOG.
void TestDataset::readersAgree_data()
{
    // Bytes of one field as other programs leave them, and the text every reader gives.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text, blank padding") << QByteArray("TEXT") << QByteArray("Eva   ") << "Eva";
    // The length is given because the constructor from a plain literal would stop at the first
    // NUL.
    QTest::newRow("text, NUL padding") << QByteArray("TEXT") << QByteArray("Eva\0\0\0", 6) << "Eva";
    QTest::newRow("text, NUL then blanks") << QByteArray("TEXT") << QByteArray("Eva\0  ", 6) << "Eva";
    // The literal is split because a hex escape takes in all hex digits that follow, and the e of
    // "em" is one. In Windows-1250, 8A is Š and ED is í.
    QTest::newRow("text, Windows-1250") << QByteArray("TEXT")
                                        << QByteArray("\x8A"
                                                      "em\xED"
                                                      "k ")
                                        << "Šemík";
    QTest::newRow("number, NUL padding") << QByteArray("CISLO") << QByteArray("\0\0 12.50", 8) << "12,5";
    QTest::newRow("number, trailing NULs") << QByteArray("CISLO") << QByteArray(" 12.50\0\0", 8) << "12,5";
    QTest::newRow("number, whole") << QByteArray("CISLO") << QByteArray("  -80.00") << "-80";
    QTest::newRow("number, empty") << QByteArray("CISLO") << QByteArray("        ") << "";
    // Asterisks are what dBase-style programs write when a number is too wide for its field; no
    // value can be recovered, so it reads as empty.
    QTest::newRow("number, asterisks") << QByteArray("CISLO") << QByteArray("********") << "";
    QTest::newRow("date") << QByteArray("DATUM") << QByteArray("20040615") << "15.6.2004";
    QTest::newRow("date, NULs") << QByteArray("DATUM") << QByteArray(8, '\0') << "";
    QTest::newRow("logical T") << QByteArray("LOG") << QByteArray("T") << "T";
    QTest::newRow("logical y") << QByteArray("LOG") << QByteArray("y") << "T";
    QTest::newRow("logical n") << QByteArray("LOG") << QByteArray("n") << "F";
    QTest::newRow("logical unknown") << QByteArray("LOG") << QByteArray("?") << "";
    QTest::newRow("logical NUL") << QByteArray("LOG") << QByteArray(1, '\0') << "";
}

void TestDataset::readersAgree()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ctecka.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"TEXT", 'C', 6}, {"CISLO", 'N', 8, 2}, {"DATUM", 'D', 8}, {"LOG", 'L', 1}}, &e));
    {
        // The table is written in a block of its own, so t is gone before the Dataset opens the
        // file.
        auto t = DbfTable::openFile(path, &e);
        QByteArray rec = t->blankRecord();
        const DbfField& f = t->fields()[t->fieldIndex(field)];
        // Guards the memcpy below: a longer string would run into the next field or past the
        // record.
        QCOMPARE(bytes.size(), f.length);
        memcpy(rec.data() + f.offset, bytes.constData(), bytes.size());
        // append returns the index of the new record, 0 for the first one.
        QCOMPARE(t->append(rec, &e), 0);
    }
    Dataset d(QStringLiteral("D"), QStringLiteral("ctecka.dbf"));
    d.setFolder(dir.path());
    QVERIFY(d.open(&e));
    const int i = d.table()->fieldIndex(field);
    // The table itself, the cursor on the stored record and the cursor's edit buffer must give the
    // same text, and isNull must agree with it being empty.
    QCOMPARE(d.table()->text(0, i), expected);
    QCOMPARE(d.text(field), expected);
    QCOMPARE(d.isNull(field), expected.isEmpty());
    QVERIFY(d.edit()); // the edit buffer reads the same way
    QCOMPARE(d.text(field), expected);
}

void TestDataset::typedGettersAndSetters()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(QStringLiteral("auto.dbf")), Cile::poleKnihyJizd(), &e));
    Dataset a(QStringLiteral("A"), QStringLiteral("auto.dbf"));
    a.setFolder(dir.path());
    // The layout is the field list the table was created with, so open must find no damage.
    a.setLayout(Cile::poleKnihyJizd());
    QVERIFY2(a.open(&e), qPrintable(e.message));
    QVERIFY(!a.damage().isError());
    QVERIFY(a.append(&e));
    QVERIFY(a.setDate("DATUM", QDate(2004, 2, 29), &e) && a.setText("OSOBA", QStringLiteral("Čeněk"), &e) &&
            a.setInteger("KM", 120, &e) && a.setCastka("TANKOVANI", kc("42,5"), &e) &&
            a.setCastka("CENA", kc("-1487,5"), &e) && a.setInteger("TACHOMETR", 152300, &e) && a.post(&e));
    QCOMPARE(a.date("DATUM"), QDate(2004, 2, 29));
    QCOMPARE(a.text("DATUM"), QStringLiteral("29.2.2004"));
    QCOMPARE(a.integer("KM"), 120);
    // The raw value counts ten-thousandths: -1487,5 times 10 000 is -14 875 000.
    QCOMPARE(a.castka("CENA").desetitisiciny(), -14875000);
    QCOMPARE(a.value("CENA").value<Castka>().text(), QStringLiteral("-1487,5"));
    QCOMPARE(a.value("DATUM").toDate(), QDate(2004, 2, 29));
    QVERIFY(a.value("OSTATNI_C").isNull());
    // An empty number reads as 0, so only value() or isNull() can tell it from a stored zero.
    QCOMPARE(a.integer("OSTATNI_C"), 0);
    // The whole-number getter refuses 42,5 instead of rounding it, and returns 0 together with the
    // error.
    QCOMPARE(a.integer("TANKOVANI", &e), 0); // 42,5 is no whole number
    QCOMPARE(e.code, DataError::BadValue);
    // A typed getter reads a field of its kind only.
    e = DataError();
    QVERIFY(!a.boolean("OSOBA", &e));
    QCOMPARE(e.code, DataError::BadValue);
    e = DataError();
    QVERIFY(!a.date("KM", &e).isValid());
    QCOMPARE(e.code, DataError::BadValue);
    e = DataError();
    QVERIFY(a.castka("DATUM", &e).jeNula());
    QCOMPARE(e.code, DataError::BadValue);
    QVERIFY2(e.message.contains(QStringLiteral("DATUM")) && e.message.contains(QStringLiteral("auto.dbf")),
             qPrintable(e.message));
    // A typed setter refuses a field of another kind.
    QVERIFY(a.edit(&e));
    QVERIFY(!a.setDate("OSOBA", QDate(2004, 1, 1), &e));
    QVERIFY(!a.setCastka("DATUM", kc("1"), &e));
    QVERIFY(!a.setText("KM", QStringLiteral("12"), &e));
    QVERIFY(!a.setBoolean("KM", true, &e));
    QCOMPARE(e.code, DataError::BadValue);
    // Clearing a field and setting an invalid QDate come to the same thing: both fields are empty
    // after post.
    QVERIFY(a.clear("CENA", &e) && a.setDate("DATUM_DO", QDate(), &e) && a.post(&e));
    QVERIFY(a.isNull("CENA") && a.isNull("DATUM_DO"));
}

void TestDataset::distinctValues()
{
    Pokladna p({{QDate(2004, 1, 1), "Nákup", "10", "A"},
                {QDate(2004, 1, 1), "", "2,5", "A"},
                {QVariant(), "chleba", "10", "A"},
                {QDate(2003, 5, 1), "Nákup", "-100", "A"},
                {QDate(2004, 1, 1), "hrnec", "", "A"},
                {QDate(2003, 5, 1), "chleba", "2,5", "A"}});
    auto d = p.dataset(QStringLiteral("P1"));
    QVERIFY(d->open());
    // Repeated values appear once and the empty text is left out. The result is sorted by the
    // rules of the field, hence hrnec before chleba.
    QCOMPARE(d->ruzneHodnoty("POPIS"), (QStringList{"hrnec", "chleba", "Nákup"}));
    // The call has a lasting effect: the dataset stays ordered by the field whose values were
    // asked for.
    QCOMPARE(d->order(), QStringLiteral("POPIS"));
    QCOMPARE(d->ruzneHodnoty("CASTKA"), (QStringList{"-100", "2,5", "10"}));
    QCOMPARE(d->ruzneHodnoty("DATUM"), (QStringList{"1.5.2003", "1.1.2004"}));
    // No record fills POZNAMKA, so there is nothing to list and no error.
    QCOMPARE(d->ruzneHodnoty("POZNAMKA"), QStringList{});
}

void TestDataset::sumOfManyCentsIsExact()
{
    // 100,000 movements of 0,01 written the way a table holds them; a binary
    // fraction would drift, the sum must be exactly 1000.
    constexpr int kPocet = 100000;
    QTemporaryDir dir;
    QByteArray bytes = DbfTable::emptyTableBytes(Cile::poleUctu());
    bytes.chop(1); // the end mark goes after the records
    // The dbf header holds the record count in bytes 4 to 7, lowest byte first: 100000 is
    // 0x000186A0, stored as A0 86 01 00.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((kPocet >> (8 * i)) & 0xFF);
    // One record is a blank meaning not deleted, 8 bytes of date, 50 of text and 15 of amount, 74
    // in all. The file stores a decimal point; the comma belongs to display.
    const QByteArray record =
        ' ' + QByteArray("20040101") + QByteArray(50, ' ') + QByteArray("0.01").rightJustified(15);
    bytes.reserve(bytes.size() + kPocet * record.size() + 1);
    for (int i = 0; i < kPocet; ++i)
        bytes += record;
    bytes += '\x1A';
    QFile f(dir.filePath(QStringLiteral("1230800.dbf")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, so the Dataset below reads the whole file.
    f.close();

    Dataset u(QStringLiteral("U1"), QStringLiteral("1230800.dbf"));
    u.setFolder(dir.path());
    u.setLayout(Cile::poleUctu());
    DataError e;
    QVERIFY2(u.open(&e), qPrintable(e.message));
    QVERIFY2(!u.damage().isError(), qPrintable(u.damage().message));
    QCOMPARE(u.recordCount(), kPocet);
    Castka soucet;
    for (u.first(); !u.eof(); u.next())
        QVERIFY(soucet.pricti(u.castka("CASTKA")));
    // Comparing the raw units leaves no room for rounding in the text form; qint64 keeps the
    // product from being computed in a narrower type.
    QCOMPARE(soucet.desetitisiciny(), qint64(1000) * Castka::kJednotka);
    QCOMPARE(soucet.text(), QStringLiteral("1000"));
    QVERIFY(u.setFilter(Filter::compare("CASTKA", Filter::Op::Equal, kc("0,01")), &e));
    QCOMPARE(u.recordCount(), kPocet);
}

void TestDataset::writesStayInsideTheirField_data()
{
    // A table of no catalogue layout, with fields too narrow for their values:
    // K C(3), D D(1), N N(4,1), L L(1), and Z C(2) as a guard at the end.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("record"); // the whole stored record after post, 12 bytes
    // The record is a deletion mark at byte 0, K at 1-3, D at 4, N at 5-8, L at 9 and Z at 10-11.
    // A date takes 8 bytes, so written from byte 4 it would overwrite everything up to the end of
    // Z.
    QTest::newRow("a date into a 1-byte date field")
        << "date" << QByteArray("D") << "1.1.2004" << int(DataError::ValueTooWide) << QByteArray(12, ' ');
    // An empty date needs no digits, so even this narrow field accepts it.
    QTest::newRow("an empty date into it")
        << "date" << QByteArray("D") << "" << int(DataError::None) << QByteArray(12, ' ');
    QTest::newRow("number that just fits N(4,1)")
        << "castka" << QByteArray("N") << "99,9" << int(DataError::None) << QByteArray("     99.9   ");
    QTest::newRow("one digit more") << "castka" << QByteArray("N") << "999,9" << int(DataError::ValueTooWide)
                                    << QByteArray(12, ' ');
    QTest::newRow("negative just fits") << "castka" << QByteArray("N") << "-9,9" << int(DataError::None)
                                        << QByteArray("     -9.9   ");
    // "100" has only three characters, but N(4,1) writes one decimal, and "100.0" needs five.
    QTest::newRow("whole number one digit more")
        << "integer" << QByteArray("N") << "100" << int(DataError::ValueTooWide) << QByteArray(12, ' ');
    QTest::newRow("text that just fits") << "text" << QByteArray("K") << "abc" << int(DataError::None)
                                         << QByteArray(" abc        ");
    QTest::newRow("text one longer") << "text" << QByteArray("K") << "abcd" << int(DataError::ValueTooWide)
                                     << QByteArray(12, ' ');
    QTest::newRow("logical") << "boolean" << QByteArray("L") << "1" << int(DataError::None)
                             << QByteArray("         T  ");
}

// Calls the typed setter named in the row and compares the whole record, so a byte changed in a
// neighbouring field fails the test just like one in the field itself.
void TestDataset::writesStayInsideTheirField()
{
    QFETCH(QString, setter);
    QFETCH(QByteArray, field);
    QFETCH(QString, value);
    QFETCH(int, code);
    QFETCH(QByteArray, record);
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(QStringLiteral("divne.dbf")),
                             {{"K", 'C', 3}, {"D", 'D', 1}, {"N", 'N', 4, 1}, {"L", 'L', 1}, {"Z", 'C', 2}}, &e));
    Dataset d(QStringLiteral("D"), QStringLiteral("divne.dbf"));
    d.setFolder(dir.path());
    QVERIFY(d.open(&e) && d.append(&e));
    bool ok = false;
    // Only the setter's own error should count below, not anything left by the calls before it.
    e = DataError();
    if (setter == QLatin1String("date"))
        ok = d.setDate(field, ctiDatum(value), &e);
    else if (setter == QLatin1String("castka"))
        ok = d.setCastka(field, kc(value), &e);
    else if (setter == QLatin1String("integer"))
        ok = d.setInteger(field, value.toLongLong(), &e);
    else if (setter == QLatin1String("text"))
        ok = d.setText(field, value, &e);
    else
        ok = d.setBoolean(field, true, &e);
    QCOMPARE(ok, code == DataError::None);
    QCOMPARE(int(e.code), code);
    QVERIFY(d.post(&e));
    QCOMPARE(QByteArray(d.table()->record(0), d.table()->recordLength()), record);
}

void TestDataset::restoreReopensEveryOpenDataset()
{
    // A restore puts a new file in place of an open table; every dataset
    // that had it open must read the new file afterwards, with its filter.
    Pokladna stara({{QDate(2004, 1, 1), "a", "1", "Adam"}, {QDate(2004, 1, 2), "b", "2", "Eva"}});
    Pokladna nova({{QDate(2005, 1, 1), "c", "3", "Eva"},
                   {QDate(2005, 1, 2), "d", "4", "Eva"},
                   {QDate(2005, 1, 3), "e", "5", "Adam"}});
    auto mrizka = stara.dataset(QStringLiteral("P"));
    auto sken = stara.dataset(QStringLiteral("P1"));
    // Never opened, so it must neither be listed among the closed datasets nor be opened by the
    // restore.
    auto zavrena = stara.dataset(QStringLiteral("Table2"));
    QVERIFY(mrizka->open());
    QVERIFY(sken->open());
    sken->setFilter(Filter::equal("OSOBA", QStringLiteral("Eva")));
    QCOMPARE(sken->recordCount(), 1);

    // Closes the open datasets and returns plain pointers to them. The unique_ptrs above still own
    // them, so they must stay alive until otevriZnovu has used the list.
    const QList<Dataset*> otevrene = Dataset::zavriOtevrene();
    QVERIFY(otevrene.contains(mrizka.get()) && otevrene.contains(sken.get()));
    QVERIFY(!otevrene.contains(zavrena.get()));
    QVERIFY(!mrizka->isOpen() && !sken->isOpen());
    const QString soubor = stara.dir.filePath(Penezenka::kSoubor);
    // QFile::rename does not replace an existing file, so the old one has to go first. The
    // datasets are closed before that, since some systems do not let an open file be removed.
    QVERIFY(QFile::remove(soubor));
    QVERIFY(QFile::rename(nova.dir.filePath(Penezenka::kSoubor), soubor));

    DataError e;
    QVERIFY2(Dataset::otevriZnovu(otevrene, &e), qPrintable(e.message));
    // The old table had two records and the new one has three, so a count of 3 shows that the new
    // file is being read.
    QCOMPARE(mrizka->recordCount(), 3);
    QCOMPARE(sken->recordCount(), 2); // the filter holds on the new file
    QVERIFY(!zavrena->isOpen());
}

// Runs the slots with a QCoreApplication, so the test needs no display. The moc file is included
// below because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestDataset)
#include "TestDataset.moc"
