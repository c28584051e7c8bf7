// Views of a table shared between datasets, kept while the table is
// unchanged; the order by date built from the stored digits; passes over
// the file in chunks giving the same sums and lists as a record-by-record walk.
#include "Dataset.h"
#include "DbfTable.h"
#include "Kniha.h"
#include "Katalog.h"
#include "PenezenkaData.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <random>

namespace {

// One wallet record as stored: the date's eight bytes as they stand in the file.
struct Radek
{
    QByteArray datum; // 8 bytes
    QByteArray castka;
    QString popis;
    QString osoba;
    bool smazany = false;
};

void vloz(const DbfTable& t, QByteArray& rec, const char* pole, const QByteArray& bajty, bool vpravo = false)
{
    const DbfField& f = t.fields()[t.fieldIndex(pole)];
    const QByteArray b = vpravo ? bajty.rightJustified(f.length, ' ') : bajty.leftJustified(f.length, ' ');
    memcpy(rec.data() + f.offset, b.constData(), size_t(f.length));
}

// A wallet written byte for byte, so that it may hold what no dialog writes.
class Pokladna
{
public:
    explicit Pokladna(const QList<Radek>& radky)
    {
        DataError e;
        const QString cesta = dir.filePath(Penezenka::kSoubor);
        QVERIFY2(DbfTable::create(cesta, Penezenka::pole(), &e), qPrintable(e.message));
        auto t = DbfTable::openFile(cesta, &e);
        QVERIFY2(t, qPrintable(e.message));
        t->beginBatch();
        for (const Radek& r : radky) {
            QByteArray rec = t->blankRecord();
            rec[0] = r.smazany ? '*' : ' ';
            vloz(*t, rec, "DATUM", r.datum);
            vloz(*t, rec, "CASTKA", r.castka, true);
            vloz(*t, rec, "POPIS", r.popis.toLatin1());
            vloz(*t, rec, "OSOBA", r.osoba.toLatin1());
            QVERIFY2(t->append(rec, &e) >= 0, qPrintable(e.message));
        }
        QVERIFY(t->endBatch(&e));
    }
    std::unique_ptr<Dataset> otevri(const QString& razeni = {}, const Filter& filtr = {}) const
    {
        auto d = std::make_unique<Dataset>(QStringLiteral("P"), Penezenka::kSoubor);
        d->setFolder(dir.path());
        d->setOrder(razeni);
        d->setFilter(filtr);
        DataError e;
        if (!d->open(&e))
            qWarning("%s", qPrintable(e.message));
        return d;
    }
    QTemporaryDir dir;
};

QByteArray den(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// What the order by date must give, worked out the plain way: every live
// record that passes the filter, stably sorted by its date read as a QDate
// (empty and impossible dates first).
QList<int> ocekavane(const Dataset& d, const QByteArray& pole)
{
    const DbfTable& t = *d.table();
    const Filter::Compiled filtr = d.filter().compile(t);
    QList<int> radky;
    for (int r = 0; r < t.physicalCount(); ++r)
        if (!t.isDeleted(r) && filtr.passes(t, r))
            radky.append(r);
    if (pole.isEmpty())
        return radky;
    const int i = t.fieldIndex(pole);
    auto klic = [&](int r) {
        const QDate v = t.date(r, i);
        return v.isValid() ? v.toJulianDay() : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(radky.begin(), radky.end(), [&](int a, int b) { return klic(a) < klic(b); });
    return radky;
}

// A wallet of n records over `let` years from `od`, some deleted, some dates empty or impossible.
QList<Radek> nahodne(int n, int od, int let, quint32 semeno, bool divne = true)
{
    std::mt19937 rng(semeno);
    const QStringList osoby{QStringLiteral("Jana"), QStringLiteral("Petr"), QStringLiteral("Eva")};
    QList<Radek> out;
    for (int i = 0; i < n; ++i) {
        Radek r;
        r.datum = den(QDate(od, 1, 1).addDays(qint64(rng() % quint32(let * 365))));
        if (divne) {
            switch (rng() % 40) {
            case 0:
                r.datum = "        ";
                break;
            case 1:
                r.datum = "00000000";
                break;
            case 2:
                r.datum = "20230231"; // no such day
                break;
            case 3:
                r.datum = "2004 1 1";
                break;
            default:
                break;
            }
        }
        const qint64 halere = qint64(rng() % 2000000) - 1500000;
        r.castka = QByteArray::number(halere / 100) + '.' +
                   QByteArray::number(std::abs(halere % 100)).rightJustified(2, '0');
        if (halere < 0 && halere > -100)
            r.castka.prepend('-');
        if (rng() % 17 == 0)
            r.castka = ""; // empty adds nothing
        r.popis = QStringLiteral("popis %1").arg(rng() % 50);
        r.osoba = osoby[int(rng() % 3)];
        r.smazany = rng() % 11 == 0;
        out.append(r);
    }
    return out;
}

// The sum the plain way: walk the dataset record by record.
Castka prochazkou(Dataset& d)
{
    Castka s;
    for (d.first(); !d.eof(); d.next())
        s.pricti(d.castka("CASTKA"));
    return s;
}

} // namespace

class TestPohled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strankyPoKroku();
    // The day number read from the digits is the QDate's, and empty where QDate is invalid.
    void denZCislic_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        for (const char* s : {"20040101", "20040229", "20030229", "19000229", "20000229", "00010101", "99991231",
                              "00000000", "        ", "2004 101", "20041301", "20040100", "20040431", "0000 1 1",
                              "15821015", "15821004", "18991231", "x0040101"})
            QTest::newRow(s) << QByteArray(s);
    }
    void denZCislic()
    {
        QFETCH(QByteArray, bajty);
        const QDate d = DbfTable::parseDate(bajty.constData(), 8);
        QCOMPARE(DbfTable::parseDay(bajty.constData(), 8), d.isValid() ? d.toJulianDay() : 0);
    }
    // Every day of three centuries, to be sure of the leap years and month ends.
    void denZCislicKazdyDen()
    {
        for (QDate d(1850, 1, 1); d <= QDate(2150, 12, 31); d = d.addDays(1)) {
            const QByteArray b = den(d);
            if (DbfTable::parseDay(b.constData(), 8) != d.toJulianDay())
                QFAIL(b.constData());
        }
    }

    // The order by date equals a plain stable sort by QDate: equal dates keep
    // their stored order, empty and impossible dates come first.
    void poradiPodleData_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("let");
        QTest::addColumn<bool>("divne");
        QTest::newRow("few days, many equal") << 3000 << 2004 << 0 << false;
        QTest::newRow("twenty years, odd dates") << 20000 << 1990 << 20 << true;
        QTest::newRow("whole calendar") << 5000 << 1 << 9998 << true;
        QTest::newRow("one record") << 1 << 2004 << 1 << false;
    }
    void poradiPodleData()
    {
        QFETCH(int, pocet);
        QFETCH(int, od);
        QFETCH(int, let);
        QFETCH(bool, divne);
        QList<Radek> radky = nahodne(pocet, od, qMax(let, 1), 7, divne);
        if (let == 0)
            for (int i = 0; i < radky.size(); ++i)
                radky[i].datum = den(QDate(od, 3, 1 + i % 3));
        Pokladna p(radky);
        auto d = p.otevri(QStringLiteral("DATUM"));
        QCOMPARE(d->radky(), ocekavane(*d, "DATUM"));
        // With a filter too, and the last record is the latest.
        d->setFilter(Filter::equal("OSOBA", QStringLiteral("Eva")));
        QCOMPARE(d->radky(), ocekavane(*d, "DATUM"));
    }

    // Two datasets in one order and filter share one list; another filter
    // on the same table gets its own, and neither sees the other's rows.
    void sdilenyPohled()
    {
        Pokladna p(nahodne(2000, 2000, 5, 11));
        auto a = p.otevri(QStringLiteral("DATUM"));
        auto b = p.otevri(QStringLiteral("datum"));
        QVERIFY(a->radky().constData() == b->radky().constData());
        auto c = p.otevri(QStringLiteral("DATUM"), Filter::equal("OSOBA", QStringLiteral("Jana")));
        auto e = p.otevri(QStringLiteral("DATUM"), Filter::equal("OSOBA", QStringLiteral("Petr")));
        QCOMPARE(c->radky(), ocekavane(*c, "DATUM"));
        QCOMPARE(e->radky(), ocekavane(*e, "DATUM"));
        QCOMPARE(a->radky(), ocekavane(*a, "DATUM"));
        for (int r : c->radky())
            QCOMPARE(c->table()->text(r, c->table()->fieldIndex("OSOBA")), QStringLiteral("Jana"));
        // A filter equal in what it tests shares the list as well.
        auto f = p.otevri(QStringLiteral("DATUM"), Filter::equal("osoba", QStringLiteral("Jana  ")));
        QCOMPARE(f->radky(), c->radky());
        QVERIFY(f->radky().constData() == c->radky().constData());
        // Filters that differ only in the kind of value do not mix.
        QVERIFY(Filter::equal("CASTKA", 5).klic() != Filter::equal("CASTKA", QStringLiteral("5")).klic());
        QVERIFY(Filter::between("DATUM", QDate(2004, 1, 1), QDate(2004, 2, 1)).klic() !=
                Filter::between("DATUM", QDate(2004, 1, 1), QDate(2004, 2, 2)).klic());
    }

    // A change through any dataset reaches every view of the table:
    // the one that made it, one in the same order, and ones in other orders or filters.
    void zmenaObnoviPohledy_data()
    {
        QTest::addColumn<QString>("zmena");
        QTest::addColumn<QString>("kdo"); // "a": the dataset in date order, "x": one in stored order
        for (const char* zmena : {"append", "edit date", "edit person", "delete"})
            for (const char* kdo : {"a", "x"})
                QTest::newRow(qPrintable(QStringLiteral("%1 via %2").arg(QLatin1String(zmena), QLatin1String(kdo))))
                    << QString::fromLatin1(zmena) << QString::fromLatin1(kdo);
    }
    void zmenaObnoviPohledy()
    {
        QFETCH(QString, zmena);
        QFETCH(QString, kdo);
        Pokladna p(nahodne(500, 2000, 5, 3));
        auto a = p.otevri(QStringLiteral("DATUM"));
        auto b = p.otevri(QStringLiteral("DATUM"));
        auto c = p.otevri(QStringLiteral("DATUM"), Filter::equal("OSOBA", QStringLiteral("Eva")));
        auto x = p.otevri();
        Dataset& meni = kdo == QLatin1String("a") ? *a : *x;
        const QList<int> predtim = b->radky();
        meni.moveTo(meni.recordCount() / 2);
        DataError e;
        if (zmena == QLatin1String("append")) {
            QVERIFY(meni.append(&e));
            QVERIFY(meni.setDate("DATUM", QDate(2002, 6, 15), &e));
            QVERIFY(meni.setText("OSOBA", QStringLiteral("Eva"), &e));
            QVERIFY(meni.setCastka("CASTKA", Castka::zDesetitisicin(123400), &e));
        } else if (zmena == QLatin1String("edit date")) {
            QVERIFY(meni.edit(&e));
            QVERIFY(meni.setDate("DATUM", QDate(1999, 1, 1), &e));
        } else if (zmena == QLatin1String("edit person")) {
            QVERIFY(meni.edit(&e));
            QVERIFY(meni.setText("OSOBA", QStringLiteral("Eva"), &e));
        }
        if (zmena == QLatin1String("delete"))
            QVERIFY2(meni.remove(&e), qPrintable(e.message));
        else
            QVERIFY2(meni.post(&e), qPrintable(e.message));
        for (Dataset* d : {a.get(), b.get(), c.get(), x.get()})
            QCOMPARE(d->radky(), ocekavane(*d, d->order().toLatin1()));
        if (zmena != QLatin1String("edit person")) // the person is no part of b's order
            QVERIFY(b->radky() != predtim);
        // A dataset opened now finds the same view.
        auto n = p.otevri(QStringLiteral("DATUM"));
        QCOMPARE(n->radky(), b->radky());
    }

    // A table closed by its last dataset is taken again with its views only
    // while its file is unchanged: a change in place or a file put in its
    // place by another program is read anew.
    void odlozenaTabulka_data()
    {
        QTest::addColumn<QString>("zmena");
        QTest::newRow("none") << "none";
        QTest::newRow("date rewritten in place") << "in place";
        QTest::newRow("record appended") << "append";
        QTest::newRow("file replaced") << "replace";
    }
    void odlozenaTabulka()
    {
        QFETCH(QString, zmena);
        Pokladna p(nahodne(300, 2000, 3, 21, false));
        Pokladna jina(nahodne(200, 1990, 3, 22, false));
        // Only a file older than the file system's clock tick is kept.
        QThread::msleep(150);
        auto d = p.otevri(QStringLiteral("DATUM"));
        const QList<int> predtim = d->radky();
        const int prvni = predtim.first();
        d->close();
        const QString cesta = p.dir.filePath(Penezenka::kSoubor);
        if (zmena == QLatin1String("in place") || zmena == QLatin1String("append")) {
            auto t = DbfTable::openFile(cesta, nullptr);
            QVERIFY(t);
            QByteArray rec(t->record(prvni), t->recordLength());
            vloz(*t, rec, "DATUM", "20991231");
            DataError e;
            if (zmena == QLatin1String("in place"))
                QVERIFY(t->rewrite(prvni, rec, &e));
            else
                QVERIFY(t->append(rec, &e) >= 0);
        } else if (zmena == QLatin1String("replace")) {
            QVERIFY(QFile::remove(cesta));
            QVERIFY(QFile::copy(jina.dir.filePath(Penezenka::kSoubor), cesta));
        }
        d->open();
        QCOMPARE(d->radky(), ocekavane(*d, "DATUM"));
        QCOMPARE(d->radky() == predtim, zmena == QLatin1String("none"));
        if (zmena == QLatin1String("none")) // the very list kept with the table
            QVERIFY(d->radky().constData() == predtim.constData());
        // Closing every dataset before a restore lets go of the kept tables.
        d->close();
        Dataset::zapomenOdlozene();
        d->open();
        QVERIFY(d->radky().constData() != predtim.constData());
        QCOMPARE(d->radky(), ocekavane(*d, "DATUM"));
    }

    // Sums over a table of several chunks with deleted records and empty
    // amounts: the same as walking the records one by one, whole or by
    // filter or period; kept through changes of single records.
    void souctyPoBlocich_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::newRow("whole") << "whole";
        QTest::newRow("filter") << "filter";
        QTest::newRow("period") << "period";
        QTest::newRow("filtered dataset") << "dataset";
    }
    void souctyPoBlocich()
    {
        QFETCH(QString, jak);
        // Some 330 bytes a record: 40,000 records are three chunks of 4 MiB.
        Pokladna p(nahodne(40000, 1995, 10, 5));
        Kniha::Popis k;
        k.sada = QStringLiteral("P");
        const Filter jana = Filter::equal("OSOBA", QStringLiteral("Jana"));
        const QDate od(1999, 3, 1), do_(2001, 2, 28);
        auto d = p.otevri(QStringLiteral("DATUM"), jak == QLatin1String("dataset") ? jana : Filter());
        QVERIFY(qint64(40000) * d->table()->recordLength() > 3 * DbfTable::kBlok);
        auto vzor = p.otevri({}, jak == QLatin1String("period")
                                     ? Filter::between("DATUM", od, do_)
                                     : (jak == QLatin1String("whole") ? Filter() : jana));
        auto soucet = [&] {
            DataError e;
            const std::optional<Castka> s =
                jak == QLatin1String("filter") ? Kniha::soucet(*d, k, jana, {}, {}, &e)
                : jak == QLatin1String("period") ? Kniha::soucet(*d, k, {}, od, do_, &e)
                                                 : Kniha::soucet(*d, k, {}, {}, {}, &e);
            if (!s)
                qWarning("%s", qPrintable(e.message));
            return s.value_or(Castka::zDesetitisicin(-1));
        };
        QCOMPARE(soucet().text(), prochazkou(*vzor).text());
        // Changes through another dataset: an added, an edited and a deleted entry.
        auto jiny = p.otevri();
        DataError e;
        QVERIFY(jiny->append(&e) && jiny->setDate("DATUM", QDate(2000, 1, 1), &e) &&
                jiny->setText("OSOBA", QStringLiteral("Jana"), &e) &&
                jiny->setCastka("CASTKA", Castka::zDesetitisicin(99990000), &e) && jiny->post(&e));
        QCOMPARE(soucet().text(), prochazkou(*vzor).text());
        jiny->moveTo(100);
        QVERIFY(jiny->edit(&e) && jiny->setCastka("CASTKA", Castka::zDesetitisicin(-50000), &e) &&
                jiny->setText("OSOBA", QStringLiteral("Jana"), &e) && jiny->post(&e));
        QCOMPARE(soucet().text(), prochazkou(*vzor).text());
        jiny->moveTo(30000);
        QVERIFY(jiny->remove(&e));
        QCOMPARE(soucet().text(), prochazkou(*vzor).text());
    }

    // Bytes that are no number stop the sum with an error naming the first
    // such record, in any chunk; mending it lets the sum through again.
    void chybnaCastkaVeBloku_data()
    {
        QTest::addColumn<QList<int>>("spatne");
        QTest::addColumn<int>("prvni");
        QTest::newRow("first chunk") << QList<int>{7} << 7;
        QTest::newRow("third chunk") << QList<int>{33000} << 33000;
        QTest::newRow("two, the later first written") << QList<int>{30000, 20000} << 20000;
    }
    void chybnaCastkaVeBloku()
    {
        QFETCH(QList<int>, spatne);
        QFETCH(int, prvni);
        QList<Radek> radky = nahodne(36000, 1995, 10, 9, false);
        for (Radek& r : radky)
            r.smazany = false;
        for (int s : spatne)
            radky[s].castka = "12a";
        Pokladna p(radky);
        Kniha::Popis k;
        k.sada = QStringLiteral("P");
        auto d = p.otevri(QStringLiteral("DATUM"));
        for (int kolo = 0; kolo < 2; ++kolo) { // the kept sum says the same
            DataError e;
            QCOMPARE(Kniha::soucet(*d, k, {}, {}, {}, &e), std::nullopt);
            QCOMPARE(e.message, QStringLiteral("„%1“, záznam %2: pole CASTKA „12a“ není číslo.")
                                    .arg(Penezenka::kSoubor)
                                    .arg(prvni + 1));
            e = {};
            QCOMPARE(Kniha::soucet(*d, k, Filter::compare("CASTKA", Filter::Op::Equal, Castka()), {}, {}, &e), std::nullopt);
            QCOMPARE(e.code, DataError::BadRecord);
        }
        // Mending the faulty records through a dataset.
        auto x = p.otevri();
        for (int s : spatne) {
            DataError e;
            QVERIFY(x->moveToRow(s));
            QVERIFY(x->edit(&e) && x->setCastka("CASTKA", Castka::zDesetitisicin(10000), &e) && x->post(&e));
        }
        DataError e;
        const std::optional<Castka> s = Kniha::soucet(*d, k, {}, {}, {}, &e);
        QVERIFY2(s, qPrintable(e.message));
        QCOMPARE(s->text(), prochazkou(*x).text());
    }

    // The sum of amounts that only fit together: no error on the way.
    void soucetSeVejdeNaKonci()
    {
        // The first two exceed the range of an amount together, the third brings them back.
        Pokladna p({{den(QDate(2004, 1, 1)), "900000000000000", QStringLiteral("a"), {}, false},
                    {den(QDate(2004, 1, 2)), "90000000000000", QStringLiteral("b"), {}, false},
                    {den(QDate(2004, 1, 3)), "-99999999999999", QStringLiteral("c"), {}, false}});
        Kniha::Popis k;
        k.sada = QStringLiteral("P");
        auto d = p.otevri();
        DataError e;
        const std::optional<Castka> s = Kniha::soucet(*d, k, {}, {}, {}, &e);
        QVERIFY2(s, qPrintable(e.message));
        QCOMPARE(s->text(), QStringLiteral("890000000000001"));
    }

    // The distinct values equal reading the table in the field's order and
    // skipping repeats; the kept list follows a change and a filter.
    void ruzneHodnoty_data()
    {
        QTest::addColumn<QByteArray>("pole");
        QTest::newRow("text") << QByteArray("POPIS");
        QTest::newRow("date") << QByteArray("DATUM");
        QTest::newRow("number") << QByteArray("CASTKA");
    }
    void ruzneHodnoty()
    {
        QFETCH(QByteArray, pole);
        QList<Radek> radky = nahodne(3000, 2003, 2, 13);
        radky[5].castka = "100.00";
        radky[6].castka = "100";
        radky[7].popis = QStringLiteral("Chata");
        radky[8].popis = QStringLiteral("hrad");
        Pokladna p(radky);
        auto vzorem = [&](Dataset& d) {
            d.setOrder(QString::fromLatin1(pole));
            QStringList out;
            for (d.first(); !d.eof(); d.next()) {
                const QString v = d.text(pole);
                if (!v.isEmpty() && (out.isEmpty() || out.constLast() != v))
                    out << v;
            }
            return out;
        };
        auto d = p.otevri();
        auto vzor = p.otevri();
        QCOMPARE(d->ruzneHodnoty(pole), vzorem(*vzor));
        QCOMPARE(d->order(), QString::fromLatin1(pole));
        DataError e;
        QVERIFY(vzor->append(&e) && vzor->setDate("DATUM", QDate(2030, 1, 1), &e) &&
                vzor->setText("POPIS", QStringLiteral("Úplně nový"), &e) &&
                vzor->setCastka("CASTKA", Castka::zDesetitisicin(77770000), &e) && vzor->post(&e));
        const QStringList poZmene = d->ruzneHodnoty(pole);
        QCOMPARE(poZmene, vzorem(*vzor));
        QVERIFY(poZmene.contains(QStringLiteral("Úplně nový")) || poZmene.contains(QStringLiteral("1.1.2030")) ||
                poZmene.contains(QStringLiteral("7777")));
        const Filter eva = Filter::equal("OSOBA", QStringLiteral("Eva"));
        d->setFilter(eva);
        vzor->setFilter(eva);
        QCOMPARE(d->ruzneHodnoty(pole), vzorem(*vzor));
    }
};

namespace {

// The table file's pages this process holds, in KiB (from /proc/self/smaps).
long stranekSouboru(const QString& cesta)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray jmeno = QFile::encodeName(QFileInfo(cesta).canonicalFilePath());
    long kib = 0;
    bool nase = false;
    for (const QByteArray& radek : smaps.readAll().split('\n')) {
        if (!radek.isEmpty() && std::isxdigit(static_cast<unsigned char>(radek[0])) && radek.contains('-'))
            nase = radek.endsWith(jmeno);
        else if (nase && radek.startsWith("Rss:"))
            kib += radek.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return kib;
}

} // namespace

void TestPohled::strankyPoKroku()
{
    // A walk in the view's order reads records all over the file; once the
    // step is over, the process lets go of every page of it.
    Pokladna p(nahodne(20000, 2000, 20, 7));
    const QString cesta = p.dir.filePath(Penezenka::kSoubor);
    auto d = p.otevri(QStringLiteral("DATUM"));
    QVERIFY(d->isOpen());
    const int popis = d->table()->fieldIndex("POPIS");
    qsizetype delka = 0;
    d->forEachRow([&](int r) { delka += d->table()->text(r, popis).size(); });
    QVERIFY(delka > 0);
    const long predtim = stranekSouboru(cesta);
    QVERIFY2(predtim > 256, qPrintable(QString::number(predtim)));
    Dataset::pustStrankyTabulek();
    // Only the two pages the records share with the header and the file's end may stay.
    QVERIFY2(stranekSouboru(cesta) <= 8, qPrintable(QString::number(stranekSouboru(cesta))));
    // What is read again comes back from the system's cache.
    d->last();
    QVERIFY(!d->text("DATUM").isNull());
}

QTEST_GUILESS_MAIN(TestPohled)
#include "TestPohled.moc"
