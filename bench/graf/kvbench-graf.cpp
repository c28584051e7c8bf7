// Speed of the year charts on a household of twenty years (about 100,000
// wallet entries): for the wallet, the first car and the meter readings,
// reading the whole table into the year's overview, and the chart window
// showing both charts drawn. Runs on the offscreen platform; prints medians
// in milliseconds. The charts should stand within 50 ms of the statistics.
//
//   kvbench-graf [--runs N] [--years N]
#include "AutaLogika.h"
#include "Domacnost.h"
#include "EnergieLogika.h"
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "Katalog.h"
#include "KreslicGrafu.h"
#include "Mereni.h"
#include "Nastaveni.h"
#include "PenezenkaLogika.h"
#include "TDataModule1.h"
#include "Cile.h"
#include "EnergieData.h"
#include "PenezenkaData.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The overview computed, then shown in the window and painted.
void zmerModul(const char* nazev, int behu, GrafOkno& okno,
               const std::function<std::optional<Graf::Prehled>(DataError*)>& zdroj)
{
    std::optional<Graf::Prehled> p;
    const double cteni = Mereni::zmer(behu, [&](int) {
        DataError e;
        p = zdroj(&e);
        if (!p)
            std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return p.has_value();
    });
    const double kresleni = Mereni::zmer(behu, [&](int) {
        okno.ukaz(*p);
        okno.rok()->grab();
        okno.srovnani()->grab();
        return true;
    });
    std::printf("%-12s overview %8.2f ms   charts shown %8.2f ms   together %8.2f ms\n", nazev, cteni, kresleni,
                cteni + kresleni);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser volby;
    volby.setApplicationDescription(QStringLiteral("Speed of the year charts on a household of many years."));
    volby.addHelpOption();
    volby.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each step (median)."), QStringLiteral("N"),
                     QStringLiteral("7")});
    volby.addOption({QStringLiteral("years"), QStringLiteral("Years of the household."), QStringLiteral("N"),
                     QStringLiteral("20")});
    volby.process(app);
    const int behu = std::max(1, volby.value(QStringLiteral("runs")).toInt());
    // The first chart loads the drawing library beside the program, once per run of the program.
    QElapsedTimer nacteni;
    nacteni.start();
    QString chyba;
    if (Graf::kreslic(&chyba)) {
        std::printf("loading kvgrafy (once, at the first chart): %.2f ms\n", nacteni.nsecsElapsed() / 1e6);
    } else {
        std::printf("%s\nthe drawing linked in is used instead\n", qPrintable(chyba));
        Graf::nastavKreslic(Graf::kreslicGrafu());
    }

    QTemporaryDir dir;
    Domacnost::Volby v;
    v.roky = std::max(1, volby.value(QStringLiteral("years")).toInt());
    v.posledniDen = QDate(2024, 12, 31);
    Domacnost::Souhrn s;
    DataError e;
    if (!Domacnost::vytvor(dir.path(), v, &s, &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return 1;
    }
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    std::printf("household: %lld wallet entries, %lld logbook entries, %lld readings\n", s.penezenka, s.knihaJizd,
                s.odecty);
    const QString data = Katalog::slozkaDat(dir.path());
    TDataModule1 modul(data);
    modul.pridej(QStringLiteral("P1"), Penezenka::kSoubor);
    modul.pridej(QStringLiteral("E1"), Energie::kSoubor);
    modul.pridej(QStringLiteral("A1"));
    Dataset auta(QStringLiteral("auta"), Cile::kAuta);
    auta.setFolder(data);
    if (!auta.open(&e) || auta.recordCount() == 0) {
        std::fprintf(stderr, "no car: %s\n", qPrintable(e.message));
        return 1;
    }
    auta.first();
    const QString spz = auta.text("SPZ");
    auta.close();
    modul.nasmeruj({QStringLiteral("A1")}, *Auta::souborKnihy(spz), Cile::poleKnihyJizd());

    GrafOkno okno;
    okno.resize(860, 600);
    const int rok = 2024;
    zmerModul("Penezenka", behu, okno, [&](DataError* e) { return Penezenka::prehled(modul, rok, e); });
    zmerModul("Auta", behu, okno, [&](DataError* e) { return Auta::prehled(modul, spz, rok, e); });
    zmerModul("Energie", behu, okno, [&](DataError* e) { return Energie::prehled(modul, rok, e); });
    const double tisk = Mereni::zmer(behu, [&](int) {
        DataError chyba;
        const std::optional<Graf::Prehled> p = Penezenka::prehled(modul, rok, &chyba);
        return p && !GrafOkno::sestava(*p).stranky.isEmpty();
    });
    std::printf("%-12s report laid out with both charts %8.2f ms\n", "Penezenka", tisk);
    return 0;
}
