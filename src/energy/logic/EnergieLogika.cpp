/*
 * Checks and stores energy readings, keeps one unit price across a kind, and turns the stored
 * meter states into filters, statistics and charts. A typed reading is checked by overOdecet,
 * posted through e by ulozOdecet, and its price is then spread over the kind through the second
 * dataset e1. The statistics open E1 in DATUM order, narrow it to a range and subtract meter
 * states, relying on the filter and cursor that the previous step left behind. The charts instead
 * copy the readings into memory in one pass and work on sorted lists. Functions that open e1 clear
 * its filter and close it again, since the same dataset serves the next caller.
 */
#include "EnergieLogika.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "TDataModule1.h"
#include "EnergieData.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace Energie {

namespace {

const QString kDatumOdectu = QStringLiteral("Datum odečtu");

// Ties a column to its Czech label and to the member holding the typed text, so checking and
// saving walk the same list and cannot disagree about which text belongs to which column.
struct CiselnePole
{
    const char* pole;
    QString popisek;
    QString Odecet::*hodnota;
};

const QList<CiselnePole>& ciselnaPole()
{
    static const QList<CiselnePole> p = {{"SPOTREBA", QStringLiteral("Spotřeba"), &Odecet::spotreba},
                                         {"CENA", QStringLiteral("Cena za měrnou jednotku"), &Odecet::cena},
                                         {"PEVNA", QStringLiteral("Stálá platba ze měřící zařízení"), &Odecet::pevna},
                                         {"ZALOHA", QStringLiteral("Zaplacené zálohy"), &Odecet::zaloha}};
    return p;
}

// An empty numeric field stays empty in the table; anything else is a number.
std::optional<Castka> cislo(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Unreadable text also gives nothing, which a caller cannot tell from an empty field. That is
    // why overOdecet has to come before saving.
    return Castka::cti(text);
}

// Opens e1 on its table without a filter, in ENERGIE order.
bool pripravPodleDruhu(Dataset& e1, DataError* error)
{
    // On success e1 stays open and the caller has to close it; on failure there is nothing left to
    // close.
    if (!e1.open(error))
        return false;
    e1.clearFilter();
    if (!e1.setOrder(QStringLiteral("ENERGIE"), error)) {
        e1.close();
        return false;
    }
    return true;
}

} // namespace

// Date and meter state are trimmed but the kind is not: kinds are compared exactly, so one made of
// blanks counts as filled in. Whether the texts make sense is left to overOdecet.
bool jeVyplnen(const Odecet& o)
{
    return !o.datum.trimmed().isEmpty() && !o.druh.isEmpty() && !o.spotreba.trimmed().isEmpty();
}

// Stops at the first problem: the date, then the numeric fields in the order of ciselnaPole().
// Blank numeric fields pass, because they are stored as empty.
QString overOdecet(const Odecet& o)
{
    QString chyba;
    if (!ctiDatum(o.datum.trimmed(), &chyba).isValid())
        return QStringLiteral("Pole „%1“ neobsahuje platné datum: %2")
            .arg(kDatumOdectu, chyba.isEmpty() ? QStringLiteral("datum není zadáno.") : chyba);
    for (const CiselnePole& p : ciselnaPole()) {
        const QString text = (o.*p.hodnota).trimmed();
        if (text.isEmpty())
            continue;
        // The limits come from the column definition, so a price is judged by the four decimals of
        // CENA and an advance by the two of ZALOHA. The lookup is dereferenced unchecked: names in
        // ciselnaPole() must exist in Energie::pole().
        const QString proc = Katalog::overCislo(text, *Katalog::pole(Energie::pole(), p.pole), p.popisek);
        if (!proc.isEmpty())
            return proc;
    }
    return {};
}

// An empty list can mean an empty table or a failed open; error tells them apart. For readings
// Plyn, plyn, Plyn the result is Plyn, plyn, or all three with opakovane.
QStringList seznamDruhu(Dataset& e1, bool opakovane, DataError* error)
{
    QStringList out;
    if (!pripravPodleDruhu(e1, error))
        return out;
    const DbfTable& t = *e1.table();
    const int i = t.fieldIndex("ENERGIE");
    // The text order ignores letter case, so "Plyn", "plyn", "Plyn" may
    // follow each other; a kind is offered once however its readings lie.
    QSet<QString> pridane;
    e1.forEachRow([&](int row) {
        const QString druh = t.text(row, i);
        if (druh.isEmpty())
            return;
        if (opakovane || !pridane.contains(druh)) {
            out.append(druh);
            pridane.insert(druh);
        }
    });
    e1.close();
    return out;
}

// An empty kind returns before e1 is opened and sets no error, the same result as a kind without
// readings.
std::optional<Platby> platbyDruhu(Dataset& e1, const QString& druh, DataError* error)
{
    if (druh.isEmpty() || !pripravPodleDruhu(e1, error))
        return std::nullopt;
    std::optional<Platby> out;
    if (e1.setFilter(Filter::equal("ENERGIE", druh), error)) {
        e1.first();
        if (!e1.isEmpty())
            out = Platby{e1.text("CENA"), e1.text("PEVNA"), e1.text("ZALOHA")};
    }
    // The filter must not stay behind: otevriPodleData opens the shared dataset without clearing
    // one.
    e1.clearFilter();
    e1.close();
    return out;
}

// With no price given, the prices of the kind are emptied rather than left alone.
bool rozprostriCenu(Dataset& e1, const QString& druh, const std::optional<Castka>& cena, DataError* error)
{
    if (!pripravPodleDruhu(e1, error))
        return false;
    bool ok = e1.setFilter(Filter::equal("ENERGIE", druh), error);
    if (ok) {
        // Collect first: the rows stay the same, only CENA changes, and a
        // reading that already has the price needs no write.
        const DbfTable& t = *e1.table();
        const int i = t.fieldIndex("CENA");
        QList<int> radky;
        e1.forEachRow([&](int row) {
            bool prazdna = false;
            const Castka c = t.castka(row, i, &prazdna);
            // Empty and zero are different here. For a price of 4,5 the rows holding 4,4 or
            // nothing are collected and those with 4,5 skipped; a price of 0 is still written into
            // an empty field. Without a price, the rows that hold one are collected.
            if (cena ? (prazdna || c != *cena) : !prazdna)
                radky.append(row);
        });
        // Many readings may change: they reach the disk together, once.
        DbfTable& zapis = *e1.table();
        zapis.beginBatch();
        for (int row : radky) {
            // The chain stops at its first failing step, so error describes that step and no
            // further row is touched.
            ok = e1.moveToRow(row) && e1.edit(error) &&
                 (cena ? e1.setCastka("CENA", *cena, error) : e1.clear("CENA", error)) && e1.post(error);
            if (!ok) {
                e1.cancel();
                break;
            }
        }
        // endBatch stands left of && because the batch has to be ended after a failure too. It
        // then gets no error pointer, so it cannot overwrite the message of the row that failed.
        ok = zapis.endBatch(ok ? error : nullptr) && ok;
    }
    e1.clearFilter();
    e1.close();
    return ok;
}

// Expects e to be in append or edit state already. A failing setter or post returns without
// cancelling, so the caller still has to deal with the open record.
bool ulozOdecet(Dataset& e, Dataset& e1, const Odecet& o, DataError* error)
{
    Q_ASSERT(overOdecet(o).isEmpty()); // the dialogs refuse a bad reading before this
    const QDate datum = ctiDatum(o.datum.trimmed());
    if (!e.setDate("DATUM", datum, error) || !e.setText("ENERGIE", o.druh, error))
        return false;
    for (const CiselnePole& p : ciselnaPole()) {
        const std::optional<Castka> c = cislo(o.*p.hodnota);
        if (!(c ? e.setCastka(p.pole, *c, error) : e.clear(p.pole, error)))
            return false;
    }
    const std::optional<Castka> cena = cislo(o.cena);
    // Posting comes before spreading, so the new reading is already in the table and its own price
    // needs no second write. False from the spreading step therefore does not mean the reading was
    // not stored. A blank price in the reading empties the price of its whole kind.
    if (!e.post(error))
        return false;
    return rozprostriCenu(e1, o.druh, cena, error);
}

Odecet nactiOdecet(const Dataset& e)
{
    Odecet o;
    o.datum = kratkeDatum(e.date("DATUM"));
    o.druh = e.text("ENERGIE");
    o.spotreba = e.text("SPOTREBA");
    o.cena = e.text("CENA");
    o.pevna = e.text("PEVNA");
    o.zaloha = e.text("ZALOHA");
    return o;
}

// --- Reading filter ---

namespace {

// Gives lzeVybrat and sestavVyber the same view of the meter state criterion, with its ticked flag
// inside.
Kriterium::Porovnani spotreba(const Kriteria& k)
{
    return {k.podleSpotreby, k.op, k.spotreba};
}

} // namespace

bool lzeVybrat(const Kriteria& k)
{
    if (!k.podleData && !k.podleSpotreby && !k.podleEnergie)
        return false;
    // The period and the meter state are asked about even when unticked, because their ticked flag
    // travels inside the criterion. The kind has no such wrapper and is tested here directly.
    return Kriterium::jeUplne(Kriterium::zTextu(k)) && Kriterium::jeUplne(spotreba(k)) &&
           (!k.podleEnergie || !k.druh.isEmpty());
}

std::optional<VyberEnergie> sestavVyber(const Kriteria& k, QString* chyba)
{
    // Nothing is returned without a message here; chyba is set only for a meter state that is not
    // a number.
    if (!lzeVybrat(k))
        return std::nullopt;
    const QString bez = QStringLiteral("bez výběru");
    const Kriterium::Obdobi datum = Kriterium::zTextu(k);
    const Kriterium::Porovnani stav = spotreba(k);
    const std::optional<Filter> podleStavu = Kriterium::filtr(stav, "SPOTREBA");
    if (!podleStavu) {
        if (chyba)
            *chyba = QStringLiteral("Pole „Spotřeba“ neobsahuje číslo: „%1“.").arg(k.spotreba.trimmed());
        return std::nullopt;
    }
    VyberEnergie v;
    // The three positions are fixed as date, kind and meter state, so an unticked criterion keeps
    // its placeholder instead of moving the others up.
    v.popis = QStringList{bez, bez, bez};
    // The period and meter state filters join the list whether ticked or not. The kind is added
    // only when ticked, since an equality test on an empty kind would otherwise narrow the
    // selection.
    QList<Filter> casti{Kriterium::filtr(datum, "DATUM")};
    if (k.podleData)
        v.popis[0] = Kriterium::popisVyberu(k);
    if (k.podleEnergie) {
        casti << Filter::equal("ENERGIE", k.druh);
        v.popis[1] = k.druh;
    }
    casti << *podleStavu;
    if (k.podleSpotreby)
        v.popis[2] = Kriterium::popis(stav, QString()); // a meter state, not money
    v.filtr = Filter::all(casti);
    return v;
}

// --- Statistics ---

namespace {

using Presne::kJednotkaSoucinu;
using Presne::naSoucin;
using Presne::obecnyTvar;
// A product of two amounts carries the scale of both. A single amount must go through naSoucin
// before it is added to or subtracted from such a product, and the result is shown over
// kJednotkaSoucinu.
constexpr auto nasob = Presne::soucin;

// Takes numerator and denominator separately, so sums stay whole numbers until the text is made.
QString korun(Presne::Cislo citatel, Presne::Cislo jmenovatel)
{
    return obecnyTvar(citatel, jmenovatel) + QStringLiteral(" Kč");
}

// The readings of one kind dated from od to do_, in DATUM order.
bool omez(Dataset& e1, const QString& druh, const QDate& od, const QDate& do_, DataError* error)
{
    return e1.setFilter(Filter::all({Filter::equal("ENERGIE", druh), Filter::between("DATUM", od, do_)}), error);
}

// The meter state of the first reading of the range; 0 without one.
std::optional<Castka> prvniStav(Dataset& e1, const QString& druh, const QDate& od, const QDate& do_, DataError* error)
{
    if (!omez(e1, druh, od, do_, error))
        return std::nullopt;
    // Filter and cursor are left on this range on purpose: mesicni reads the other columns of the
    // same reading, and rocni sums over the rows. A missing reading gives 0, whereas nothing means
    // a table error.
    e1.first();
    return e1.castka("SPOTREBA");
}

struct Rozsah
{
    QDate od, do_;
};

// February 2024 gives 1 to 29 February. The month must be 1 to 12, which mesicni checks first.
Rozsah mesicRoku(int mesic, int rok)
{
    const QDate od(rok, mesic, 1);
    return {od, QDate(rok, mesic, od.daysInMonth())};
}

// Does not clear a filter; the callers set their own through omez before they read.
bool otevriPodleData(Dataset& e1, DataError* error)
{
    if (!e1.open(error))
        return false;
    if (!e1.setOrder(QStringLiteral("DATUM"), error)) {
        e1.close();
        return false;
    }
    return true;
}

void uzavri(Dataset& e1)
{
    e1.clearFilter();
    e1.close();
}

// Steps 2.3 and 3.3: sums over the readings of the range, from the first.
std::optional<Vysledek> souhrn(TDataModule1& data, Dataset& e1, Castka spotreba, DataError* error)
{
    Castka cen, pevnych, zaloh, posledniCena;
    qint64 n = 0;
    const DbfTable& t = *e1.table();
    const int iCena = t.fieldIndex("CENA"), iPevna = t.fieldIndex("PEVNA"), iZaloha = t.fieldIndex("ZALOHA");
    bool pretekl = false;
    e1.forEachRow([&](int row) {
        // Rows come in DATUM order, so after the loop this holds the price of the latest reading
        // in the range.
        posledniCena = t.castka(row, iCena);
        pretekl |= !cen.pricti(posledniCena) || !pevnych.pricti(t.castka(row, iPevna)) ||
                   !zaloh.pricti(t.castka(row, iZaloha));
        ++n;
    });
    if (pretekl) {
        if (error)
            *error = {DataError::ValueTooWide,
                      QStringLiteral("„%1“: součet plateb je příliš velký.").arg(Energie::kSoubor)};
        return std::nullopt;
    }
    n = std::max<qint64>(n, 1); // an empty range counts one reading of zeros
    const std::optional<QString> text = data.mezisoucet("E_CELKEM", spotreba, error);
    if (!text)
        return std::nullopt;
    // The cost is computed from the text the scratch table gave back, so it matches the
    // consumption shown even if the column changed the value.
    const Castka c = Castka::cti(*text).value_or(Castka());
    Vysledek v;
    v.spotreba = *text;
    // Prices the consumption at the average price without rounding the average first. With 100
    // units and prices 4 and 5 this is 100 × 9 / 2 = 450 Kč.
    v.cena = korun(nasob(c, cen), kJednotkaSoucinu * n);
    v.zalohy = korun(zaloh.desetitisiciny(), Castka::kJednotka);
    // The balance uses the latest price, not the average. With 100 units, a last price of 5, fixed
    // charges of 50 and advances of 600 it is 600 - (500 + 50) = 50, an overpayment. A balance of
    // exactly 0 is labelled Nedoplatek.
    const Presne::Cislo rozdil = naSoucin(zaloh) - (nasob(c, posledniCena) + naSoucin(pevnych));
    v.rozdil = korun(rozdil, kJednotkaSoucinu);
    v.stitek = rozdil > 0 ? kPreplatek : kNedoplatek;
    return v;
}

} // namespace

std::optional<Vysledek> mesicni(TDataModule1& data, const QString& druh, int mesic, int rok, DataError* error)
{
    // A month out of range gives empty lines, not an error, and E1 is not touched.
    if (mesic < 1 || mesic > 12)
        return Vysledek{};
    Dataset& e1 = data.sada(QStringLiteral("E1"));
    if (!otevriPodleData(e1, error))
        return std::nullopt;
    const Rozsah vybrany = mesicRoku(mesic, rok);
    const Rozsah nasledujici = mesic == 12 ? mesicRoku(1, rok + 1) : mesicRoku(mesic + 1, rok);
    // The following month is read first and the chosen month second, so that the cursor ends on
    // the reading whose price and payments are taken below. Swapping the two would take them from
    // the wrong month.
    const std::optional<Castka> konec = prvniStav(e1, druh, nasledujici.od, nasledujici.do_, error);
    const std::optional<Castka> pocatek = konec ? prvniStav(e1, druh, vybrany.od, vybrany.do_, error) : std::nullopt;
    if (!pocatek) {
        uzavri(e1);
        return std::nullopt;
    }
    // The cursor stays on the month's first reading; without one its values read as 0.
    const Castka cena = e1.castka("CENA"), pevna = e1.castka("PEVNA"), zaloha = e1.castka("ZALOHA");
    uzavri(e1);

    Vysledek v;
    const std::optional<Castka> rozdilStavu = konec->minus(*pocatek);
    // A missing reading in the following month counts as state 0, so with a start of 1250 the
    // difference is -1250 and ends up here.
    if (!rozdilStavu || rozdilStavu->jeZaporna()) {
        v.spotreba = kBezNasledujiciho;
    } else {
        const std::optional<QString> text = data.mezisoucet("E_CELKEM", *rozdilStavu, error);
        if (!text)
            return std::nullopt;
        const Castka c = Castka::cti(*text).value_or(Castka());
        v.spotreba = *text;
        v.cena = korun(nasob(c, cena), kJednotkaSoucinu);
        v.zalohy = korun(zaloha.desetitisiciny(), Castka::kJednotka);
        const Presne::Cislo rozdil = naSoucin(zaloha) - (nasob(c, cena) + naSoucin(pevna));
        v.rozdil = korun(rozdil, kJednotkaSoucinu);
        v.stitek = rozdil > 0 ? kPreplatek : kNedoplatek;
    }
    // Comes last because it overrides both outcomes above: with no starting state, an end state of
    // 1300 would pass for a consumption of 1300. Only the consumption line is replaced; the money
    // lines stay as they are.
    if (pocatek->jeNula())
        v.spotreba = kBezVybraneho;
    return v;
}

std::optional<Vysledek> rocni(TDataModule1& data, const QString& druh, int rok, DataError* error)
{
    Dataset& e1 = data.sada(QStringLiteral("E1"));
    if (!otevriPodleData(e1, error))
        return std::nullopt;
    // The closing state has to come from January of the next year, while the opening one is the
    // first reading anywhere in the year. A year first read in March is thus measured from March.
    const std::optional<Castka> konec = prvniStav(e1, druh, QDate(rok + 1, 1, 1), QDate(rok + 1, 1, 31), error);
    const std::optional<Castka> pocatek =
        konec ? prvniStav(e1, druh, QDate(rok, 1, 1), QDate(rok, 12, 31), error) : std::nullopt;
    if (!pocatek) {
        uzavri(e1);
        return std::nullopt;
    }
    std::optional<Vysledek> v;
    const std::optional<Castka> rozdilStavu = konec->minus(*pocatek);
    if (!rozdilStavu || rozdilStavu->jeZaporna())
        v = Vysledek{kBezKonecneho, {}, {}, {}, {}};
    else
        v = souhrn(data, e1, *rozdilStavu, error); // e1 still holds the year's readings
    uzavri(e1);
    return v;
}

// Takes both states from inside the range, unlike the monthly and yearly statistics, which look
// past its end. A single reading is both first and last and gives a consumption of 0.
std::optional<Vysledek> obdobi(TDataModule1& data, const QString& druh, const QDate& od, const QDate& do_,
                               DataError* error)
{
    Dataset& e1 = data.sada(QStringLiteral("E1"));
    if (!otevriPodleData(e1, error))
        return std::nullopt;
    if (!omez(e1, druh, od, do_, error)) {
        uzavri(e1);
        return std::nullopt;
    }
    e1.first();
    const Castka pocatek = e1.castka("SPOTREBA");
    e1.last();
    const Castka konec = e1.castka("SPOTREBA");
    std::optional<Vysledek> v;
    const std::optional<Castka> rozdilStavu = konec.minus(pocatek);
    if (!rozdilStavu || rozdilStavu->jeZaporna())
        v = Vysledek{kBezKonecneho, {}, {}, {}, {}};
    else
        v = souhrn(data, e1, *rozdilStavu, error);
    uzavri(e1);
    return v;
}

namespace {

struct Stav
{
    QDate datum;
    Castka stav, cena;
};

// The consumption from reading a to reading b, priced at cena.
Spotreba spotrebaMezi(const Stav* a, const Stav* b, Castka cena)
{
    // State 0 stands for "not entered", so nothing can be measured from it. An end state of 0
    // needs no test of its own, as the difference is then negative.
    if (!a || !b || a->stav.jeNula())
        return {};
    const std::optional<Castka> c = b->stav.minus(a->stav);
    if (!c || c->jeZaporna())
        return {};
    return {*c, c->krat(cena, 2)};
}

} // namespace

std::optional<PrehledOdectu> prehledOdectu(Dataset& e1, int rok, DataError* error)
{
    e1.clearFilter();
    if (!e1.open(error))
        return std::nullopt;
    const DbfTable& t = *e1.table();
    const int fDatum = t.fieldIndex("DATUM"), fDruh = t.fieldIndex("ENERGIE"), fStav = t.fieldIndex("SPOTREBA"),
              fCena = t.fieldIndex("CENA");
    PrehledOdectu p;
    p.rok = rok;
    QMap<QString, QList<Stav>> druhy;
    QSet<int> roky;
    bool chyba = false;
    e1.forEachRow([&](int r) {
        // The walk over the rows is not broken off after an error; the flag makes the remaining
        // rows do nothing, which keeps the first error.
        if (chyba)
            return;
        const QDate d = t.date(r, fDatum);
        const QString druh = t.text(r, fDruh);
        // A reading without a valid date or a kind belongs to no period or series, so it is
        // neither charted nor counted.
        if (!d.isValid() || druh.isEmpty())
            return;
        DataError e;
        const Castka stav = t.castka(r, fStav, nullptr, &e);
        const Castka cena = t.castka(r, fCena, nullptr, &e);
        if (e.isError()) {
            fail(error, e.code, e.message);
            chyba = true;
            return;
        }
        druhy[druh].append({d, stav, cena});
        roky.insert(d.year());
        p.odectu += d.year() == rok;
    });
    e1.close();
    if (chyba)
        return std::nullopt;
    // The years are gathered over all kinds, so each kind gets the same list of years. grafOdectu
    // depends on this when it uses one index for every kind.
    QList<int> serazeneRoky(roky.begin(), roky.end());
    std::sort(serazeneRoky.begin(), serazeneRoky.end());
    for (auto it = druhy.begin(); it != druhy.end(); ++it) {
        QList<Stav>& stavy = it.value();
        // Readings of one date keep their stored order.
        std::stable_sort(stavy.begin(), stavy.end(), [](const Stav& a, const Stav& b) { return a.datum < b.datum; });
        // Returns a pointer into stavy, valid because the list no longer changes after sorting.
        // The search finds the first reading not before od; the second test rejects one that lies
        // beyond do_.
        const auto prvni = [&](const QDate& od, const QDate& do_) -> const Stav* {
            const auto i = std::lower_bound(stavy.cbegin(), stavy.cend(), od,
                                            [](const Stav& s, const QDate& d) { return s.datum < d; });
            return i != stavy.cend() && i->datum <= do_ ? &*i : nullptr;
        };
        const auto posledni = [&](const QDate& od, const QDate& do_) -> const Stav* {
            const auto i = std::upper_bound(stavy.cbegin(), stavy.cend(), do_,
                                            [](const QDate& d, const Stav& s) { return d < s.datum; });
            // The search lands just past the last reading not after do_, so the wanted one is a
            // step back. Without the test against the beginning, that step would leave the list.
            return i != stavy.cbegin() && std::prev(i)->datum >= od ? &*std::prev(i) : nullptr;
        };
        PrehledDruhu d;
        d.druh = it.key();
        for (int m = 1; m <= 12; ++m) {
            const QDate od(rok, m, 1);
            // Adding a month carries December over into January of the next year, so the twelfth
            // month needs no special case.
            const QDate dalsi = od.addMonths(1);
            const Stav* a = prvni(od, od.addMonths(1).addDays(-1));
            const Stav* b = prvni(dalsi, dalsi.addMonths(1).addDays(-1));
            d.mesice[size_t(m - 1)] = spotrebaMezi(a, b, a ? a->cena : Castka());
        }
        for (int r : serazeneRoky) {
            const Stav* a = prvni(QDate(r, 1, 1), QDate(r, 12, 31));
            const Stav* b = prvni(QDate(r + 1, 1, 1), QDate(r + 1, 1, 31));
            // The year is priced at its last reading, the months at their first. With state 100 in
            // January 2023, a December price of 5 and state 400 in January 2024, the year shows
            // 300 units and 1500 Kč.
            const Stav* z = posledni(QDate(r, 1, 1), QDate(r, 12, 31));
            d.roky.append({r, spotrebaMezi(a, b, z ? z->cena : Castka())});
        }
        p.druhy << d;
    }
    return p;
}

Graf::Prehled grafOdectu(const PrehledOdectu& p)
{
    const QString kc = QStringLiteral("Kč");
    Graf::Prehled out;
    out.modul = QStringLiteral("Energie");
    out.rok = p.rok;
    // Builds the cost chart for months and years alike; hodnota picks the period of a kind by its
    // category index, so kategorie must not be longer than that kind's list.
    auto graf = [&](const QString& nadpis, const QStringList& kategorie, auto&& hodnota) {
        Graf::Popis g;
        g.nadpis = nadpis;
        g.kategorie = kategorie;
        // Costs share one axis; consumption has each kind's own unit, so
        // it is drawn per kind in the further charts below.
        g.osy[0] = {QStringLiteral("Cena (Kč)"), kc};
        for (const PrehledDruhu& d : p.druhy) {
            Graf::Rada cena{d.druh + QStringLiteral(" – cena"), Graf::Druh::Sloupce, {}, 0};
            // A period without a cost still adds an empty value, otherwise the later bars would
            // slide under the wrong category.
            for (int i = 0; i < kategorie.size(); ++i)
                cena.hodnoty << hodnota(d, i).cena;
            g.rady << cena;
        }
        return g;
    };
    out.rokGraf = graf(QStringLiteral("Rok %1").arg(p.rok), Graf::zkratkyMesicu(),
                       [](const PrehledDruhu& d, int i) { return d.mesice[size_t(i)]; });
    if (p.odectu == 0)
        out.rokGraf.prazdno = QStringLiteral("V roce %1 nejsou žádné odečty.").arg(p.rok);
    QStringList roky;
    // The first kind can speak for all, since prehledOdectu gives every kind the same years in the
    // same order.
    if (!p.druhy.isEmpty())
        for (const auto& r : p.druhy.first().roky)
            roky << QString::number(r.first);
    out.srovnani = graf(QStringLiteral("Srovnání let"), roky,
                        [](const PrehledDruhu& d, int i) { return d.roky[i].second; });
    if (roky.isEmpty())
        out.srovnani.prazdno = QStringLiteral("Nejsou žádné odečty.");

    if (p.odectu > 0) {
        for (const PrehledDruhu& d : p.druhy) {
            Graf::Popis g;
            g.nadpis = QStringLiteral("%1 – spotřeba").arg(d.druh);
            g.kategorie = Graf::zkratkyMesicu();
            g.osy[0] = {QStringLiteral("Spotřeba"), QString()};
            Graf::Rada spotreba{g.nadpis, Graf::Druh::Sloupce, {}, 0};
            bool neco = false;
            for (const Spotreba& s : d.mesice) {
                spotreba.hodnoty << s.spotreba;
                // Tests whether a value is present, not its size: a measured consumption of 0
                // still makes the chart non-empty.
                neco = neco || s.spotreba;
            }
            g.rady << spotreba;
            if (!neco)
                g.prazdno = QStringLiteral("V roce %1 není u druhu „%2“ žádná spotřeba.").arg(p.rok).arg(d.druh);
            out.dalsi << g;
        }
    }

    out.hlavicka = {QStringLiteral("Měsíc")};
    // Two columns per kind, consumption then cost. The rows below have to append their cells in
    // the same order, with an empty text where a value is missing.
    for (const PrehledDruhu& d : p.druhy)
        out.hlavicka << d.druh << d.druh + QStringLiteral(" Kč");
    const QStringList nazvy = Kniha::nazvyMesicu();
    for (int m = 0; m < 12; ++m) {
        QStringList radek{nazvy[m]};
        for (const PrehledDruhu& d : p.druhy) {
            const Spotreba& s = d.mesice[size_t(m)];
            radek << (s.spotreba ? Graf::text(*s.spotreba, {}) : QString())
                  << (s.cena ? Graf::text(*s.cena, kc) : QString());
        }
        out.tabulka << radek;
    }
    return out;
}

std::optional<Graf::Prehled> prehled(TDataModule1& data, int rok, DataError* error)
{
    const std::optional<PrehledOdectu> p = prehledOdectu(data.sada(QStringLiteral("E1")), rok, error);
    if (!p)
        return std::nullopt;
    return grafOdectu(*p);
}

} // namespace Energie
