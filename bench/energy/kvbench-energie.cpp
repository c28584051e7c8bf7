// Speed of the Energie rules on 10,000 readings of 3 kinds: posting one
// reading with its price spread over the kind, and each statistic.
// Prints the median of several runs in milliseconds.
#include "Napoveda.h"
#include "Dataset.h"
#include "EnergieLogika.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "TDataModule1.h"
#include "EnergieData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Times posting a reading and computing statistics against a table made in a temporary folder.
// main sets up an installation there, fills the table in one batch, then passes each step as a
// function to zmer, which runs it repeatedly and returns the median. The steps share the same
// table and run in a fixed order: the second posting series needs the price left by the first, and
// the dates of the period statistic take in the rows that both series added.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// The run number goes to krok so that a step can use different data each time. The first step that
// returns false stops the series, and -1 stands in for the median.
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
                           "usage: kvbench-energie\n"
                           "Speed of the energy rules on 10,000 readings of 3 kinds: posting one reading\n"
                           "with its price spread over the kind, and each statistic. Prints medians in\n"
                           "milliseconds.\n"))
        return 0;
    QCoreApplication app(argc, argv);
    QTemporaryDir slozka;
    Nastaveni::useFile(slozka.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    if (!Katalog::zalozInstalaci(slozka.path(), &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return 1;
    }
    TDataModule1 data(Katalog::slozkaDat(slozka.path()));
    Dataset& ee = data.pridej(QStringLiteral("E"), Energie::kSoubor);
    Dataset& e1 = data.pridej(QStringLiteral("E1"), Energie::kSoubor);
    ee.setFolder(data.dataFolder());
    e1.setFolder(data.dataFolder());
    if (!ee.open(&e))
        return 1;

    const QStringList druhy{QStringLiteral("Elektřina"), QStringLiteral("Plyn"), QStringLiteral("Voda")};
    constexpr int kOdectu = 10000;
    const QDate pocatek(2000, 1, 1);
    ee.table()->beginBatch(); // one sync to disk for the whole made table
    for (int i = 0; i < kOdectu; ++i) {
        // Readings come in threes, one of each kind on the same day, two days after the three
        // before: i = 3, 4, 5 all fall on 3 January 2000, and i = 9999 on 2 April 2018.
        const int druh = i % 3;
        ee.append();
        ee.setDate("DATUM", pocatek.addDays(i / 3 * 2));
        ee.setText("ENERGIE", druhy[druh]);
        ee.setCastka("SPOTREBA", Castka::zDesetitisicin(qint64(i / 3) * 10 * Castka::kJednotka));
        ee.setCastka("CENA", Castka::zDesetitisicin(45678));
        ee.setCastka("PEVNA", Castka::zDesetitisicin(50 * Castka::kJednotka));
        ee.setCastka("ZALOHA", Castka::zDesetitisicin(1200 * Castka::kJednotka));
        if (!ee.post(&e)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message));
            return 1;
        }
    }
    if (!ee.table()->endBatch(&e))
        return 1;
    std::printf("%d readings of %d kinds, median of 9 runs\n", ee.recordCount(), int(druhy.size()));

    // Checks first, then appends, then saves, stopping at the first failure. The date lies after
    // the made readings, and 100000 is above their highest consumption of 33330.
    auto pridej = [&](int i, const QString& cena) {
        const Energie::Odecet o{QStringLiteral("1.1.2030"),  druhy[1],
                                QString::number(100000 + i), cena,
                                QStringLiteral("50"),        QStringLiteral("1200")};
        DataError chyba;
        return Energie::overOdecet(o).isEmpty() && ee.append(&chyba) && Energie::ulozOdecet(ee, e1, o, &chyba);
    };
    // The price runs from 5,1 to 5,9, so it differs from the last one in every run; the final 5,9
    // is what the next series must find.
    std::printf("post + spread, new price (every reading of the kind rewritten): %.2f ms\n",
                zmer(9, [&](int i) { return pridej(i, QStringLiteral("5,%1").arg(i + 1)); }));
    // Needs the series before it, which left the price at 5,9. Its numbers start at 100100, above
    // the 100008 reached there.
    std::printf("post + spread, same price:                                      %.2f ms\n",
                zmer(9, [&](int i) { return pridej(100 + i, QStringLiteral("5,9")); }));
    std::printf("monthly statistic:                                              %.2f ms\n",
                zmer(9, [&](int) { return Energie::mesicni(data, druhy[1], 6, 2010, &e).has_value(); }));
    std::printf("yearly statistic:                                               %.2f ms\n",
                zmer(9, [&](int) { return Energie::rocni(data, druhy[1], 2010, &e).has_value(); }));
    std::printf("period statistic (all readings of the kind):                    %.2f ms\n", zmer(9, [&](int) {
                    return Energie::obdobi(data, druhy[1], QDate(2000, 1, 1), QDate(2030, 12, 31), &e).has_value();
                }));
    return 0;
}
