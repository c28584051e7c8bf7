// kvbench: speed and memory of the table layer on a wallet of 100,000 records
// (or --records N: 1,000,000 is a household ten times the usual) and a car
// logbook of 10,000, with GDAL and a bare C loop on the same file as yardsticks.
//   kvbench [--keep DIR] [--runs N] [--records N]
// Exit status: 0 all targets met, 2 a target missed, 1 the run itself failed.

#include "Napoveda.h"
#include "Cp1250.h"
#include "Dataset.h"
#include "DbfTable.h"
#include "Filter.h"
#include "Katalog.h"
#include "Kniha.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

namespace {

// Makes two tables from fixed random seeds, times the table layer on them and prints medians.
// makeWallet counts its sum in whole cents while writing, and main holds the balance results
// against it: a wrong answer ends the program through die, while a slow one sets g_missed and lets
// the run go on. The order of the steps counts. Opening is timed before grid holds the table, the
// sums are checked before the append step changes the wallet, and the GDAL comparison allows for
// the appended records. For peak memory the program starts itself as a child.
int kWalletRecords = 100000;
constexpr int kLogbookRecords = 10000;
// Also enters the sum expected from GDAL at the end: 200 appended records of -123.45 lower the
// balance by 24,690.00.
constexpr int kAppends = 200;
const QDate kFirstDay(1990, 1, 1);
// Offsets are drawn as rng() % kDays, so they run from 0 to 7299. Leap days are not counted in, so
// the last possible date falls a few days before the twenty years are over.
constexpr int kDays = 20 * 365; // dates spread over twenty years
const QString kPlate = QStringLiteral("1A2 3456");

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Does not return, so callers use a pointer or optional right after the check without an else
// branch.
[[noreturn]] void die(const QString& why)
{
    QTextStream(stderr) << "kvbench: " << why << Qt::endl;
    std::exit(1);
}

// Takes a copy, so the caller's times stay in the order they were measured; the append step still
// needs its first one. An even count gives the mean of the two middle values: 1, 2, 3, 10 gives
// 2.5. The list must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs f `runs` times and returns the times in ms.
std::vector<double> timeRuns(int runs, const std::function<void()>& f)
{
    // The clock stops before the result is stored, so growing the vector is not measured. Whatever
    // f creates as a local is also destroyed within the timed part, so a Dataset declared in f has
    // its destruction counted.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(msSince(t));
    }
    return times;
}

// --- test data ----------------------------------------------------------------

const QStringList kPopisy = {
    QStringLiteral("Nákup potravin"),
    QStringLiteral("Výplata"),
    QStringLiteral("Benzín Čerpací stanice"),
    QStringLiteral("Chléb a rohlíky"),
    QStringLiteral("Dárek k narozeninám"),
    QStringLiteral("Oběd v restauraci"),
    QStringLiteral("Lékárna"),
    QStringLiteral("Kapesné"),
    QStringLiteral("Zálohy na elektřinu"),
    QStringLiteral("Časopisy a noviny"),
    QStringLiteral("Chata - opravy střechy"),
    QStringLiteral("Hračky pro děti"),
    QStringLiteral("Úrok ze spoření"),
    QStringLiteral("Řezník - maso"),
    QStringLiteral("Šaty a boty"),
    QStringLiteral("Žehlička"),
    QStringLiteral("Ďáblice - výlet"),
    QStringLiteral("Ťuk ťuk - divadlo"),
    QStringLiteral("cukrárna"),
    QStringLiteral("Hodinky"),
};
// The first entry is the person that the filtered ledger sum asks for.
const QStringList kOsoby = {QStringLiteral("Jana Nováková"), QStringLiteral("Petr Novák"),
                            QStringLiteral("Žofie Nováková"), QStringLiteral("Čeněk Novák"),
                            QStringLiteral("Štěpán Dvořák")};
const QStringList kPoznamky = {
    QStringLiteral("Placeno v hotovosti, účtenka uložena v šuplíku v kuchyni."),
    QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
    QStringLiteral(""),
    QStringLiteral("Vráceno po reklamaci; viz záruční list č. 2004/117."),
    QStringLiteral("Společný nákup s babičkou, polovinu vrátí příští měsíc."),
};

// Windows-1250 uses one byte per character, so the length of the string is also the number of
// bytes written. The rest of the field keeps what blankRecord put there. The length is checked in
// debug builds, so a longer text in the lists has to be matched with the field width.
void setText(const DbfTable& t, QByteArray& rec, const char* field, const QString& value)
{
    const DbfField& f = t.fields()[t.fieldIndex(field)];
    Q_ASSERT(value.size() <= f.length); // the lists above fit their fields
    Cp1250::encodeInto(value, rec.data() + f.offset, value.size());
}

// Castka is built from ten-thousandths, hence the factor 100: 12345 cents become 1,234,500 units,
// which is 123.45.
Castka cents(qint64 c)
{
    return Castka::zDesetitisicin(c * 100);
}

// A value too wide for the field ends the run, because a record without its amount would make the
// later sums differ from the expected one.
void setNumber(const DbfTable& t, QByteArray& rec, const char* field, Castka value)
{
    const DbfField& f = t.fields()[t.fieldIndex(field)];
    if (!DbfTable::formatCastka(value, f, rec.data() + f.offset))
        die(QStringLiteral("%1 does not fit %2").arg(value.text(), QLatin1String(field)));
}

void setDate(const DbfTable& t, QByteArray& rec, const char* field, const QDate& value)
{
    const DbfField& f = t.fields()[t.fieldIndex(field)];
    if (!DbfTable::formatDate(value, f, rec.data() + f.offset))
        die(QStringLiteral("%1 does not fit %2").arg(value.toString(), QLatin1String(field)));
}

// Writes the wallet through the table's own append; returns the sum of CASTKA
// in cents, counted as the records were made.
qint64 makeWallet(const QString& path)
{
    DataError e;
    if (!DbfTable::create(path, Penezenka::pole(), &e))
        die(e.message);
    auto t = DbfTable::openFile(path, &e);
    if (!t)
        die(e.message);
    // The standard fixes the sequence of mt19937 for a given seed, so the amounts and their total
    // are the same in each run with the same number of records.
    std::mt19937 rng(2004);
    qint64 total = 0;
    t->beginBatch(); // one sync to disk for the whole made table
    for (int i = 0; i < kWalletRecords; ++i) {
        QByteArray rec = t->blankRecord();
        // Mostly small expenses, now and then a salary.
        const qint64 c = rng() % 10 == 0 ? qint64(rng() % 3000000) : -qint64(rng() % 500000);
        // c lies between 0 and 29,999.99 in about one record of ten and between -4,999.99 and 0 in
        // the others. Adding whole cents has no rounding, so the later checks can ask for exact
        // equality.
        total += c;
        setDate(*t, rec, "DATUM", kFirstDay.addDays(rng() % kDays));
        // Twenty texts with a number from 0 to 999 allow up to 20,000 different descriptions,
        // which gives the distinct-value list and the sort by POPIS real work. The compiler may
        // choose which of the two draws comes first; that can change the descriptions but not the
        // amounts, since two numbers are drawn either way.
        setText(*t, rec, "POPIS", kPopisy[rng() % kPopisy.size()] + QStringLiteral(" %1").arg(rng() % 1000));
        setNumber(*t, rec, "CASTKA", cents(c));
        setText(*t, rec, "OSOBA", kOsoby[rng() % kOsoby.size()]);
        setText(*t, rec, "POZNAMKA", kPoznamky[rng() % kPoznamky.size()]);
        if (t->append(rec, &e) < 0)
            die(e.message);
    }
    // Records are written within the batch, so a failure to bring them to disk may show up only
    // here; the total is returned after this has succeeded.
    if (!t->endBatch(&e))
        die(e.message);
    return total;
}

// A logbook in date order with a rising odometer.
void makeLogbook(const QString& path)
{
    DataError e;
    if (!DbfTable::create(path, Cile::poleKnihyJizd(), &e))
        die(e.message);
    auto t = DbfTable::openFile(path, &e);
    if (!t)
        die(e.message);
    std::mt19937 rng(1998);
    // Starts at 12,000.00 and grows by 0 to 399.99 per trip. KM is the same amount that was added,
    // so the difference between two neighbouring odometer values equals the KM of the later one,
    // as the chain step expects.
    Castka odometer = cents(1200000);
    QDate day(1995, 3, 1);
    t->beginBatch();
    for (int i = 0; i < kLogbookRecords; ++i) {
        QByteArray rec = t->blankRecord();
        const Castka km = cents(rng() % 40000);
        odometer.pricti(km);
        // Moves on by 0 or 1 day, so the file itself is in date order and several trips can share
        // a day.
        day = day.addDays(rng() % 2);
        setText(*t, rec, "OSOBA", kOsoby[rng() % kOsoby.size()]);
        setDate(*t, rec, "DATUM", day);
        setDate(*t, rec, "DATUM_DO", day);
        setText(*t, rec, "CAS", QStringLiteral("07:30"));
        setText(*t, rec, "CAS_DO", QStringLiteral("08:15"));
        setNumber(*t, rec, "KM", km);
        // Trips 0, 12, 24 and so on carry fuel, 834 of the 10,000. The other records leave both
        // fields blank.
        if (i % 12 == 0) {
            setNumber(*t, rec, "TANKOVANI", cents(4250));
            setNumber(*t, rec, "CENA", cents(-148750));
        }
        setText(*t, rec, "POPIS", QStringLiteral("Cesta do práce"));
        setNumber(*t, rec, "TACHOMETR", odometer);
        if (t->append(rec, &e) < 0)
            die(e.message);
    }
    if (!t->endBatch(&e))
        die(e.message);
}

// --- measurements --------------------------------------------------------------

bool g_missed = false;

// Prints one line; returns the median.
double report(const QString& what, const std::vector<double>& times, double target = 0)
{
    const double m = median(times);
    // Needs at least one time, as median does. The callers see to it: the number of runs is raised
    // to 1 or more when the options are read.
    const double lo = *std::min_element(times.begin(), times.end());
    // arg fills the lowest-numbered marker that is left, so a label must not itself contain a
    // marker such as %2, or the next value would land inside it. The width -52 pads on the right
    // and keeps the columns aligned.
    QString line = QStringLiteral("%1 %2 ms (min %3, %4 runs)")
                       .arg(what, -52)
                       .arg(m, 9, 'f', 3)
                       .arg(lo, 0, 'f', 3)
                       .arg(times.size());
    if (target > 0) {
        // The median has to be strictly below the target; a target of 0 means there is none. Once
        // set, g_missed stays set, so one miss decides the exit status even if later steps are
        // fast enough.
        const bool ok = m < target;
        g_missed = g_missed || !ok;
        line += QStringLiteral("  target < %1 ms: %2")
                    .arg(target)
                    .arg(ok ? QStringLiteral("met") : QStringLiteral("MISSED"));
    }
    out() << line << Qt::endl;
    return m;
}

void openOrFail(Dataset& d)
{
    DataError e;
    if (!d.open(&e))
        die(e.message);
}

// The balance as the wallet computes it: walk the dataset, read CASTKA.
Castka walkSum(Dataset& d)
{
    Castka sum;
    d.first();
    // The count is read once and the cursor is moved exactly that many times, with no test for the
    // end. The amount is fetched by field name for each record, which is part of the cost that
    // rowSum avoids. pricti reports an overflow by returning false.
    for (int i = 0, n = d.recordCount(); i < n; ++i, d.next())
        if (!sum.pricti(d.castka("CASTKA")))
            die(QStringLiteral("the sum overflows"));
    return sum;
}

// The same sum straight from the shared table: what a scan costs without the cursor.
Castka rowSum(Dataset& d)
{
    const DbfTable* t = d.table();
    // The field is looked up once and then read by its index. Overflow is not reported from here;
    // the caller compares the result with the expected sum.
    const int f = t->fieldIndex("CASTKA");
    Castka sum;
    d.forEachRow([&](int row) { sum.pricti(t->castka(row, f)); });
    return sum;
}

// What the file costs without any layer: read it, parse one field per record.
double bareLoop(const QString& path)
{
    FILE* f = fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        die(QStringLiteral("cannot read %1").arg(path));
    unsigned char h[32];
    if (fread(h, 1, 32, f) != 32)
        die(QStringLiteral("short header"));
    // The header stores its numbers with the lowest byte first. A count of 100,000 is 0x186A0, so
    // bytes 4 to 7 hold A0 86 01 00. Bytes 8 and 9 give the header length, 10 and 11 the record
    // length.
    const long count = long(h[4] | h[5] << 8 | h[6] << 16 | long(h[7]) << 24);
    const int headerLength = h[8] | h[9] << 8, recordLength = h[10] | h[11] << 8;
    std::vector<char> data(size_t(count) * recordLength);
    fseek(f, headerLength, SEEK_SET);
    if (fread(data.data(), 1, data.size(), f) != data.size())
        die(QStringLiteral("short file"));
    fclose(f);
    double sum = 0;
    char buf[16];
    for (long r = 0; r < count; ++r) {
        // Byte 0 of a record is the deletion mark, and 8 + 50 bytes of fields come before CASTKA,
        // so it starts at byte 59 and is 15 wide. The numbers are fixed here and must follow any
        // change to the wallet's fields. The mark is not looked at, because makeWallet deletes
        // nothing.
        memcpy(buf, data.data() + r * recordLength + 1 + 8 + 50, 15); // CASTKA
        // Fields stand back to back in the file without a terminator, so strtod would otherwise
        // read on past the amount.
        buf[15] = 0;
        sum += strtod(buf, nullptr);
    }
    return sum;
}

// Peak memory of opening the wallet in date order, measured in a fresh process.
int childOpenSort(const QString& folder)
{
    // VmHWM is the highest resident memory the Linux kernel has seen for the process, and freeing
    // memory does not lower it. The benchmark process has already held the tables several times by
    // then, so the figure means something only in a new process. If the line is not found the
    // result is 0.
    auto hwmKb = [] {
        QFile f(QStringLiteral("/proc/self/status"));
        f.open(QIODevice::ReadOnly);
        const QRegularExpression re(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
        return re.match(QString::fromLatin1(f.readAll())).captured(1).toLongLong();
    };
    const qint64 before = hwmKb();
    QElapsedTimer t;
    t.start();
    Dataset p(QStringLiteral("grid"), Penezenka::kSoubor);
    p.setFolder(folder);
    p.setOrder(QStringLiteral("DATUM"));
    openOrFail(p);
    p.last();
    const double ms = msSince(t);
    // main splits this line at the spaces and expects exactly three numbers: the peak before
    // opening in kB, the peak after it in kB, and the time in ms. Other output on stdout in child
    // mode would break that. p is still alive here.
    QTextStream(stdout) << before << ' ' << hwmKb() << ' ' << ms << Qt::endl;
    return 0;
}

struct External
{
    double ms = 0;
    QString output;
};

External runTool(const QString& program, const QStringList& args)
{
    QProcess proc;
    QElapsedTimer t;
    // The clock starts before the process does, so the time of a tool includes its start and exit.
    t.start();
    proc.start(program, args);
    // waitForFinished also returns false when the program could not be started or needs more than
    // two minutes, so these cases end the run like a bad exit code.
    if (!proc.waitForFinished(120000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
        die(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(proc.readAllStandardError())));
    // Values in braces are evaluated from left to right, so the time is taken before the output is
    // read and converted.
    return {msSince(t), QString::fromLocal8Bit(proc.readAllStandardOutput())};
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench [--keep DIR] [--runs N]\n"
                           "Speed and memory of the table layer on a wallet of 100,000 records and a\n"
                           "logbook of 10,000, beside GDAL and a bare C loop. --keep writes the tables\n"
                           "into DIR. Exit status: 0 targets met, 2 a target missed, 1 failed.\n"))
        return 0;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // Has to come before the option loop, which would reject this argument and end with the usage
    // text.
    if (args.size() == 3 && args[1] == QLatin1String("--child-open-sort"))
        return childOpenSort(args[2]);

    QString keep;
    int runs = 7;
    // An option without its value fails the i + 1 test and ends in the usage message. A number
    // that cannot be read becomes 0 and is raised to 1, so "--runs abc" means one run, and there
    // is at least one time for a median.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
            keep = args[++i];
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--records") && i + 1 < args.size())
            kWalletRecords = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            out() << "usage: kvbench [--keep DIR] [--runs N] [--records N]\n"
                     "Times the table layer on a wallet it writes itself (100,000 records unless --records)\n"
                     "and a car logbook of 10,000: opening in date order, shared views, balances,\n"
                     "filters, Czech order, distinct values, appends, peak memory; GDAL beside it if\n"
                     "installed. --keep DIR leaves the tables in DIR. Exit 0: targets met, 2: a target\n"
                     "missed, 1: the run failed."
                  << Qt::endl;
            return 0;
        }
        else
            die(QStringLiteral("usage: kvbench [--keep DIR] [--runs N] [--records N]"));
    }

    QTemporaryDir tmp;
    QString folder = tmp.path();
    if (!keep.isEmpty()) {
        folder = QDir(keep).absolutePath();
        if (!QDir().mkpath(folder))
            die(QStringLiteral("cannot create %1").arg(folder));
        // Tables left by an earlier run with --keep are removed, so both are made anew. Other
        // files in the directory are left alone.
        for (const QString& name : QStringList{Penezenka::kSoubor, kPlate + QStringLiteral(".dbf")})
            QFile::remove(QDir(folder).filePath(name));
    }
    const QString walletPath = QDir(folder).filePath(Penezenka::kSoubor);
    const QString logbookPath = QDir(folder).filePath(kPlate + QStringLiteral(".dbf"));

    QElapsedTimer gen;
    gen.start();
    const qint64 walletCents = makeWallet(walletPath);
    makeLogbook(logbookPath);
    // Taken before the append step, so this is the size of the table as made. The memory check
    // further down asks for the size again.
    const qint64 fileSize = QFileInfo(walletPath).size();
    out() << "wallet: " << kWalletRecords << " records, " << fileSize << " bytes; logbook: " << kLogbookRecords
          << " records; made in " << qRound(msSince(gen)) << " ms in " << folder << Qt::endl;
    const Castka expected = cents(walletCents);

    // Open + order by DATUM + last: what the wallet page does on entering.
    double lastDate = 0;
    // The dataset is created inside the timed function, so a run covers opening, ordering and
    // letting go again. It stands before grid is opened, because an open table would be shared and
    // the file would not be read afresh. The median is kept for the comparison with ogr2ogr.
    const double oursOpen = report(QStringLiteral("open + order DATUM + last"),
                                   timeRuns(runs,
                                            [&] {
                                                Dataset p(QStringLiteral("grid"), Penezenka::kSoubor);
                                                p.setFolder(folder);
                                                p.setOrder(QStringLiteral("DATUM"));
                                                openOrFail(p);
                                                p.last();
                                                lastDate = p.date("DATUM").toJulianDay();
                                            }),
                                   150);
    if (QDate::fromJulianDay(qint64(lastDate)) > kFirstDay.addDays(kDays))
        die(QStringLiteral("last record in date order is not the latest"));
    // Where that time goes: getting the file into memory, and ordering it.
    report(QStringLiteral("  of which DbfTable::openFile (file into memory)"), timeRuns(runs, [&] {
               DataError e;
               // The returned table is dropped within the same run, so it does not stay open for
               // the next one, and releasing it is part of the time.
               if (!DbfTable::openFile(walletPath, &e))
                   die(e.message);
           }));
    {
        Dataset p(QStringLiteral("grid"), Penezenka::kSoubor);
        p.setFolder(folder);
        openOrFail(p);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            // Going back to no order happens before the clock starts, so the change to DATUM is
            // what gets measured while the table stays open.
            p.setOrder(QString());
            p.first();
            QElapsedTimer t;
            t.start();
            p.setOrder(QStringLiteral("DATUM"));
            p.last();
            times.push_back(msSince(t));
        }
        report(QStringLiteral("  of which order DATUM + last on the open table"), times);
    }

    // The grid stays open on the table; the scans use a second cursor on it.
    Dataset grid(QStringLiteral("grid"), Penezenka::kSoubor);
    grid.setFolder(folder);
    grid.setOrder(QStringLiteral("DATUM"));
    openOrFail(grid);

    // A second dataset in the grid's order and filter (the home list beside
    // the page) takes the grid's view instead of sorting again.
    report(QStringLiteral("second dataset, same order: open + last (shared view)"),
           timeRuns(runs,
                    [&] {
                        Dataset home(QStringLiteral("Table2"), Penezenka::kSoubor);
                        home.setFolder(folder);
                        home.setOrder(QStringLiteral("DATUM"));
                        openOrFail(home);
                        home.last();
                        // Compares the row itself and not its date: many records share a date, so
                        // an order that breaks ties differently could end on another row with the
                        // same last day.
                        if (home.currentRow() != grid.radky().constLast())
                            die(QStringLiteral("the shared view differs"));
                    }),
           5);

    // The balance as the ledger computes it: the table keeps the sum of the
    // whole ledger while unchanged, and carries it through single changes.
    {
        Kniha::Popis k;
        // Carries the same name as the dataset opened below it.
        k.sada = QStringLiteral("P1");
        Dataset p1(QStringLiteral("P1"), Penezenka::kSoubor);
        p1.setFolder(folder);
        openOrFail(p1);
        Castka ledger;
        report(QStringLiteral("ledger balance Kniha::soucet (kept with the table)"), timeRuns(runs, [&] {
                   DataError e;
                   const auto s = Kniha::soucet(p1, k, {}, {}, {}, &e);
                   if (!s)
                       die(e.message);
                   ledger = *s;
               }),
               30);
        // Checks the value left by the last run, so a kept sum that differs from the records would
        // show here. The two filtered sums that follow are checked for success, not for their
        // value.
        if (ledger != cents(walletCents))
            die(QStringLiteral("ledger balance %1, expected %2").arg(ledger.text(), cents(walletCents).text()));
        // The same sum with a filter: one pass over the file in chunks.
        report(QStringLiteral("ledger sum, one person (a pass in chunks)"), timeRuns(runs, [&] {
                   DataError e;
                   if (!Kniha::soucet(p1, k, Filter::equal("OSOBA", kOsoby[0]), {}, {}, &e))
                       die(e.message);
               }));
        report(QStringLiteral("ledger sum of one year (a pass in chunks)"), timeRuns(runs, [&] {
                   DataError e;
                   if (!Kniha::soucet(p1, k, {}, QDate(2000, 1, 1), QDate(2000, 12, 31), &e))
                       die(e.message);
               }));
        // A filter dialog's lists: built when first asked for, kept until the table changes.
        std::vector<double> first, again;
        for (int i = 0; i < runs; ++i) {
            Dataset k1(QStringLiteral("K"), Penezenka::kSoubor);
            k1.setFolder(folder);
            openOrFail(k1);
            QElapsedTimer t;
            t.start();
            const QStringList popisy = k1.ruzneHodnoty("POPIS");
            first.push_back(msSince(t));
            t.restart();
            // The second call is timed inside the condition, so the figure also includes comparing
            // the two lists. An empty list counts as a failure, since the wallet has at least one
            // record with a description.
            if (k1.ruzneHodnoty("POPIS") != popisy || popisy.isEmpty())
                die(QStringLiteral("the distinct descriptions differ"));
            again.push_back(msSince(t));
            k1.close();
        }
        // Only the first run builds it: the grid keeps the table open meanwhile.
        report(QStringLiteral("distinct POPIS, first time"), {first.front()});
        report(QStringLiteral("distinct POPIS, again"), again, 10);
    }

    Castka sum;
    auto checkSum = [&](const char* what) {
        if (sum != expected)
            die(QStringLiteral("%1: sum %2, expected %3").arg(QLatin1String(what), sum.text(), expected.text()));
    };
    // grid still has the table open, so this open shares it and the time is mostly the walk. The
    // sum goes into a variable shared with the next steps, and checkSum must be called before one
    // of them overwrites it.
    const double oursBalance = report(QStringLiteral("balance: scan open + walk summing CASTKA + close"),
                                      timeRuns(runs,
                                               [&] {
                                                   Dataset p1(QStringLiteral("scan"), Penezenka::kSoubor);
                                                   p1.setFolder(folder);
                                                   openOrFail(p1);
                                                   sum = walkSum(p1);
                                                   p1.close();
                                               }),
                                      30);
    checkSum("walk");
    {
        Dataset p1(QStringLiteral("scan"), Penezenka::kSoubor);
        p1.setFolder(folder);
        openOrFail(p1);
        report(QStringLiteral("  same, cursor already open (walk only)"), timeRuns(runs, [&] { sum = walkSum(p1); }));
        checkSum("walk");
        report(QStringLiteral("  same, forEachRow + DbfTable::castka"), timeRuns(runs, [&] { sum = rowSum(p1); }));
        checkSum("forEachRow");
    }
    double bareSum = 0;
    report(QStringLiteral("  bare C loop: fread + strtod (yardstick)"),
           timeRuns(runs, [&] { bareSum = bareLoop(walletPath); }));
    // Adding doubles leaves a small rounding error, so half a cent is allowed here, while the sums
    // in Castka have to match exactly.
    if (std::fabs(bareSum - double(walletCents) / 100) > 0.005)
        die(QStringLiteral("bare loop: sum %1, expected %2").arg(bareSum, 0, 'f', 2).arg(expected.text()));

    // Year filter + sum, each run a different year.
    {
        Dataset p1(QStringLiteral("scan"), Penezenka::kSoubor);
        p1.setFolder(folder);
        openOrFail(p1);
        // Moves on by one after each run, so no run repeats the filter before it; seven runs cover
        // 1990 to 1996. The rows are counted over all runs, because with many runs the later years
        // lie beyond the data and rightly give none.
        int year = 1990;
        int seen = 0;
        report(QStringLiteral("year filter on DATUM + sum"), timeRuns(runs, [&] {
                   p1.setFilter(Filter::between("DATUM", QDate(year, 1, 1), QDate(year, 12, 31)));
                   walkSum(p1);
                   seen += p1.recordCount();
                   ++year;
               }));
        if (seen == 0)
            die(QStringLiteral("the year filter let nothing through"));
    }

    // Czech order of the descriptions: the whole view is sorted again.
    {
        Dataset p1(QStringLiteral("scan"), Penezenka::kSoubor);
        p1.setFolder(folder);
        openOrFail(p1);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            // As with DATUM above, the order is cleared before the clock starts, so each run has
            // to go from no order to POPIS.
            p1.setOrder(QString());
            p1.first();
            QElapsedTimer t;
            t.start();
            p1.setOrder(QStringLiteral("POPIS"));
            p1.first();
            times.push_back(msSince(t));
        }
        report(QStringLiteral("order by POPIS (Czech collation) + first"), times);
        // The order must follow Czech rules: "ch" after "h", "č" after "c".
        int lastH = -1, firstCh = -1, lastC = -1, firstCz = -1;
        p1.first();
        // One walk finds where the groups end and begin. Plain byte order would put "Chata" before
        // "Hodinky", because C comes before H. An order that ignores accents would put "Časopisy"
        // before "cukrárna", because a comes before u. Each pair rules out one of these.
        for (int i = 0, n = p1.recordCount(); i < n; ++i, p1.next()) {
            const QString popis = p1.text("POPIS");
            if (popis.startsWith(QStringLiteral("Hodinky")))
                lastH = i;
            if (popis.startsWith(QStringLiteral("Chata")) && firstCh < 0)
                firstCh = i;
            if (popis.startsWith(QStringLiteral("cukrárna")))
                lastC = i;
            if (popis.startsWith(QStringLiteral("Časopisy")) && firstCz < 0)
                firstCz = i;
        }
        // firstCh and firstCz stay -1 when no such record turns up, and the test then fails, so
        // the wallet must be large enough to hold both texts.
        if (!(lastH < firstCh && lastC < firstCz))
            die(QStringLiteral("the order by POPIS is not Czech"));
    }

    // Append + post of one record on the grid (order DATUM, so the new record is placed).
    {
        std::vector<double> times;
        std::mt19937 rng(7);
        const int before = grid.recordCount();
        for (int i = 0; i < kAppends; ++i) {
            QElapsedTimer t;
            t.start();
            DataError e;
            // The steps stop at the first one that fails, and e then holds its message. The dates
            // are random, so new records land at different places in the order and not just at the
            // end.
            bool ok = grid.append(&e) && grid.setValue("DATUM", kFirstDay.addDays(rng() % kDays), &e) &&
                      grid.setValue("POPIS", QStringLiteral("Nákup – přídavek %1").arg(i), &e) &&
                      grid.setCastka("CASTKA", cents(-12345), &e) &&
                      grid.setValue("OSOBA", kOsoby[i % kOsoby.size()], &e) &&
                      grid.setValue("POZNAMKA", kPoznamky[1], &e) && grid.post(&e);
            if (!ok)
                die(e.message);
            times.push_back(msSince(t));
        }
        if (grid.recordCount() != before + kAppends)
            die(QStringLiteral("appended records are not all visible"));
        // The first time is printed apart because it can contain work done once after opening,
        // which the median over 200 records would hide.
        out() << "append + post: first after opening " << QString::number(times.front(), 'f', 3) << " ms, slowest "
              << QString::number(*std::max_element(times.begin(), times.end()), 'f', 3) << " ms" << Qt::endl;
        // Each post reaches the disk (fdatasync) before it returns.
        report(QStringLiteral("append + post of one record (grid in DATUM order)"), times, 5);
    }
    // The wallet is not changed after this point. The memory child and GDAL read the file with the
    // 200 added records in it.
    grid.close();

    // The odometer chain: walk a logbook in date order and recompute KM from TACHOMETR.
    {
        Dataset a1(QStringLiteral("A1"), kPlate + QStringLiteral(".dbf"));
        a1.setFolder(folder);
        a1.setOrder(QStringLiteral("DATUM"));
        openOrFail(a1);
        int run = 0;
        report(QStringLiteral("logbook: edit/setValue/post KM+TACHOMETR x10000"), timeRuns(runs, [&] {
                   Castka previous;
                   a1.first();
                   DataError e;
                   // Each run moves the odometer by a cent so every post changes the record.
                   const Castka shift = (run++ % 2) ? cents(1) : cents(-1);
                   // The whole chain is one change: it reaches the disk once, at its end.
                   a1.table()->beginBatch();
                   // The walk is in DATUM order while records are being edited. That works because
                   // DATUM is not among the changed fields, so a post does not move the record to
                   // another place.
                   for (int i = 0, n = a1.recordCount(); i < n; ++i, a1.next()) {
                       const Castka odometer = *a1.castka("TACHOMETR").plus(shift);
                       // The first trip has no odometer value before it and keeps its KM. For the
                       // others both values carry the same shift: 12,100.00 and 12,150.00 become
                       // 12,099.99 and 12,149.99, and KM stays 50.00.
                       const Castka km = i == 0 ? a1.castka("KM") : *odometer.minus(previous);
                       if (!a1.edit(&e) || !a1.setCastka("TACHOMETR", odometer, &e) || !a1.setCastka("KM", km, &e) ||
                           !a1.post(&e))
                           die(e.message);
                       // Holds the value just written and not the one read, so the next difference
                       // is taken between two shifted numbers.
                       previous = odometer;
                   }
                   if (!a1.table()->endBatch(&e))
                       die(e.message);
               }));
        if (a1.recordCount() != kLogbookRecords)
            die(QStringLiteral("the logbook lost records"));
    }

    // Peak memory of open + sort in a fresh process.
    {
        QProcess child;
        // Errors of the child go straight to this program's stderr; stdout is kept back, since the
        // three numbers are read from it.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-open-sort"), folder});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            die(QStringLiteral("the memory child failed"));
        const QStringList v = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
        if (v.size() != 3)
            die(QStringLiteral("the memory child said nothing useful"));
        const double base = v[0].toDouble() / 1024, peak = v[1].toDouble() / 1024;
        out() << QStringLiteral("open + order DATUM + last, first in a fresh process: %1 ms")
                     .arg(v[2].toDouble(), 0, 'f', 1)
              << Qt::endl;
        const double fileMb = double(QFileInfo(walletPath).size()) / (1024 * 1024);
        // The peak covers the whole process including its start, so for a small --records value
        // the fixed part weighs more than the table. The file size used here includes the appended
        // records.
        const bool ok = peak < 2 * fileMb;
        g_missed = g_missed || !ok;
        out() << QStringLiteral("peak RSS of open + order DATUM + last: %1 MiB (process start %2 MiB), file %3 MiB, "
                                "ratio %4  target < 2x: %5")
                     .arg(peak, 0, 'f', 1)
                     .arg(base, 0, 'f', 1)
                     .arg(fileMb, 0, 'f', 1)
                     .arg(peak / fileMb, 0, 'f', 2)
                     .arg(ok ? QStringLiteral("met") : QStringLiteral("MISSED"))
              << Qt::endl;
    }

    // GDAL on the same file.
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    // GDAL is optional: without both tools the comparison is left out and the exit status depends
    // on the targets alone.
    if (ogrinfo.isEmpty() || ogr2ogr.isEmpty()) {
        out() << "GDAL (ogrinfo, ogr2ogr) not found: no comparison" << Qt::endl;
    } else {
        const int toolRuns = qMin(runs, 3);
        // The table name in GDAL's SQL is the file name without its extension. It stands in double
        // quotes in the queries.
        const QString layer = QFileInfo(walletPath).completeBaseName();
        std::vector<double> sumTimes, sortTimes;
        QString gdalSum;
        for (int i = 0; i < toolRuns; ++i) {
            const External r =
                runTool(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-q"), QStringLiteral("-sql"),
                                  QStringLiteral("SELECT SUM(CASTKA) FROM \"%1\"").arg(layer), walletPath});
            sumTimes.push_back(r.ms);
            // Takes the number after the equals sign in the printed result. If the output has
            // another form this stays empty, and the check below ends the run.
            gdalSum = QRegularExpression(QStringLiteral("= *(-?[0-9.eE+]+)")).match(r.output).captured(1);
        }
        const QString csv = QDir(folder).filePath(QStringLiteral("ogr-sorted.csv"));
        for (int i = 0; i < toolRuns; ++i) {
            // The file from the run before is removed outside the timed part, so ogr2ogr creates
            // its output anew each time.
            QFile::remove(csv);
            sortTimes.push_back(
                runTool(ogr2ogr, {QStringLiteral("-f"), QStringLiteral("CSV"), csv, walletPath, QStringLiteral("-sql"),
                                  QStringLiteral("SELECT * FROM \"%1\" ORDER BY DATUM").arg(layer)})
                    .ms);
        }
        QFile::remove(csv);
        const double gSum = median(sumTimes), gSort = median(sortTimes);
        // The appends above are in the file now; GDAL reads doubles, so compare as such.
        const double inFile = double(expected.minus(cents(12345 * kAppends))->desetitisiciny()) / Castka::kJednotka;
        out() << QStringLiteral("GDAL ogrinfo SUM(CASTKA): %1 ms (sum %2; our sum at that point %3)")
                     .arg(gSum, 0, 'f', 1)
                     .arg(gdalSum)
                     .arg(inFile, 0, 'f', 2)
              << Qt::endl;
        out() << QStringLiteral("GDAL ogr2ogr ORDER BY DATUM to CSV: %1 ms").arg(gSort, 0, 'f', 1) << Qt::endl;
        // A value above 1 means that GDAL took longer. Its times include starting a process, and
        // for the sort also writing the CSV, while ours are measured inside this process.
        out() << QStringLiteral("ratio GDAL/ours: balance %1x, open + order %2x")
                     .arg(gSum / oursBalance, 0, 'f', 1)
                     .arg(gSort / oursOpen, 0, 'f', 1)
              << Qt::endl;
        if (gdalSum.isEmpty() || std::fabs(gdalSum.toDouble() - inFile) > 0.01)
            die(QStringLiteral("GDAL's sum %1 differs from ours %2").arg(gdalSum).arg(inFile, 0, 'f', 2));
    }

    out() << (g_missed ? "some targets MISSED" : "all targets met") << Qt::endl;
    // Reached only when the results were right, so 2 means too slow and not wrong.
    return g_missed ? 2 : 0;
}
