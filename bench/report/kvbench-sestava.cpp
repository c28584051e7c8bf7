// kvbench-sestava: the wallet report of one year (about 5,000 entries) from a
// wallet of 100,000 entries over twenty years (about 32 MB): reading through
// the report's own cursor, laying the pages out, writing the PDF.
// With --whole, the report of the whole wallet (about 1,900 pages) shown in
// the preview window instead: reading, layout, the window with its first page
// painted, a jump to the last page, paging through, and peak memory.
//   kvbench-sestava [--keep DIR] [--runs N] [--year Y] [--whole]
// Targets: one year read, laid out and written as PDF under 1.5 s; the whole
// wallet's first page in the preview under 0.5 s (medians).
// Exit status: 0 target met, 2 target missed, 1 the run itself failed.

#include "Cp1250.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Malir.h"
#include "Metriky.h"
#include "Nahled.h"
#include "PenezenkaSestava.h"
#include "PenezenkaData.h"

#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QApplication>
#include <QScrollBar>
#include <QWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Fills a wallet table with reproducible random entries and times the report made from it in one
// of two ways. main reads the arguments, makes the table and either hands over to celaPenezenka or
// measures the one-year report itself. Both loops start one clock per run and read it after each
// stage, so a stage's time is the difference of two readings and the last reading is the total.
// The medians over the runs are printed, and the one compared with a target decides the exit
// status.
constexpr int kZaznamu = 100000;
const QDate kPrvniDen(1990, 1, 1);
// 7300 days without leap days, so offsets 0 to 7299 reach from 1 January 1990 to 26 December 2009.
constexpr int kDnu = 20 * 365; // about 5,000 entries a year
constexpr double kCilMs = 1500;
constexpr double kCilNahleduMs = 500;

const char* const kPouziti = "usage: kvbench-sestava [--keep DIR] [--runs N] [--year Y] [--whole]\n"
                             "  --keep DIR  make the wallet (and the PDF) in DIR and leave them there\n"
                             "  --runs N    runs to take the median of (5)\n"
                             "  --year Y    the year of the one-year report (2004)\n"
                             "  --whole     the whole wallet in the preview window instead of one year as PDF\n";

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Status 1 keeps a failed run apart from a missed target, which gives 2. As it never returns,
// callers can use a checked result right after the call.
[[noreturn]] void konec(const QString& proc)
{
    QTextStream(stderr) << "kvbench-sestava: " << proc << Qt::endl;
    std::exit(1);
}

// Sorts its own copy. An even count gives the mean of the middle two: 4, 1, 3, 2 gives 2.5. The
// list must not be empty, which holds because behu is at least 1.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Linux gives ru_maxrss in KiB. It is the highest value since the process began, so making the
// wallet counts too.
double spickaMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

// The second number in statm is the count of resident pages, taken here as 4096 bytes each: 25600
// pages give 100 MiB. Returns 0 when the file cannot be read.
double rezidentniMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> casti = f.readAll().split(' ');
    return casti.size() > 1 ? double(casti[1].toLongLong()) * 4096 / (1024 * 1024) : 0;
}

// The whole wallet in the preview: what the user waits for after "Náhled".
int celaPenezenka(const QString& slozka, int behu)
{
    Kriterium::Obdobi vse; // nothing chosen: every entry
    std::vector<double> cteni, rozvrh, okno, prvni, posledni;
    int stran = 0, radku = 0;
    double listovani = 0, predListovanim = 0, poListovani = 0;
    Sestava::Metriky metriky;
    for (int b = 0; b < behu; ++b) {
        QElapsedTimer c;
        c.start();
        DataError e;
        const auto dny = Penezenka::nactiSestavu(slozka, vse, &e);
        if (!dny)
            konec(e.message);
        const double t1 = ms(c);
        const Sestava::Dokument d = Penezenka::rozvrhniSestavu(*dny, QDate(2004, 12, 14), metriky);
        const double t2 = ms(c);
        // Local to the loop, so each run builds its own window and destroys it at the end.
        Sestava::NahledSestavy nahled(d);
        nahled.resize(1000, 900);
        nahled.show();
        // The window paints once the system shows it.
        QElapsedTimer cekani;
        cekani.start();
        // Waits for the system to expose the window, at most 5 seconds, and the wait counts as
        // part of the window's time. After that the run goes on, and the check for page 0 below
        // decides.
        while (!(nahled.windowHandle() && nahled.windowHandle()->isExposed()) && cekani.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Sestava::StrankyNahledu* s = nahled.stranky();
        // repaint paints before it returns, while update would only queue the work and leave it
        // out of the time.
        s->viewport()->repaint();
        const double t3 = ms(c);
        if (!s->naposledyVykreslene().contains(0))
            konec(QStringLiteral("the first page was not painted"));
        QElapsedTimer k;
        k.start();
        s->jdiNa(s->pocetStran() - 1);
        s->viewport()->repaint();
        posledni.push_back(ms(k));
        cteni.push_back(t1);
        rozvrh.push_back(t2 - t1);
        okno.push_back(t3 - t2);
        // Counted from the start of the reading, so it holds all three stages; this is the figure
        // held against the target.
        prvni.push_back(t3);
        stran = s->pocetStran();
        radku = 0;
        for (const Penezenka::DenSestavy& den : *dny)
            radku += int(den.radky.size());
        // Only in the first run, and after t3 was taken, so paging through does not enter that
        // run's figures.
        if (b == 0) {
            // Every page brought into view and painted once: memory must not grow with them.
            predListovanim = rezidentniMiB();
            k.restart();
            for (int i = 0; i < stran; ++i) {
                s->jdiNa(i);
                s->viewport()->repaint();
            }
            listovani = ms(k) / std::max(1, stran);
            poListovani = rezidentniMiB();
        }
    }
    out() << QStringLiteral("whole wallet: %1 entries, %2 pages\n").arg(radku).arg(stran);
    out() << QStringLiteral("median of %1 runs: read %2 ms, layout %3 ms, window and first page %4 ms, "
                            "first page in %5 ms (target < %6 ms); jump to the last page %7 ms\n")
                 .arg(behu)
                 .arg(median(cteni), 0, 'f', 1)
                 .arg(median(rozvrh), 0, 'f', 1)
                 .arg(median(okno), 0, 'f', 1)
                 .arg(median(prvni), 0, 'f', 1)
                 .arg(kCilNahleduMs, 0, 'f', 0)
                 .arg(median(posledni), 0, 'f', 1);
    out() << QStringLiteral("paging through every page: %1 ms a page; resident %2 MiB before, %3 MiB after; "
                            "peak %4 MiB\n")
                 .arg(listovani, 0, 'f', 2)
                 .arg(predListovanim, 0, 'f', 1)
                 .arg(poListovani, 0, 'f', 1)
                 .arg(spickaMiB(), 0, 'f', 1);
    out().flush();
    return median(prvni) < kCilNahleduMs ? 0 : 2;
}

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
    QStringLiteral("Řezník - maso"),
    QStringLiteral("Šaty a boty"),
};
const QStringList kOsoby = {QStringLiteral("Jana Nováková"), QStringLiteral("Petr Novák"),
                            QStringLiteral("Žofie Nováková"), QStringLiteral("Čeněk Novák")};
const QStringList kPoznamky = {
    QStringLiteral("Placeno v hotovosti, účtenka uložena v šuplíku v kuchyni."),
    QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
    QString(),
    QStringLiteral("Vráceno po reklamaci; viz záruční list č. 2004/117."),
};

// Writes the value at the field's offset and leaves the rest of the field as blankRecord made it.
// The field must exist and the value must fit it, since neither is checked here. Cp1250 uses one
// byte per letter, so the text's length is also its byte count.
void text(const DbfTable& t, QByteArray& rec, const char* pole, const QString& hodnota)
{
    const DbfField& f = t.fields()[t.fieldIndex(pole)];
    Cp1250::encodeInto(hodnota, rec.data() + f.offset, hodnota.size());
}

// The wallet written through the table's own append, dates in random order.
void vytvorPenezenku(const QString& cesta)
{
    DataError e;
    if (!DbfTable::create(cesta, Penezenka::pole(), &e))
        konec(e.message);
    auto t = DbfTable::openFile(cesta, &e);
    if (!t)
        konec(e.message);
    const DbfField& datum = t->fields()[t->fieldIndex("DATUM")];
    const DbfField& castka = t->fields()[t->fieldIndex("CASTKA")];
    // The fixed seed makes the same wallet each time the program runs, so figures from different
    // runs can be compared.
    std::mt19937 rng(2004);
    t->beginBatch(); // one sync to disk for the whole made table
    for (int i = 0; i < kZaznamu; ++i) {
        QByteArray rec = t->blankRecord();
        // One entry in ten, on average, is drawn from 0 to 2999999; the others run from 0 down to
        // -499999. The cast comes before the minus because the generator's numbers are unsigned.
        const qint64 halere = rng() % 10 == 0 ? qint64(rng() % 3000000) : -qint64(rng() % 500000);
        // Both functions write straight into the record at the field's offset, and a false result
        // means that the value does not fit. The amount is multiplied by 100 first: -12345 becomes
        // -1234500.
        if (!DbfTable::formatDate(kPrvniDen.addDays(rng() % kDnu), datum, rec.data() + datum.offset) ||
            !DbfTable::formatCastka(Castka::zDesetitisicin(halere * 100), castka, rec.data() + castka.offset))
            konec(QStringLiteral("a value does not fit its field"));
        text(*t, rec, "POPIS", kPopisy[rng() % kPopisy.size()] + QStringLiteral(" %1").arg(rng() % 1000));
        text(*t, rec, "OSOBA", kOsoby[rng() % kOsoby.size()]);
        text(*t, rec, "POZNAMKA", kPoznamky[rng() % kPoznamky.size()]);
        if (t->append(rec, &e) < 0)
            konec(e.message);
    }
    // The batch has to be closed before the report reads the table, and this can fail as well.
    if (!t->endBatch(&e))
        konec(e.message);
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; the preview window is shown offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Help is answered before QApplication exists, so it needs no working platform plugin.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            std::fputs(kPouziti, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QString ponechat;
    int behu = 5;
    int rok = 2004;
    bool cela = false;
    const QStringList arg = app.arguments();
    for (int i = 1; i < arg.size(); ++i) {
        // An option that lacks its value matches no branch and ends with the usage text. A run
        // count that is not a number reads as 0 and is raised to 1.
        if (arg[i] == QLatin1String("--whole"))
            cela = true;
        else if (arg[i] == QLatin1String("--keep") && i + 1 < arg.size())
            ponechat = arg[++i];
        else if (arg[i] == QLatin1String("--runs") && i + 1 < arg.size())
            behu = std::max(1, arg[++i].toInt());
        else if (arg[i] == QLatin1String("--year") && i + 1 < arg.size())
            rok = arg[++i].toInt();
        else
            konec(QString::fromLatin1(kPouziti).trimmed());
    }

    // Made in any case but used only without --keep; it deletes its folder when main returns.
    QTemporaryDir tmp;
    const QString slozka = ponechat.isEmpty() ? tmp.path() : ponechat;
    QDir().mkpath(slozka);
    const QString tabulka = slozka + QStringLiteral("/") + Penezenka::kSoubor;
    // A kept folder may hold the table of an earlier run; the wallet is made anew each time.
    QFile::remove(tabulka);
    QElapsedTimer t;
    t.start();
    vytvorPenezenku(tabulka);
    out() << QStringLiteral("wallet: %1 entries, %2 MB, made in %3 ms\n")
                 .arg(kZaznamu)
                 .arg(double(QFileInfo(tabulka).size()) / 1e6, 0, 'f', 1)
                 .arg(ms(t), 0, 'f', 0);
    if (cela)
        return celaPenezenka(slozka, behu);

    Kriterium::Obdobi obdobi;
    obdobi.vybrano = true;
    obdobi.volba = Kriterium::Obdobi::Volba::Rok;
    obdobi.rok = QString::number(rok);
    const QString pdf = slozka + QStringLiteral("/penezenka-%1.pdf").arg(rok);

    std::vector<double> cteni, rozvrh, zapis, celkem;
    int radku = 0, dnu = 0, stran = 0;
    Sestava::Metriky metriky; // made once, as the report window keeps it
    for (int b = 0; b < behu; ++b) {
        QElapsedTimer c;
        c.start();
        DataError e;
        const auto dny = Penezenka::nactiSestavu(slozka, obdobi, &e);
        if (!dny)
            konec(e.message);
        const double t1 = ms(c);
        // A fixed date instead of today's gives the same pages on any day.
        const Sestava::Dokument d = Penezenka::rozvrhniSestavu(*dny, QDate(2004, 12, 14), metriky);
        const double t2 = ms(c);
        QString chyba;
        if (!Sestava::zapisPdf(d, pdf, &chyba))
            konec(chyba);
        const double t3 = ms(c);
        cteni.push_back(t1);
        rozvrh.push_back(t2 - t1);
        zapis.push_back(t3 - t2);
        // The whole run from the start of the reading. Its median need not equal the sum of the
        // other three medians.
        celkem.push_back(t3);
        dnu = int(dny->size());
        radku = 0;
        for (const Penezenka::DenSestavy& den : *dny)
            radku += int(den.radky.size());
        stran = int(d.stranky.size());
    }
    out() << QStringLiteral("report of %1: %2 entries on %3 days, %4 pages, PDF %5 kB\n")
                 .arg(rok)
                 .arg(radku)
                 .arg(dnu)
                 .arg(stran)
                 .arg(QFileInfo(pdf).size() / 1024);
    out() << QStringLiteral("median of %1 runs: read %2 ms, layout %3 ms, PDF %4 ms, total %5 ms (target < %6 ms)\n")
                 .arg(behu)
                 .arg(median(cteni), 0, 'f', 1)
                 .arg(median(rozvrh), 0, 'f', 1)
                 .arg(median(zapis), 0, 'f', 1)
                 .arg(median(celkem), 0, 'f', 1)
                 .arg(kCilMs, 0, 'f', 0);
    out().flush();
    return median(celkem) < kCilMs ? 0 : 2;
}
