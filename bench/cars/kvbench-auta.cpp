// Speed of the Automobil rules on a logbook of 10,000 entries: adding,
// editing and deleting one entry with the odometer chain and the total,
// the entry steps of the page, and the three reports of one year written
// to PDF. Prints the median of several runs in milliseconds.
#include "Napoveda.h"
#include "AutaLogika.h"
#include "AutaSestava.h"
#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Malir.h"
#include "Mereni.h"
#include "Nastaveni.h"
#include "TDataModule1.h"
#include "Cile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds a car logbook in a temporary directory, fills it through dataset a, has the distance
// chain computed once through dataset a1 on the same table, and then times steps on it one after
// another. The add, edit and delete steps work on the logbook that the step before left behind, so
// their order is part of what is measured. The reports read the entries again from the data
// folder. A step that returns false makes Mereni::zmer give -1, which is printed as -1.00 ms while
// the later steps still run.
const QString kAuto = QStringLiteral("1A2 3456");

// Depends on its arguments alone, so two runs of the program get the same logbook. Every fifth
// entry has fuel and every seventh another expense; i = 35 has both, with 30 + 15 giving the fuel
// "45,5" and 900 + 35 giving the price 935.
Auta::Zaznam jizda(const QDate& datum, int i, qint64 tachometr)
{
    Auta::Zaznam z;
    z.datum = kratkeDatum(datum);
    z.popis = QStringLiteral("Cesta %1").arg(i % 300);
    z.tachometr = QString::number(tachometr);
    z.osoba = QStringLiteral("Řidič %1").arg(i % 4);
    z.cas = QStringLiteral("08:00");
    z.casDo = QStringLiteral("09:30");
    if (i % 5 == 0) {
        z.tankovani = QStringLiteral("%1,5").arg(30 + i % 20);
        z.cena = QStringLiteral("%1").arg(900 + i % 400);
    }
    if (i % 7 == 0) {
        z.ostatni = QStringLiteral("Mytí");
        z.ostatniC = QStringLiteral("150");
    }
    return z;
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-auta\n"
                           "Speed of the car rules on a logbook of 10,000 entries: adding, editing and\n"
                           "deleting one entry with the odometer chain and the total, entering the page,\n"
                           "and the three car reports of one year written to PDF. Prints medians in\n"
                           "milliseconds.\n"))
        return 0;
    QGuiApplication app(argc, argv);
    // Declared before dm and so destroyed after it: the datasets go first, then the directory with
    // the files.
    QTemporaryDir slozka;
    DataError e;
    if (!Katalog::zalozInstalaci(slozka.path(), &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return 1;
    }
    Nastaveni::useFile(slozka.path() + QStringLiteral("/KV2004.ini"));
    const QString data = Katalog::slozkaDat(slozka.path());
    if (!Auta::zalozKnihu(data, kAuto, &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message));
        return 1;
    }
    TDataModule1 dm(data);
    Dataset& a = dm.pridej(QStringLiteral("A"));
    Dataset& a1 = dm.pridej(QStringLiteral("A1"));
    // Both names point at one .dbf file. Entries are edited through a, while a1 is handed over for
    // the chain and the total.
    dm.nasmeruj({QStringLiteral("A"), QStringLiteral("A1")}, kAuto + QStringLiteral(".dbf"), Cile::poleKnihyJizd());
    a.setFolder(data);
    a1.setFolder(data);
    if (!a.open(&e))
        return 1;

    // Ten years of trips, about three a day, written without the chain; the chain runs once at the end.
    constexpr int kZaznamu = 10000;
    const QDate pocatek(2000, 1, 1);
    for (int i = 0; i < kZaznamu; ++i) {
        // Integer division spreads the dates: i = 1000 falls 365 days after the start and i = 9999
        // falls 3649 days after it. The odometer rises by 37 per entry, so it grows along with the
        // dates.
        if (!a.append(&e) || !Auta::ulozZaznam(a, jizda(pocatek.addDays(i * 365 / 1000), i, 1000 + i * 37), &e)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message));
            return 1;
        }
    }
    if (!Auta::prepocitejKm(a1, &e))
        return 1;
    std::printf("%d logbook entries, median of 9 runs\n", a.recordCount());

    Auta::Potvrzeni p;
    p.slozkaDat = data;
    p.spz = kAuto;
    // Puts a on the earliest entry; false when the logbook is empty. Edit and delete call it in
    // each run, so they don't depend on where the run before left the cursor.
    const auto najdiPrvni = [&]() {
        a.setOrder(QStringLiteral("DATUM"));
        a.first();
        return !a.eof();
    };
    // An entry dated early in the logbook, so the chain rewrites the KM of the entry after it.
    std::printf("add one entry (chain and total):      %.2f ms\n", Mereni::zmer(9, [&](int i) {
                    // The && chain stops at the first failure, and an answer other than Hotovo
                    // counts as one. The new odometer goes from 1030 to 1038 over the nine runs.
                    return a.append(&e) &&
                           Auta::pridejZaznam(a, a1, p, jizda(pocatek.addDays(1), i, 1030 + i), &e) ==
                               Auta::Krok::Hotovo &&
                           Auta::celkemKm(a1, &e).has_value();
                }));
    std::printf("edit one entry (chain and total):     %.2f ms\n", Mereni::zmer(9, [&](int i) {
                    if (!najdiPrvni() || !a.edit(&e))
                        return false;
                    const Auta::Zaznam stary = Auta::nactiZaznam(a);
                    Auta::Zaznam novy = stary;
                    // Alternates between 1000 and 1001, so consecutive runs write different
                    // values.
                    novy.tachometr = QString::number(1000 + i % 2);
                    return Auta::upravZaznam(a, a1, p, Auta::Cesta::Enter, stary, novy, &e) == Auta::Krok::Hotovo &&
                           Auta::celkemKm(a1, &e).has_value();
                }));
    std::printf("delete one entry (chain and total):   %.2f ms\n", Mereni::zmer(9, [&](int) {
                    // Takes away the first entry that the run before left, so nine runs use up
                    // nine entries.
                    return najdiPrvni() && Auta::odeberZaznam(a, a1, p, &e) == Auta::Krok::Hotovo &&
                           Auta::celkemKm(a1, &e).has_value();
                }));
    std::printf("entering the page (open, last, total): %.2f ms\n", Mereni::zmer(9, [&](int) {
                    a.close();
                    a1.close();
                    a.setOrder(QStringLiteral("DATUM"));
                    if (!a.open(&e) || !a1.open(&e))
                        return false;
                    a.last();
                    return Auta::celkemKm(a1, &e).has_value();
                }));

    Kriterium::Obdobi rok;
    rok.vybrano = true;
    rok.volba = Kriterium::Obdobi::Volba::Rok;
    rok.rok = QStringLiteral("2004");
    Sestava::Metriky m;
    const QString radek = Auta::radekAuta(QStringLiteral("Škoda Fabia"), kAuto);
    const QDate dnes(2010, 1, 1);
    const QString pdf = slozka.path() + QStringLiteral("/sestava.pdf");
    // One timed run covers reading the year, building the document and writing it. Kind 2 also
    // needs the fuel statistics, which come through dm and not from the entries just read.
    const auto sestava = [&](int druh) {
        const auto zaznamy = Auta::nactiSestavu(data, kAuto, rok, &e);
        if (!zaznamy)
            return false;
        Sestava::Dokument d;
        if (druh == 1) {
            Auta::VolbySestavy v{true, true, true, true};
            d = Auta::cestovniDenik(*zaznamy, v, radek, dnes, m);
        } else if (druh == 2) {
            const auto s = Auta::statistikaPhm(dm, kAuto, rok, &e);
            if (!s)
                return false;
            d = Auta::vydajeNaPhm(*zaznamy, *s, radek, dnes, m);
        } else {
            d = Auta::ostatniVydaje(*zaznamy, radek, dnes, m);
        }
        return Sestava::zapisPdf(d, pdf);
    };
    std::printf("report \"Cestovní deník\" of 2004 to PDF:         %.2f ms\n",
                Mereni::zmer(5, [&](int) { return sestava(1); }));
    std::printf("report \"Výdaje na pohonné hmoty\" of 2004 to PDF: %.2f ms\n",
                Mereni::zmer(5, [&](int) { return sestava(2); }));
    std::printf("report \"Ostatní výdaje\" of 2004 to PDF:          %.2f ms\n",
                Mereni::zmer(5, [&](int) { return sestava(3); }));
    return 0;
}
