// Cursors: orders, filters, the beginning/end flags, shared tables and the
// cursor position after changes.
#include "Dataset.h"
#include "Katalog.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(Filter)

namespace {

struct Zaznam
{
    QVariant datum, popis, castka, osoba;
};

// A wallet table in a temporary folder, filled in the given stored order.
class Penezenka
{
public:
    explicit Penezenka(const QList<Zaznam>& zaznamy = {})
    {
        DataError e;
        QVERIFY2(DbfTable::create(dir.filePath(Katalog::kPenezenka), Katalog::polePenezenky(), &e), qPrintable(e.message));
        Dataset d(QStringLiteral("fill"), Katalog::kPenezenka);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        for (const Zaznam& z : zaznamy) {
            QVERIFY(d.append(&e));
            QVERIFY(d.setValue("DATUM", z.datum, &e));
            QVERIFY(d.setValue("POPIS", z.popis, &e));
            QVERIFY2(d.setValue("CASTKA", z.castka, &e), qPrintable(e.message));
            QVERIFY(d.setValue("OSOBA", z.osoba, &e));
            QVERIFY2(d.post(&e), qPrintable(e.message));
        }
    }
    std::unique_ptr<Dataset> dataset(const QString& name = QStringLiteral("P")) const
    {
        auto d = std::make_unique<Dataset>(name, Katalog::kPenezenka);
        d->setFolder(dir.path());
        return d;
    }
    QTemporaryDir dir;
};

// The usual scan of a whole table.
QStringList column(Dataset& d, const char* field)
{
    QStringList out;
    for (d.first(); !d.eof(); d.next())
        out << d.text(field);
    return out;
}

QString flags(bool begin, bool end)
{
    return QString(begin ? QLatin1Char('B') : QLatin1Char('-')) + (end ? QLatin1Char('E') : QLatin1Char('-'));
}

} // namespace

class TestDataset : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
    void valuesThatDoNotFitAreRefused();
};

void TestDataset::ordersByKind_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Czech text: ch after h, č after c, empty first")
        << "POPIS" << "POPIS" << QStringList{"", "cihla", "Čáp", "hrad", "Chata", "Ivan", "Řeka", "Zuzana"};
    QTest::newRow("dates chronologically, empty first")
        << "DATUM" << "DATUM" << QStringList{"", "31.12.1999", "1.1.2004", "2.1.2004", "15.6.2004", "10.2.2010", "3.3.2020", "3.3.2020"};
    QTest::newRow("numbers numerically, empty first")
        << "CASTKA" << "CASTKA" << QStringList{"", "-500.00", "-5.50", "0.00", "9.00", "10.00", "100.00", "1000.00"};
    QTest::newRow("equal keys keep stored order") << "OSOBA" << "POPIS"
        << QStringList{"hrad", "Čáp", "Řeka", "Zuzana", "cihla", "Ivan", "", "Chata"};
    QTest::newRow("stored order") << "" << "POPIS" << QStringList{"hrad", "Chata", "Čáp", "Řeka", "cihla", "Ivan", "", "Zuzana"};
}

void TestDataset::ordersByKind()
{
    QFETCH(QString, order);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    Penezenka p({{QDate(2004, 6, 15), "hrad", 10, "Adam"},
                 {QDate(2004, 1, 1), "Chata", -5.5, "Eva"},
                 {QDate(2020, 3, 3), "Čáp", 1000, "Adam"},
                 {QDate(1999, 12, 31), "Řeka", 9, "Adam"},
                 {QVariant(), "cihla", QVariant(), "Bob"},
                 {QDate(2020, 3, 3), "Ivan", 0, "Bob"},
                 {QDate(2010, 2, 10), "", 100, "Cyril"},
                 {QDate(2004, 1, 2), "Zuzana", -500, "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->setOrder(order));
    QVERIFY(d->open());
    QCOMPARE(column(*d, field.toLatin1().constData()), expected);
}

void TestDataset::monthDayOrderOfTheFamily()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Katalog::kRodina), Katalog::poleRodiny(), &e));
    Dataset r(QStringLiteral("R"), Katalog::kRodina);
    r.setFolder(dir.path());
    QVERIFY(r.open());
    const QList<QPair<QString, QDate>> members = {{"Jan", QDate(1970, 12, 24)}, {"Eva", QDate(1990, 1, 5)},
                                                  {"Petr", QDate()},            {"Ema", QDate(2001, 1, 4)},
                                                  {"Olga", QDate(1950, 3, 1)}};
    for (const auto& m : members) {
        QVERIFY(r.append() && r.setValue("OSOBA", m.first) && r.setValue("NAROZENINY", m.second) && r.post());
    }
    QVERIFY(r.setOrder(QLatin1String(Dataset::kMesicDen)));
    QCOMPARE(column(r, "OSOBA"), (QStringList{"Petr", "Ema", "Eva", "Olga", "Jan"}));
    QVERIFY(!r.setOrder(QStringLiteral("NEEXISTUJE")));
}

void TestDataset::beginningAndEndFlags_data()
{
    // bof/eof serve scans; naZacatku/naKonci are what a page's commands follow.
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("moves"); // o = open, f/p/n/l = first/prior/next/last
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("page");
    QTest::newRow("empty: both always") << 0 << "onlpf" << "BE BE BE BE BE" << "BE BE BE BE BE";
    QTest::newRow("one record") << 1 << "olfnp" << "B- -E B- -E B-" << "B- -E B- -E B-";
    QTest::newRow("three: last, prior") << 3 << "olp" << "B- -E --" << "B- -E --";
    QTest::newRow("three: walk forward past the end") << 3 << "onnnn" << "B- -- -- -E -E" << "B- -- -E -E -E";
    QTest::newRow("three: walk back past the start") << 3 << "olppp" << "B- -E -- -- B-" << "B- -E -- B- B-";
}

void TestDataset::beginningAndEndFlags()
{
    QFETCH(int, records);
    QFETCH(QString, moves);
    QFETCH(QString, scan);
    QFETCH(QString, page);
    QList<Zaznam> z;
    for (int i = 0; i < records; ++i)
        z.append({QDate(2004, 1, i + 1), QStringLiteral("r%1").arg(i), i, "Adam"});
    Penezenka p(z);
    auto d = p.dataset();
    QStringList seenScan, seenPage;
    for (QChar m : moves) {
        switch (m.toLatin1()) {
        case 'o': QVERIFY(d->open()); break;
        case 'f': d->first(); break;
        case 'p': d->prior(); break;
        case 'n': d->next(); break;
        case 'l': d->last(); break;
        }
        seenScan << flags(d->bof(), d->eof());
        seenPage << flags(d->naZacatku(), d->naKonci());
    }
    QCOMPARE(seenScan.join(QLatin1Char(' ')), scan);
    QCOMPARE(seenPage.join(QLatin1Char(' ')), page);
}

void TestDataset::scanSeesEveryRecordOnce_data()
{
    QTest::addColumn<int>("records");
    for (int n : {0, 1, 2, 3})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestDataset::scanSeesEveryRecordOnce()
{
    QFETCH(int, records);
    QList<Zaznam> z;
    for (int i = 0; i < records; ++i)
        z.append({QDate(2004, 1, 1), "x", 1.0, "A"});
    Penezenka p(z);
    auto d = p.dataset();
    QVERIFY(d->open());
    double forward = 0, backward = 0;
    for (d->first(); !d->eof(); d->next())
        forward += d->number("CASTKA");
    for (d->last(); !d->bof(); d->prior())
        backward += d->number("CASTKA");
    QCOMPARE(forward, double(records));
    QCOMPARE(backward, double(records));
}

void TestDataset::datasetsOnOneFileSeeEachOther()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "Adam"}});
    auto grid = p.dataset(QStringLiteral("P"));
    auto scan = p.dataset(QStringLiteral("P1"));
    QVERIFY(grid->open() && scan->open());
    QVERIFY(scan->append() && scan->setValue("POPIS", QStringLiteral("b")) && scan->setValue("CASTKA", 2.5) && scan->post());
    QCOMPARE(grid->recordCount(), 2);
    grid->last();
    QCOMPARE(grid->text("POPIS"), QStringLiteral("b"));
    QVERIFY(grid->edit() && grid->setValue("CASTKA", QStringLiteral("-7,25")) && grid->post());
    scan->last();
    QCOMPARE(scan->number("CASTKA"), -7.25);
    // An unposted change is seen by nobody, and cancel drops it.
    QVERIFY(grid->edit() && grid->setValue("POPIS", QStringLiteral("zmena")));
    QCOMPARE(scan->text("POPIS"), QStringLiteral("b"));
    grid->cancel();
    QCOMPARE(grid->text("POPIS"), QStringLiteral("b"));
}

void TestDataset::filters_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("text as a whole, exactly") << Filter::equal("POPIS", QStringLiteral("Nákup")) << QStringList{"1", "3", "4"};
    QTest::newRow("text differing in case") << Filter::equal("POPIS", QStringLiteral("nákup")) << QStringList{};
    QTest::newRow("a quote is part of the value")
        << Filter::equal("POPIS", QStringLiteral("x' OR '1'='1")) << QStringList{"6"};
    QTest::newRow("year range, both ends included")
        << Filter::between("DATUM", QDate(2004, 1, 1), QDate(2004, 12, 31)) << QStringList{"1", "2", "3"};
    QTest::newRow("one date") << Filter::equal("DATUM", QDate(2004, 12, 31)) << QStringList{"3"};
    QTest::newRow("amount greater") << Filter::compare("CASTKA", Filter::Op::Greater, 100.0) << QStringList{"2", "6"};
    QTest::newRow("amount less") << Filter::compare("CASTKA", Filter::Op::Less, -0.5) << QStringList{"1", "3"};
    QTest::newRow("amount equal to a typed decimal") << Filter::equal("CASTKA", 0.1) << QStringList{"4"};
    QTest::newRow("empty amount reads as 0") << Filter::equal("CASTKA", 0.0) << QStringList{"5"};
    QTest::newRow("conjunction")
        << Filter::all({Filter::equal("OSOBA", QStringLiteral("Eva")), Filter::compare("CASTKA", Filter::Op::Less, 1.0)})
        << QStringList{"3", "4"};
    QTest::newRow("unknown field passes nothing") << Filter::equal("NIC", QStringLiteral("x")) << QStringList{};
}

void TestDataset::filters()
{
    QFETCH(Filter, filter);
    QFETCH(QStringList, expected);
    Penezenka p({{QDate(2004, 1, 1), "Nákup", -20, "Adam"},
                 {QDate(2004, 6, 1), "Výplata", 15000, "Adam"},
                 {QDate(2004, 12, 31), "Nákup ", -1, "Eva"},
                 {QDate(2005, 1, 1), "Nákup", 0.1, "Eva"},
                 {QVariant(), "nic", QVariant(), "Bob"},
                 {QDate(2003, 12, 31), "x' OR '1'='1", 200, "Bob"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    d->setFilter(filter);
    QStringList rows;
    d->forEachRow([&](int row) { rows << QString::number(row + 1); });
    QCOMPARE(rows, expected);
    QCOMPARE(d->recordCount(), expected.size());
}

void TestDataset::filterSurvivesReopenAndHidesDeleted()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "Adam"}, {QDate(2004, 1, 2), "b", 2, "Eva"}, {QDate(2004, 1, 3), "c", 3, "Adam"}});
    auto d = p.dataset();
    d->setFilter(Filter::equal("OSOBA", QStringLiteral("Adam")));
    QVERIFY(d->open());
    QCOMPARE(d->recordCount(), 2);
    d->close();
    QVERIFY(d->open());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"a", "c"}));
    d->first();
    QVERIFY(d->remove());
    QCOMPARE(d->recordCount(), 1);
    d->clearFilter();
    QCOMPARE(column(*d, "POPIS"), (QStringList{"b", "c"}));
}

void TestDataset::appendedRecordTakesItsPlaceInTheOrder()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "Adam"}, {QDate(2004, 3, 1), "c", 3, "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->setOrder(QStringLiteral("DATUM")) && d->open());
    d->last();
    QVERIFY(d->append() && d->setValue("DATUM", QStringLiteral("1.2.2004")) && d->setValue("POPIS", QStringLiteral("b")) && d->post());
    QCOMPARE(d->text("POPIS"), QStringLiteral("b")); // the cursor stays on the new record
    QCOMPARE(d->position(), 1);
    QVERIFY(d->append() && d->setValue("DATUM", QDate(2004, 1, 1)) && d->setValue("POPIS", QStringLiteral("a2")) && d->post());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"a", "a2", "b", "c"}));
    // A fresh cursor sorting everything sees the same order.
    auto fresh = p.dataset(QStringLiteral("fresh"));
    QVERIFY(fresh->setOrder(QStringLiteral("DATUM")) && fresh->open());
    QCOMPARE(column(*fresh, "POPIS"), (QStringList{"a", "a2", "b", "c"}));
    // A record that the filter hides is stored but not shown.
    d->setFilter(Filter::equal("OSOBA", QStringLiteral("Adam")));
    QVERIFY(d->append() && d->setValue("OSOBA", QStringLiteral("Eva")) && d->post());
    QCOMPARE(d->recordCount(), 2);
    QCOMPARE(fresh->recordCount(), 5);
}

void TestDataset::editOfTheOrderFieldReorders()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "Adam"}, {QDate(2004, 2, 1), "b", 2, "Adam"}, {QDate(2004, 3, 1), "c", 3, "Adam"}});
    auto d = p.dataset();
    QVERIFY(d->setOrder(QStringLiteral("CASTKA")) && d->open());
    d->first();
    QVERIFY(d->edit() && d->setValue("CASTKA", 10.0) && d->post());
    QCOMPARE(d->text("POPIS"), QStringLiteral("a")); // still on the edited record
    QCOMPARE(d->position(), 2);
    QCOMPARE(column(*d, "POPIS"), (QStringList{"b", "c", "a"}));
    d->first();
    QVERIFY(d->edit() && d->setValue("POPIS", QStringLiteral("bb")) && d->post());
    QCOMPARE(column(*d, "POPIS"), (QStringList{"bb", "c", "a"}));
}

void TestDataset::removeMovesToTheNeighbour()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "A"}, {QDate(2004, 2, 1), "b", 2, "A"}, {QDate(2004, 3, 1), "c", 3, "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    d->first();
    d->next();
    QVERIFY(d->remove());
    QCOMPARE(d->text("POPIS"), QStringLiteral("c"));
    QVERIFY(d->remove());
    QCOMPARE(d->text("POPIS"), QStringLiteral("a"));
    QVERIFY(d->remove());
    QVERIFY(d->bof() && d->eof());
    QVERIFY(!d->remove());
    QVERIFY(d->text("POPIS").isEmpty());
}

void TestDataset::locateIsExact()
{
    Penezenka p({{QDate(2004, 1, 1), "123/0100", 1, "A"}, {QDate(2004, 2, 1), "123/0100x", 2, "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    QVERIFY(d->locate("POPIS", QStringLiteral("123/0100x")));
    QCOMPARE(d->number("CASTKA"), 2.0);
    QVERIFY(!d->locate("POPIS", QStringLiteral("123")));
    QCOMPARE(d->number("CASTKA"), 2.0); // a failed lookup does not move
}

void TestDataset::fileNamesIgnoreCase()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(QStringLiteral("penezenka.dbf")), Katalog::polePenezenky(), &e));
    Dataset a(QStringLiteral("P"), QStringLiteral("Penezenka.dbf")), b(QStringLiteral("P1"), QStringLiteral("PENEZENKA.DBF"));
    a.setFolder(dir.path());
    b.setFolder(dir.path());
    QVERIFY2(a.open(&e), qPrintable(e.message));
    QVERIFY(b.open(&e));
    QCOMPARE(a.table(), b.table()); // one table, not two copies
}

void TestDataset::missingTableIsAClearError()
{
    QTemporaryDir dir;
    Dataset d(QStringLiteral("Z"), Katalog::kZaruky);
    d.setFolder(dir.path());
    DataError e;
    QVERIFY(!d.open(&e));
    QCOMPARE(e.code, DataError::NotFound);
    QVERIFY2(e.message.contains(QStringLiteral("zaruky.dbf")), qPrintable(e.message));
    QVERIFY(!d.isOpen());
}

void TestDataset::valuesThatDoNotFitAreRefused()
{
    Penezenka p({{QDate(2004, 1, 1), "a", 1, "A"}});
    auto d = p.dataset();
    QVERIFY(d->open());
    DataError e;
    QVERIFY(!d->setValue("POPIS", QStringLiteral("x"), &e)); // not editing
    QVERIFY(d->edit());
    QVERIFY(!d->setValue("CASTKA", 1e15, &e));
    QCOMPARE(e.code, DataError::ValueTooWide);
    QVERIFY(d->setValue("CASTKA", 999999999999.99, &e));
    QVERIFY(!d->setValue("CASTKA", QStringLiteral("12,5 Kč"), &e));
    QCOMPARE(e.code, DataError::BadValue);
    QVERIFY(!d->setValue("DATUM", QStringLiteral("31.2.2004"), &e));
    QVERIFY(!d->setValue("POPIS", QString(51, QLatin1Char('x')), &e));
    QCOMPARE(e.code, DataError::ValueTooWide);
    QVERIFY(!d->setValue("POPIS", QStringLiteral("Москва"), &e));
    QCOMPARE(e.code, DataError::BadValue);
    QVERIFY(d->setValue("POPIS", QString(50, QLatin1Char('x')), &e));
    QVERIFY(d->post(&e));
    QCOMPARE(d->text("CASTKA"), QStringLiteral("999999999999.99"));
}

QTEST_GUILESS_MAIN(TestDataset)
#include "TestDataset.moc"
