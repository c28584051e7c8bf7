// Speed and memory of the wallet on 100,000 entries (about 32 MB): entering
// the page (open, order, last entry, balance), opening the filter dialog
// with its three value lists, adding one entry with an account and a car
// mirror, and the peak memory of a process with that wallet open on its
// page. Runs on the offscreen platform; prints medians in milliseconds.
//
//   kvbench-penezenka [--runs N]
#include "Napoveda.h"
#include "UcetBenchmarku.h"
#include "DomovskeTabulky.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "PenezenkaLogika.h"
#include "PenezenkaModul.h"
#include "PenezenkaPanel.h"
#include "TDataModule1.h"
#include "TPenezenkaKDialog.h"
#include "PenezenkaData.h"
#include "Cile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Sets the record loop, the size reserved for the output and the count written into the header, so
// the three agree when it is changed.
constexpr int kZaznamu = 100000;
// The slash cannot be part of a file name, so the table of this account is 1230800.dbf. The car's
// plate is used unchanged, space included, as the name of its table.
const QString kUcet = QStringLiteral("123/0800");
const QString kAuto = QStringLiteral("1A2 3456");

[[noreturn]] void konec(const QString& proc)
{
    std::fprintf(stderr, "%s\n", qPrintable(proc));
    std::exit(1);
}

// Takes its own copy, so sorting leaves the caller's list alone. An even count gives the upper of
// the two middle values: for 4 times it is index 2. An empty list gives 0.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Each run gets its own clock around the step alone, and the step receives the run number so that
// it can vary its data. A step has no way to report failure here; it ends the process through
// konec.
double zmer(int kolik, const std::function<void(int)>& krok)
{
    QList<double> casy;
    for (int i = 0; i < kolik; ++i) {
        QElapsedTimer t;
        t.start();
        krok(i);
        casy << t.nsecsElapsed() / 1e6;
    }
    return median(casy);
}

// Reads the kernel's high-water mark of resident memory, so it works only where /proc exists. A
// file that cannot be opened gives -1; a missing VmHWM line leaves the capture empty, which
// converts to 0.
qint64 vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression re(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return re.match(QString::fromLatin1(f.readAll())).captured(1).toLongLong();
}

// The wallet written straight as a file: dates over twenty years, 300
// descriptions, 8 persons, amounts of every size and sign in cents.
void zalozPenezenku(const QString& slozkaDat)
{
    // An empty table in memory serves as the template: it supplies the header bytes, the blank
    // record and the offset and width of each field.
    QByteArray prazdna = DbfTable::emptyTableBytes(Penezenka::pole());
    QBuffer b(&prazdna);
    b.open(QIODevice::ReadWrite);
    DataError e;
    auto t = DbfTable::open(&b, Penezenka::kSoubor, &e);
    if (!t)
        konec(e.message);
    auto pole = [&](const char* jmeno) { return t->fields()[t->fieldIndex(jmeno)]; };
    const DbfField datum = pole("DATUM"), castka = pole("CASTKA"), popis = pole("POPIS"), osoba = pole("OSOBA"),
                   poznamka = pole("POZNAMKA");
    const QStringList osoby{"Jana", "Petr", "Adam", "Eva", "Šárka", "Čeněk", "Marie", "Zdeněk"};
    // Only the header is kept, because the records must start right behind it. The one extra byte
    // reserved below is for the end mark.
    QByteArray out = prazdna.left(t->headerLength());
    out.reserve(out.size() + qsizetype(kZaznamu) * t->recordLength() + 1);
    // A fixed seed makes the same wallet every time, so results can be compared between runs. The
    // unsigned multiplication may overflow, as it then wraps in a defined way.
    quint32 nahoda = 12345;
    auto dalsi = [&nahoda]() { return nahoda = nahoda * 1103515245u + 12345u; };
    // Copies at most the width of the field, so a long text is cut and cannot run into the next
    // field. A shorter one leaves the rest of the blank record as it was.
    auto text = [](QByteArray& rec, const DbfField& f, const QString& s) {
        const QByteArray b = s.toLatin1(); // plain letters are enough for speed
        std::memcpy(rec.data() + f.offset, b.constData(), std::min<qsizetype>(b.size(), f.length));
    };
    for (int i = 0; i < kZaznamu; ++i) {
        QByteArray rec = t->blankRecord();
        // Adds 0 to 7299 days, so the dates run from 1 January 2000 to 26 December 2019.
        DbfTable::formatDate(QDate(2000, 1, 1).addDays(dalsi() % 7300), datum, rec.data() + datum.offset);
        // The cast comes before the subtraction, since an unsigned value would wrap instead of
        // going negative. The range is -1500000 to 499999 cents, that is -15000.00 to 4999.99,
        // with about three quarters of the entries negative.
        const qint64 centy = qint64(dalsi() % 2000000) - 1500000;
        DbfTable::formatCastka(Castka::zDesetitisicin(centy * 100), castka, rec.data() + castka.offset);
        text(rec, popis, QStringLiteral("Popis polozky %1").arg(dalsi() % 300));
        // Latin-1 has no č, ě or š, so the names are decomposed and their combining marks removed:
        // Šárka becomes Sarka.
        text(rec, osoba,
             osoby[dalsi() % 8].normalized(QString::NormalizationForm_D).remove(QRegularExpression("\\p{Mn}")));
        text(rec, poznamka, QStringLiteral("Podrobny popis cislo %1").arg(i));
        out += rec;
    }
    // 0x1A is the end-of-file mark of the DBF format and follows the last record.
    out += char(0x1A);
    const quint32 pocet = kZaznamu;
    // The template's header is for an empty table, so the real count goes into bytes 4 to 7,
    // lowest byte first: 100000 is 0x000186A0, stored as A0 86 01 00.
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((pocet >> (8 * i)) & 0xFF);
    QFile f(slozkaDat + QStringLiteral("/") + Penezenka::kSoubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        konec(QStringLiteral("cannot write the wallet"));
}

// Makes what the mirrors are written to: a row for the account, a row for the car, and an empty
// table for each. The checks after the timed additions rely on both tables starting empty.
void zalozCile(const QString& slozkaDat)
{
    DataError e;
    Dataset u(QStringLiteral("Ucty"), Cile::kUcty);
    u.setFolder(slozkaDat);
    Dataset a(QStringLiteral("Auta"), Cile::kAuta);
    a.setFolder(slozkaDat);
    // The chain stops at the first step that fails, so e still holds the message of that step.
    const bool ok =
        u.open(&e) && u.append(&e) && u.setText("CISLO", kUcet, &e) && u.post(&e) && a.open(&e) && a.append(&e) &&
        a.setText("SPZ", kAuto, &e) && a.post(&e) &&
        DbfTable::create(slozkaDat + QStringLiteral("/1230800.dbf"), Cile::poleUctu(), &e) &&
        DbfTable::create(slozkaDat + QStringLiteral("/") + kAuto + QStringLiteral(".dbf"), Cile::poleKnihyJizd(), &e);
    if (!ok)
        konec(e.message);
}


// The order of the members matters: domov is built from the folder that data returns, and hlavni
// must exist before the constructor body asks it for its window.
struct Program
{
    explicit Program(const QString& app) : data(Katalog::slozkaDat(app)), domov(data.dataFolder())
    {
        Moduly::nastav({&Penezenka::modul()});
        Moduly::deklarujDatasety(data);
        domov.deklaruj();
        Okna::nastavData(&data);
        Okna::nastavHlavni(&hlavni);
        stranka = new PenezenkaPanel(&data, hlavni.okno());
        stranka->resize(900, 600);
        stranka->show();
        filtr = new TPenezenkaKDialog(hlavni.okno());
        Okna::pridej(filtr);
    }
    void vstup()
    {
        // Both datasets are closed first, so every run opens the wallet anew; otherwise runs after
        // the first would find it already open.
        for (Dataset* d : {&data.sada(QStringLiteral("P")), &data.sada(QStringLiteral("P1"))})
            d->close();
        if (!stranka->vstup(domov))
            konec(QStringLiteral("entering the page failed"));
        // Handles the events that entering has queued, so their cost counts in the measured time.
        QCoreApplication::processEvents();
    }
    TDataModule1 data;
    DomovskeTabulky domov;
    UcetBenchmarku::TichyHlavni hlavni;
    PenezenkaPanel* stranka;
    TPenezenkaKDialog* filtr;
};

// A fresh process that opens the wallet on its page; prints its peak memory.
int potomek(const QString& app)
{
    Program p(app);
    p.vstup();
    // The number must stay the only thing on standard output, because the parent process converts
    // the whole output to one integer.
    std::printf("%lld\n", vmHwmKb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-penezenka [--runs N]\n"
                           "Speed and memory of the wallet on 100,000 entries on the offscreen platform:\n"
                           "entering the page, opening the filter dialog, adding one entry with its\n"
                           "mirrors, and the peak memory with the wallet open. Prints medians in\n"
                           "milliseconds (default 9 runs).\n"))
        return 0;
    // Must be set before QApplication is constructed, as that is when Qt picks its platform
    // plugin. The child process inherits it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const QStringList args = aplikace.arguments();
    // Branches off before a temporary folder is made: the child works on the installation its
    // parent has already filled.
    if (args.size() == 3 && args[1] == QLatin1String("--potomek"))
        return potomek(args[2]);
    int behu = 9;
    // Text that is not a number converts to 0 and is raised to 1, so at least one run takes place.
    if (args.size() == 3 && args[1] == QLatin1String("--runs"))
        behu = qMax(1, args[2].toInt());

    // Declared before p, so it is destroyed after it and the folder outlives the open tables. It
    // must also last until the child process has finished.
    QTemporaryDir app;
    Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    if (!Katalog::zalozInstalaci(app.path(), &e))
        konec(e.message);
    const QString slozkaDat = Katalog::slozkaDat(app.path());
    zalozPenezenku(slozkaDat);
    zalozCile(slozkaDat);
    std::printf("wallet: %d entries, %.1f MB; median of %d runs\n", kZaznamu,
                QFile(slozkaDat + QStringLiteral("/") + Penezenka::kSoubor).size() / 1e6, behu);

    Program p(app.path());
    Nastaveni::nastav(Penezenka::kRazeni, QStringLiteral("1"));
    const double vstup = zmer(behu, [&](int) { p.vstup(); });
    std::printf("entering the page (open, order by date, last, balance): %8.2f ms  (budget 100 ms)\n", vstup);
    std::printf("  balance %s Kč\n", qPrintable(p.stranka->hotovost()));

    // Hiding the dialog belongs to the step, so that the next run opens it from the hidden state
    // again.
    const double filtr = zmer(behu, [&](int) {
        p.filtr->otevri(p.stranka->mrizkaDataset(), p.stranka->prohledavaciDataset());
        p.filtr->hide();
    });
    std::printf("opening the filter dialog (three value lists):         %8.2f ms  (budget 150 ms)\n", filtr);
    const double seznamy = zmer(behu, [&](int) {
        if (!Penezenka::seznamyVyberu(*p.stranka->prohledavaciDataset()))
            konec(QStringLiteral("the value lists failed"));
    });
    std::printf("  of which reading the three lists:                     %8.2f ms\n", seznamy);

    Dataset& pp = p.data.sada(QStringLiteral("P"));
    Penezenka::Propojeni spoj{true, kUcet, true, kAuto, Zrcadla::Naklad::PohonneHmoty};
    const double pridani = zmer(behu, [&](int i) {
        // The amount changes with the run, from -100 in run 0 to -108 in run 8.
        const Penezenka::Zaznam z{QStringLiteral("1.2.2004"), QStringLiteral("-%1").arg(100 + i),
                                  QStringLiteral("Benzin"), QStringLiteral("Jana"), QString()};
        DataError chyba;
        if (!pp.append(&chyba))
            konec(chyba.message);
        const Spoje::Vysledek v =
            Spoje::proved(slozkaDat, {Spoje::Operace::Pridani, &pp,
                                      [&](Dataset& d, DataError* e) { return Penezenka::vyplnZaznam(d, z, e); },
                                      Penezenka::odkazy(spoj, Spoje::Operace::Pridani, {}, z)});
        if (v.stav != Spoje::Stav::Hotovo)
            konec(v.chyba.message);
    });
    std::printf("adding one entry with both mirrors:                     %8.2f ms  (budget 5 ms)\n", pridani);
    // Reopens the two mirror tables through new datasets and counts their records. With 9 runs
    // each must hold exactly 9, which shows that no timed addition skipped a mirror.
    for (const QString& soubor : QStringList{QStringLiteral("1230800.dbf"), kAuto + QStringLiteral(".dbf")}) {
        Dataset d(QStringLiteral("kontrola"), soubor);
        d.setFolder(slozkaDat);
        if (!d.open() || d.recordCount() != behu)
            konec(QStringLiteral("%1 does not hold one mirror per run").arg(soubor));
    }
    const double hotovost = zmer(behu, [&](int) { p.stranka->obnovHotovost(); });
    std::printf("  recomputing the balance after it (page origin):       %8.2f ms\n", hotovost);

    // This process has already built the wallet in memory and opened the dialog, and its
    // high-water mark would include that. A new process shows the peak of opening the page alone.
    QProcess potomek;
    potomek.start(aplikace.applicationFilePath(), {QStringLiteral("--potomek"), app.path()});
    if (!potomek.waitForFinished(120000) || potomek.exitCode() != 0)
        konec(QStringLiteral("the measuring process failed: ") +
              QString::fromLocal8Bit(potomek.readAllStandardError()));
    // VmHWM counts units of 1024 bytes, so dividing by 1024 gives MiB: 102400 becomes 100.0.
    const double mib = QString::fromLatin1(potomek.readAllStandardOutput()).trimmed().toLongLong() / 1024.0;
    std::printf("peak memory (VmHWM) with the wallet open on its page:   %8.1f MiB (budget 120 MiB)\n", mib);
    return 0;
}
