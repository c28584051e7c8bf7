// Speed of the Záruky rules on 10,000 warranties: the home page's reminder,
// which runs on every refresh of the home counts, the value lists the
// dialogs fill when they open, posting one warranty and the filter.
// Prints the median of several runs in milliseconds.
#include "Napoveda.h"
#include "Dataset.h"
#include "Katalog.h"
#include "ZarukyLogika.h"
#include "ZarukyData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// A step that returns false ends the measurement at once with -1, which is printed in place of the
// median. The program then goes on to the next measurement.
double zmer(int kolik, const std::function<bool(int)>& krok)
{
    QList<double> casy;
    for (int i = 0; i < kolik; ++i) {
        QElapsedTimer t;
        t.start();
        if (!krok(i)) {
            std::fprintf(stderr, "run %d failed\n", i);
            return -1;
        }
        casy << t.nsecsElapsed() / 1e6;
    }
    return median(casy);
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-zaruky\n"
                           "Speed of the warranty rules on 10,000 warranties: the home page's reminder,\n"
                           "the value lists of the dialogs, posting one warranty and the filter. Prints\n"
                           "medians in milliseconds.\n"))
        return 0;
    QCoreApplication app(argc, argv);
    QTemporaryDir slozka;
    DataError e;
    if (!Katalog::zalozInstalaci(slozka.path(), &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return 1;
    }
    const QString data = Katalog::slozkaDat(slozka.path());
    // Two datasets over one file: z adds and filters the warranties, while z1 is used only for the
    // value lists.
    Dataset z(QStringLiteral("Z"), Zaruky::kSoubor);
    Dataset z1(QStringLiteral("Z1"), Zaruky::kSoubor);
    z.setFolder(data);
    z1.setFolder(data);
    if (!z.open(&e))
        return 1;

    constexpr int kZaruk = 10000;
    const QDate pocatek(2000, 1, 1);
    z.table()->beginBatch(); // one sync to disk for the whole made table
    // One warranty starts on each day and ends 730 days later, so exactly one ends on each day of
    // the covered range. The first runs from 1.1.2000 to 31.12.2001.
    for (int i = 0; i < kZaruk; ++i) {
        Zaruky::Zaznam zaznam;
        zaznam.datum = pocatek.addDays(i).toString(QStringLiteral("d.M.yyyy"));
        zaznam.zaruka = pocatek.addDays(i + 730).toString(QStringLiteral("d.M.yyyy"));
        // The remainder gives 500 different names, each used 20 times; the check of the
        // description list depends on this number.
        zaznam.nazev = QStringLiteral("Spotřebič %1").arg(i % 500);
        zaznam.cena = QStringLiteral("%1,%2").arg(1000 + i % 3000).arg(i % 100);
        zaznam.ulozeni = QStringLiteral("Šanon %1").arg(i % 20);
        zaznam.opravaPopis[0] = QStringLiteral("výměna dílu");
        zaznam.opravaCena[0] = QStringLiteral("250");
        if (!z.append(&e) || !Zaruky::ulozZaznam(z, zaznam, &e)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message));
            return 1;
        }
    }
    if (!z.table()->endBatch(&e))
        return 1;
    std::printf("%d warranties, median of 9 runs\n", z.recordCount());

    const QDate dnes(2020, 6, 15);
    // The window includes both its ends, 15 June and 15 July 2020, and one warranty ends each day,
    // so 31 is expected (i from 6741 to 6771). A failed count becomes 0 and fails the run.
    std::printf("home reminder (warranties ending within 30 days): %.2f ms\n",
                zmer(9, [&](int) { return Zaruky::pocetKoncicich(data, dnes, &e).value_or(0) == 31; }));
    // Has to run before the posting below, which adds new names and would make the list longer
    // than 500.
    std::printf("description list of the add dialog:               %.2f ms\n",
                zmer(9, [&](int) { return Zaruky::ruzneHodnoty(z1, "NAZEV", &e).size() == 500; }));
    std::printf("price list of the filter dialog:                  %.2f ms\n",
                zmer(9, [&](int) { return !Zaruky::ruzneHodnoty(z1, "CENA", &e).isEmpty(); }));
    // The batch is over, so each run bears the full cost of storing its own record. The nine
    // records stay in the table for the filter measurement.
    std::printf("post one warranty:                                %.2f ms\n", zmer(9, [&](int i) {
                    Zaruky::Zaznam zaznam;
                    zaznam.datum = QStringLiteral("1.1.2030");
                    zaznam.zaruka = QStringLiteral("1.1.2032");
                    zaznam.nazev = QStringLiteral("Nový %1").arg(i);
                    return z.append(&e) && Zaruky::ulozZaznam(z, zaznam, &e);
                }));
    Zaruky::Kriteria k;
    k.podleCeny = true;
    k.op = Zaruky::Kriteria::Operator::Vetsi;
    k.cena = QStringLiteral("3500,5");
    k.podleTextu = true;
    k.text = QStringLiteral("Spotřebič 7");
    // The filter is built once, outside the timed step, so the time covers applying it, counting
    // and clearing.
    const Filter filtr = Zaruky::sestavVyber(k)->filtr;
    std::printf("filter by price and description:                  %.2f ms\n", zmer(9, [&](int) {
                    // Any count passes; the call makes counting the matches part of the time.
                    // Clearing the filter lets the next run start from the whole table.
                    const bool ok = z.setFilter(filtr, &e) && z.recordCount() >= 0;
                    z.clearFilter();
                    return ok;
                }));
    return 0;
}
