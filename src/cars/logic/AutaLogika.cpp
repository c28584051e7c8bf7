/*
 * Does the work behind the car logbooks: creates and removes their tables, writes entries with
 * their wallet and account links, and computes filters, statistics and charts. Confirming an entry
 * checks its texts, looks up the ticked account and gathers a Spoje::Zadani, which proved carries
 * out. KM is derived from TACHOMETR in date order, so proved ends with prepocitejKm over the whole
 * table. The initial odometer reading of a car is kept in the settings, and kilometre sums for
 * statistics leave it out. Functions given a1 drop its filter, and some change its order or close
 * it.
 */
#include "AutaLogika.h"

#include <QMap>

#include <QDir>

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Spoje.h"
#include "TDataModule1.h"
#include "AutaData.h"
#include "Cile.h"

namespace Auta {

namespace {

// Initial readings are stored in the same section as the module's fixed keys, with the plate as
// the key.
QString sekce()
{
    return QString::fromLatin1(kRazeni.sekce);
}

bool prazdne(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

// --- Register ---

std::optional<QString> souborKnihy(const QString& spz, DataError* error)
{
    return Cile::tabulkaAuta(spz, error);
}

// Copies the template from the Zaloha folder inside slozkaDat to the file name derived from the
// plate. A plate that gives no file name fails before any file is touched. A failed copy keeps its
// error code, while the message is rebuilt to name both files.
bool zalozKnihu(const QString& slozkaDat, const QString& spz, DataError* error)
{
    const std::optional<QString> soubor = souborKnihy(spz, error);
    if (!soubor)
        return false;
    const QString sablona = QDir(slozkaDat).filePath(QStringLiteral("Zaloha/") + Cile::kSablonaAuta);
    const QString cil = QDir(slozkaDat).filePath(*soubor);
    DataError e;
    if (Katalog::kopirujTabulku(sablona, cil, &e))
        return true;
    return fail(error, e.code, RegistrTabulek::chybaKopirovani(sablona, cil, e.message));
}

RegistrTabulek::Pridani pridejAuto(Dataset& registr, const QString& slozkaDat, DataError* error)
{
    // Templates come from the same Zaloha folder that zalozKnihu uses.
    return RegistrTabulek::pridej(registr, Cile::registrAut(), slozkaDat,
                                  QDir(slozkaDat).filePath(QStringLiteral("Zaloha")), error);
}

bool odeberAuto(Dataset& registr, const QString& slozkaDat, DataError* error)
{
    return RegistrTabulek::odeber(registr, Cile::registrAut(), slozkaDat, error);
}

// Works on a Dataset of its own, so an open logbook keeps its filter, order and position. celkemKm
// must come first: it opens the table that the scan for the latest date then reads.
std::optional<Podrobnosti> podrobnosti(const QString& slozkaDat, const QString& spz, DataError* error)
{
    const std::optional<QString> soubor = souborKnihy(spz, error);
    if (!soubor)
        return std::nullopt;
    Dataset a(QStringLiteral("AutaPodrobnosti"), *soubor);
    a.setFolder(slozkaDat);
    a.setLayout(Cile::poleKnihyJizd());
    const std::optional<QString> km = celkemKm(a, error);
    if (!km)
        return std::nullopt;
    Podrobnosti p{*km, {}};
    QDate posledni;
    const DbfTable& t = *a.table();
    const int datum = t.fieldIndex("DATUM");
    a.forEachRow([&](int r) {
        const QDate d = t.date(r, datum);
        // posledni starts invalid, so the first readable date is taken whatever it is; records
        // without a valid date are passed over.
        if (d.isValid() && (!posledni.isValid() || d > posledni))
            posledni = d;
    });
    p.posledniJizda = kratkeDatum(posledni);
    a.close();
    return p;
}

// --- Odometer chain ---

QList<std::optional<qint64>> kmRetezu(const QList<std::optional<Castka>>& tachometry)
{
    QList<std::optional<qint64>> out;
    out.reserve(tachometry.size());
    // Starting from zero gives the first entry its whole reading as kilometres. Readings 1000,
    // empty, 1250, 0, 1300 give 1000, nothing, 250, 0, 50: neither the empty one nor the zero
    // moves predchozi, so 1300 is measured from 1250.
    qint64 predchozi = 0;
    for (const std::optional<Castka>& t : tachometry) {
        if (!t) {
            out.append(std::nullopt);
            continue;
        }
        // The amount is held in ten-thousandths, so the division leaves whole kilometres. If
        // rounding yields no value, the unrounded one is used and the division cuts its decimals.
        const qint64 cely = t->zaokrouhleno(0).value_or(*t).desetitisiciny() / Castka::kJednotka;
        // A zero stands for "no reading taken" and not for an odometer at zero, so it gets 0 km
        // and the chain goes on from the last real reading.
        if (cely == 0 && t->jeNula()) {
            out.append(0);
            continue;
        }
        out.append(cely - predchozi);
        predchozi = cely;
    }
    return out;
}

// Collects all the readings in date order first and writes afterwards, so the scan never runs over
// records that are being changed. The whole chain is computed again each time, because inserting,
// moving or deleting one entry also changes the distance of the one after it. The table is closed
// both on success and after a failed write.
bool prepocitejKm(Dataset& a1, DataError* error)
{
    a1.clearFilter();
    if (!a1.setOrder(QStringLiteral("DATUM"), error) || !a1.open(error))
        return false;
    const DbfTable& t = *a1.table();
    const int tach = t.fieldIndex("TACHOMETR"), km = t.fieldIndex("KM");
    QList<int> radky;
    QList<std::optional<Castka>> cteni;
    a1.forEachRow([&](int r) {
        bool prazdny = false;
        const Castka c = t.castka(r, tach, &prazdny);
        radky.append(r);
        cteni.append(prazdny ? std::nullopt : std::optional<Castka>(c));
    });
    const QList<std::optional<qint64>> nove = kmRetezu(cteni);
    for (int i = 0; i < radky.size(); ++i) {
        // An entry without a reading keeps whatever KM it has.
        if (!nove[i])
            continue;
        bool prazdny = false;
        const Castka stare = t.castka(radky[i], km, &prazdny);
        // An empty KM counts as changed even when the new value is 0, so a zero gets written
        // there.
        if (!prazdny && stare == *Castka::zKorun(*nove[i]))
            continue; // only what changed is written
        if (!a1.moveToRow(radky[i]) || !a1.edit(error) || !a1.setInteger("KM", *nove[i], error) || !a1.post(error)) {
            a1.cancel();
            a1.close();
            return false;
        }
    }
    a1.close();
    return true;
}

// Sums KM over the whole table, since the filter is dropped first. On success a1 stays open, which
// podrobnosti relies on. A sum too large to hold is reported as BadValue and not returned cut
// short.
std::optional<QString> celkemKm(Dataset& a1, DataError* error)
{
    a1.clearFilter();
    if (!a1.open(error))
        return std::nullopt;
    // The table keeps the sum while it is unchanged and carries it through
    // single changes; bytes that are no number add nothing here.
    const DbfTable& t = *a1.table();
    const DbfTable::Soucet soucet = t.soucet(t.fieldIndex("KM"));
    if (soucet.pretekl) {
        fail(error, DataError::BadValue, QStringLiteral("Součet ujetých km je příliš velký."));
        return std::nullopt;
    }
    return soucet.castka.text();
}

// Running total of KM in date order, up to and including the entry with this date and description.
// With KM 1000, 250 and 50, the second entry gives "1250" and the first "1000", which equals an
// initial reading of 1000; odeberZaznam recognises the initial entry by that. An entry whose own
// km is empty, unreadable or zero gives "0" without opening the table. Of several entries with the
// same date and description, the first ends the sum.
std::optional<QString> porovnavaciHodnota(Dataset& a1, const QDate& datum, const QString& popis, const QString& km,
                                          DataError* error)
{
    const std::optional<Castka> vlastni = Castka::cti(km);
    if (prazdne(km) || !vlastni || vlastni->jeNula())
        return QStringLiteral("0");
    a1.clearFilter();
    if (!a1.setOrder(QStringLiteral("DATUM"), error) || !a1.open(error))
        return std::nullopt;
    const DbfTable& t = *a1.table();
    const int fDatum = t.fieldIndex("DATUM"), fPopis = t.fieldIndex("POPIS"), fKm = t.fieldIndex("KM");
    Castka soucet;
    bool nalezen = false;
    // The lambda cannot end the scan, so once nalezen is set the remaining rows are merely
    // skipped.
    a1.forEachRow([&](int r) {
        if (nalezen)
            return;
        // Added before the comparison, so the kilometres of the matching entry itself are
        // included.
        soucet.pricti(t.castka(r, fKm));
        nalezen = t.date(r, fDatum) == datum && t.text(r, fPopis) == popis.trimmed();
    });
    return soucet.text();
}

// --- Entries ---

bool lzeUlozit(const Zaznam& z)
{
    // Asks only whether the two required fields are filled in; whether the date can be read is
    // left to overZaznam.
    return !prazdne(z.datum) && !prazdne(z.popis);
}

// Returns the message for the first problem found, or an empty string when the entry can be
// stored. Empty numbers pass, as vyplnZaznam clears those fields, and an empty end date passes
// because doplneny fills it in. overitelny turns the result into a DataError.
QString overZaznam(const Zaznam& z)
{
    QString proc;
    if (!ctiDatum(z.datum.trimmed(), &proc).isValid())
        return proc.isEmpty() ? QStringLiteral("Zadejte datum.") : proc;
    if (!prazdne(z.datumDo) && !ctiDatum(z.datumDo.trimmed(), &proc).isValid())
        return proc;
    const QList<QPair<QString, QString>> cisla = {{QStringLiteral("Stav tachometru"), z.tachometr},
                                                  {QStringLiteral("Tankování"), z.tankovani},
                                                  {QStringLiteral("Cena tankování"), z.cena},
                                                  {QStringLiteral("Cena ostatních nákladů"), z.ostatniC}};
    for (const auto& [co, text] : cisla) {
        if (!prazdne(text) && !Castka::cti(text))
            return QStringLiteral("%1 „%2“ není číslo.").arg(co, text.trimmed());
    }
    return {};
}

// A missing end date becomes the start date, and an empty or zero odometer becomes plain "0".
// vyplnZaznam depends on the second: it reads the odometer as a number without testing the result,
// which an empty text would not allow.
Zaznam doplneny(Zaznam z)
{
    if (prazdne(z.datumDo))
        z.datumDo = z.datum;
    const std::optional<Castka> t = Castka::cti(z.tachometr);
    if (prazdne(z.tachometr) || (t && t->jeNula()))
        z.tachometr = QStringLiteral("0");
    return z;
}

// Expects an entry that has passed overZaznam, because the numbers are dereferenced without a
// check. The chain of && stops at the first field that fails, and nothing is posted here. KM is
// set only for a zero odometer, to 0; for other readings prepocitejKm fills it in after the entry
// has been written.
bool vyplnZaznam(Dataset& a, const Zaznam& vstup, DataError* error)
{
    const Zaznam z = doplneny(vstup);
    const auto cislo = [&](const char* pole, const QString& text) {
        // An empty text clears the field instead of storing 0, so "not given" stays distinct from
        // zero when the record is read again.
        if (prazdne(text))
            return a.clear(pole, error);
        return a.setCastka(pole, *Castka::cti(text), error);
    };
    return a.setDate("DATUM", ctiDatum(z.datum.trimmed()), error) &&
           a.setDate("DATUM_DO", ctiDatum(z.datumDo.trimmed()), error) && a.setText("CAS", z.cas, error) &&
           a.setText("CAS_DO", z.casDo, error) && a.setText("POPIS", z.popis, error) &&
           a.setText("OSOBA", z.osoba, error) && a.setText("OSTATNI", z.ostatni, error) &&
           cislo("TACHOMETR", z.tachometr) && cislo("TANKOVANI", z.tankovani) && cislo("CENA", z.cena) &&
           cislo("OSTATNI_C", z.ostatniC) && (!Castka::cti(z.tachometr)->jeNula() || a.setInteger("KM", 0, error));
}

// Fills and posts in one step. After a failure it does not cancel, so the record is left to the
// caller.
bool ulozZaznam(Dataset& a, const Zaznam& z, DataError* error)
{
    return vyplnZaznam(a, z, error) && a.post(error);
}

Zaznam nactiZaznam(const Dataset& a, QString* km)
{
    Zaznam z;
    z.datum = a.text("DATUM");
    z.datumDo = a.text("DATUM_DO");
    z.cas = a.text("CAS");
    z.casDo = a.text("CAS_DO");
    z.popis = a.text("POPIS");
    z.tachometr = a.text("TACHOMETR");
    z.osoba = a.text("OSOBA");
    z.tankovani = a.text("TANKOVANI");
    z.cena = a.text("CENA");
    z.ostatni = a.text("OSTATNI");
    z.ostatniC = a.text("OSTATNI_C");
    // KM is not part of the entry's texts, so it is handed out separately and only to callers that
    // ask, such as odeberZaznam.
    if (km)
        *km = a.text("KM");
    return z;
}

// Amount of an entry from its two costs. When one is filled in, its text is returned as typed,
// only trimmed; when both are, their sum, so "500" and "120" give 620. No cost at all, an
// unreadable one or a sum that overflows gives no amount.
std::optional<QString> castkaZaznamu(const QString& cena, const QString& ostatniC)
{
    const bool jeCena = !prazdne(cena), jeOstatni = !prazdne(ostatniC);
    const std::optional<Castka> c = Castka::cti(cena), o = Castka::cti(ostatniC);
    if (jeCena && !jeOstatni)
        return c ? std::optional<QString>(cena.trimmed()) : std::nullopt;
    if (!jeCena && jeOstatni)
        return o ? std::optional<QString>(ostatniC.trimmed()) : std::nullopt;
    if (!jeCena || !c || !o)
        return std::nullopt;
    const std::optional<Castka> s = c->plus(*o);
    return s ? std::optional<QString>(s->text()) : std::nullopt;
}

// --- Links ---

Zrcadla::Zdroj zdroj(const Zaznam& z, const QString& spz, Castka c)
{
    Zrcadla::Zdroj d;
    d.datum = ctiDatum(z.datum.trimmed());
    d.castka = c;
    d.popis = z.popis;
    d.osoba = z.osoba;
    d.spz = spz;
    return d;
}

// No value here means the entry has nothing to mirror: pridejZaznam and odeberZaznam then add no
// links, even with the wallet or the account ticked.
std::optional<Castka> castka(const Zaznam& z)
{
    const std::optional<QString> text = castkaZaznamu(z.cena, z.ostatniC);
    return text ? Castka::cti(*text) : std::nullopt;
}

// --- Confirming the entry dialogs ---

namespace {

// Looks the ticked account up; Hotovo also when no account is ticked.
Krok najdiUcet(const Potvrzeni& p, DataError* error)
{
    if (!p.ucet)
        return Krok::Hotovo;
    // A missing account gets a result of its own, so the caller can tell it from a lookup that
    // failed and ends as Chyba.
    switch (Zrcadla::overUcet(p.slozkaDat, p.cislo, nullptr, error)) {
    case Zrcadla::Stav::Existuje:
        return Krok::Hotovo;
    case Zrcadla::Stav::Chybi:
        return Krok::ChybiUcet;
    case Zrcadla::Stav::Chyba:
        break;
    }
    return Krok::Chyba;
}

// An entry the table could not hold is refused before anything is written.
bool overitelny(const Zaznam& z, DataError* error)
{
    const QString proc = overZaznam(z);
    return proc.isEmpty() || fail(error, DataError::BadValue, proc);
}

// The mirror of the old values gets the new date and, while the entry has
// an amount, the new amount; a mirror that is gone is not made again.
Spoje::Odkaz uprava(Zrcadla::Spoj spoj, const QString& klic, const Zrcadla::Zdroj& stary,
                    const std::optional<Zrcadla::Zdroj>& novy, const QDate& datum)
{
    Spoje::Odkaz o;
    o.spoj = spoj;
    o.klic = klic;
    // Searched by the old values, since those are what the mirror still holds. nove stays unset,
    // and that is what keeps a missing mirror from being written again.
    o.hledani = Zrcadla::hledani(spoj, stary);
    o.zmeny = novy ? Zrcadla::zmeny(spoj, *novy) : Zrcadla::Hodnoty{{"DATUM", datum}};
    return o;
}

// The button's wallet step: the first wallet entry of the old date with the
// car's description, whatever its amount, takes the new values; without one
// a new entry is written.
Spoje::Odkaz prepisPenezenky(const Zrcadla::Zdroj& stary, const Zrcadla::Zdroj& novy)
{
    Spoje::Odkaz o;
    o.spoj = Zrcadla::Spoj::AutoPenezenka;
    o.hledani = {{"DATUM", stary.datum}, {"POPIS", QString(Zrcadla::kAutomobil + stary.spz)}};
    // The same values serve for changing the entry found and for writing a new one, so the wallet
    // ends up the same either way.
    o.zmeny = Zrcadla::nove(o.spoj, novy);
    o.nove = o.zmeny;
    return o;
}

// Writes the entry with its links; then the settings and the odometer chain.
Krok proved(Dataset& a1, const Potvrzeni& p, const Spoje::Zadani& zadani, const std::optional<QString>& pocatekPo,
            DataError* error)
{
    // The settings and the chain come after the links, so a refused or failed write leaves both
    // untouched. Once this step succeeds the entry is stored, and a Chyba from the steps below
    // does not take it back.
    const Spoje::Vysledek v = Spoje::proved(p.slozkaDat, zadani);
    if (v.stav == Spoje::Stav::ChybiCil)
        return Krok::ChybiUcet; // the register changed since it was looked up
    if (v.stav == Spoje::Stav::Chyba) {
        if (error)
            *error = v.chyba;
        return Krok::Chyba;
    }
    // No value in pocatekPo means "leave the initial reading alone"; a value is stored as it
    // stands, "0" included.
    if (pocatekPo && !nastavPocatek(p.spz, *pocatekPo, error))
        return Krok::Chyba;
    if (p.ucet && !Nastaveni::nastav(Auta::kPosledniUcet, p.cislo, error))
        return Krok::Chyba;
    return prepocitejKm(a1, error) ? Krok::Hotovo : Krok::Chyba;
}

// Adds one number field of record r to kam; an empty field adds nothing, and
// neither does the kilometre field of the entry that only carries the initial
// odometer reading (bezPocatku). An overflow is noted in pretekl.
void pricti(const DbfTable& t, int r, Castka& kam, int pole, bool bezPocatku, const QString& s0, bool& pretekl)
{
    // A negative index means the table has no such column, which then counts as nothing.
    if (pole < 0)
        return;
    bool prazdny = false;
    const Castka c = t.castka(r, pole, &prazdny);
    // The comparison is between texts, so s0 has to be written the way Castka::text writes the
    // number. With an initial reading of "1000", a record with 1000 km is left out, as that is the
    // state at the start and not a distance driven.
    if (prazdny || (bezPocatku && c.text() == s0))
        return;
    if (!kam.pricti(c))
        pretekl = true;
}

} // namespace

// Nothing is written until the entry has been checked and the ticked account found. Links are
// added only for an entry that has an amount, one for each ticked target, and Spoje::proved then
// writes them together with the record.
Krok pridejZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, const Zaznam& z, DataError* error)
{
    if (!overitelny(z, error))
        return Krok::Chyba;
    if (const Krok k = najdiUcet(p, error); k != Krok::Hotovo)
        return k;
    Spoje::Zadani zadani;
    zadani.operace = Spoje::Operace::Pridani;
    zadani.zaznam = &a;
    // Holding z by reference is enough, because the whole operation runs before this function
    // returns.
    zadani.vypln = [&z](Dataset& d, DataError* e) { return vyplnZaznam(d, z, e); };
    if (const std::optional<Castka> c = castka(z)) {
        const Zrcadla::Zdroj zn = zdroj(z, p.spz, *c);
        if (p.penezenka)
            zadani.odkazy << Spoje::odkaz(Zrcadla::Spoj::AutoPenezenka, {}, zadani.operace, {}, zn);
        if (p.ucet)
            zadani.odkazy << Spoje::odkaz(Zrcadla::Spoj::AutoUcet, p.cislo, zadani.operace, {}, zn);
    }
    // With pocatecni the odometer text also becomes the car's initial reading. As the first entry
    // in the chain gets its full reading as KM, the two agree and pricti can leave that record
    // out.
    return proved(a1, p, zadani, p.pocatecni ? std::optional<QString>(z.tachometr) : std::nullopt, error);
}

// cesta decides how the wallet is treated. The button rewrites the entry found by date and car, or
// adds one, and needs an amount in the new values. Enter only changes the mirror of the old
// values, and needs an amount in those. The account is handled the same both ways.
Krok upravZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, Cesta cesta, const Zaznam& stary, const Zaznam& novy,
                 DataError* error)
{
    if (!overitelny(novy, error))
        return Krok::Chyba;
    if (const Krok k = najdiUcet(p, error); k != Krok::Hotovo)
        return k;
    const std::optional<Castka> cs = castka(stary), cn = castka(novy);
    // Built even when the old entry had no amount, with zero in its place: prepisPenezenky uses
    // only the date and the plate from it, and both calls of uprava require cs.
    const Zrcadla::Zdroj zs = zdroj(stary, p.spz, cs.value_or(Castka()));
    const std::optional<Zrcadla::Zdroj> zn = cn ? std::optional<Zrcadla::Zdroj>(zdroj(novy, p.spz, *cn)) : std::nullopt;
    const QDate datum = ctiDatum(novy.datum.trimmed());
    Spoje::Zadani zadani;
    zadani.operace = Spoje::Operace::Editace;
    zadani.zaznam = &a;
    zadani.vypln = [&novy](Dataset& d, DataError* e) { return vyplnZaznam(d, novy, e); };
    if (p.penezenka) {
        if (cesta == Cesta::Tlacitko && zn)
            zadani.odkazy << prepisPenezenky(zs, *zn);
        else if (cesta == Cesta::Enter && cs)
            zadani.odkazy << uprava(Zrcadla::Spoj::AutoPenezenka, {}, zs, zn, datum);
    }
    // Only an entry that already had an amount has an account mirror to change; one that gains its
    // amount in this edit gets no account record here.
    if (p.ucet && cs)
        zadani.odkazy << uprava(Zrcadla::Spoj::AutoUcet, p.cislo, zs, zn, datum);
    return proved(a1, p, zadani, p.pocatecni ? std::optional<QString>(novy.tachometr) : std::nullopt, error);
}

// Takes the values from the current record of a, so a must stand on the entry to be deleted. They
// are read before anything is written, because the links are searched for by them.
Krok odeberZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, DataError* error)
{
    QString km;
    const Zaznam z = nactiZaznam(a, &km);
    // Has to be worked out while the entry is still in the table. The result is compared with the
    // stored initial reading at the end; if they match, the reading is reset to "0". An entry
    // without kilometres gives "0" and can match only a reading that is "0" already.
    const std::optional<QString> porovnani = porovnavaciHodnota(a1, ctiDatum(z.datum), z.popis, km, error);
    if (!porovnani)
        return Krok::Chyba;
    if (const Krok k = najdiUcet(p, error); k != Krok::Hotovo)
        return k;
    Spoje::Zadani zadani;
    zadani.operace = Spoje::Operace::Smazani;
    zadani.zaznam = &a;
    if (const std::optional<Castka> c = castka(z)) {
        const Zrcadla::Zdroj zs = zdroj(z, p.spz, *c);
        if (p.penezenka)
            zadani.odkazy << Spoje::odkaz(Zrcadla::Spoj::AutoPenezenka, {}, zadani.operace, zs, {});
        if (p.ucet)
            zadani.odkazy << Spoje::odkaz(Zrcadla::Spoj::AutoUcet, p.cislo, zadani.operace, zs, {});
    }
    // The initial reading goes back to "0" with the initial-state entry.
    const bool pocatecni = pocatek(p.spz) == *porovnani;
    return proved(a1, p, zadani, pocatecni ? std::optional<QString>(QStringLiteral("0")) : std::nullopt, error);
}

// --- Filter ---

bool lzeVybrat(const Kriteria& k)
{
    // At least one criterion must be ticked, and each ticked one must have its value: a complete
    // period, a text or a driver.
    if (!k.podleData && !k.podleTextu && !k.podleRidice)
        return false;
    if (k.podleData && !Kriterium::jeUplne(Kriterium::zTextu(k)))
        return false;
    return (!k.podleTextu || !k.text.isEmpty()) && (!k.podleRidice || !k.ridic.isEmpty());
}

// Builds the filter and the three descriptions shown with it. Incomplete criteria give no value
// and no message; chyba is filled in only for a year that is not accepted, so a caller must not
// count on a text after each refusal.
std::optional<VyberKnihy> sestavVyber(const Kriteria& k, QString* chyba)
{
    if (!lzeVybrat(k))
        return std::nullopt;
    const QString bez = QStringLiteral("bez výběru");
    VyberKnihy v;
    v.popis = {bez, bez, bez}; // "datum", "řidič", "popis"
    QList<Filter> casti;
    if (k.podleData) {
        const Kriterium::Obdobi o = Kriterium::zTextu(k);
        if (o.volba == Kriterium::Obdobi::Volba::Rok && !Kriterium::rokZeSeznamu(o)) {
            if (chyba)
                *chyba = QStringLiteral("Rok „%1“ není rok o čtyřech číslicích.").arg(k.rok.trimmed());
            return std::nullopt;
        }
        casti << Kriterium::filtr(o, "DATUM");
        v.popis[0] = Kriterium::popisVyberu(k);
    }
    if (k.podleRidice) {
        casti << Filter::equal("OSOBA", k.ridic);
        v.popis[1] = k.ridic;
    }
    if (k.podleTextu) {
        casti << Filter::equal("POPIS", k.text);
        v.popis[2] = k.text;
    }
    // A record has to meet every ticked criterion. casti holds at least one filter here, because
    // lzeVybrat refuses criteria with nothing ticked.
    v.filtr = Filter::all(casti);
    return v;
}

// --- Statistics ---

std::optional<Soucty> soucty(Dataset& a1, const QDate& od, const QDate& do_, const QString& pocatek, DataError* error)
{
    // Remembered so that a table the caller had open stays open and one opened here is closed
    // again. The filter is dropped in both cases and not put back.
    const bool bylOtevreny = a1.isOpen();
    a1.clearFilter();
    if (!a1.open(error))
        return std::nullopt;
    const DbfTable& t = *a1.table();
    const int fDatum = t.fieldIndex("DATUM"), fTank = t.fieldIndex("TANKOVANI"), fCena = t.fieldIndex("CENA"),
              fKm = t.fieldIndex("KM");
    Soucty s;
    bool pretekl = false;
    const QString s0 = pocatek.trimmed();
    a1.forEachRow([&](int r) {
        // Both bounds are inclusive, and an invalid one leaves its side open. As soon as either is
        // set, records without a valid date drop out; with neither set they are counted too.
        if (od.isValid() || do_.isValid()) {
            const QDate d = t.date(r, fDatum);
            if (!d.isValid() || (od.isValid() && d < od) || (do_.isValid() && d > do_))
                return;
        }
        ++s.zaznamu;
        pricti(t, r, s.litry, fTank, false, s0, pretekl);
        pricti(t, r, s.penize, fCena, false, s0, pretekl);
        pricti(t, r, s.km, fKm, true, s0, pretekl);
    });
    if (!bylOtevreny)
        a1.close();
    // Checked after the scan, once the table has been closed if need be. One overflowing column
    // discards the whole result, so no partial sum gets out.
    if (pretekl) {
        fail(error, DataError::BadValue, QStringLiteral("Součet knihy jízd je příliš velký."));
        return std::nullopt;
    }
    return s;
}

// Litres per 100 km to two decimals: 40 litres over 500 km is 4000 / 500 = 8. Zero or negative
// litres or kilometres give no value, which also keeps the division away from zero.
std::optional<Castka> spotreba(Castka litry, Castka km)
{
    if (litry <= Castka() || km <= Castka())
        return std::nullopt;
    // litres x 100 is exact; the quotient is rounded once.
    const std::optional<Castka> sto = litry.krat(*Castka::zKorun(100));
    return sto ? sto->deleno(km, 2) : std::nullopt;
}

// Price of one litre to two decimals: 1500 for 40 litres gives 37.50. Zero money, zero litres or a
// failed division gives 0, so the caller always has a number to show.
Castka cenaZaLitr(Castka penize, Castka litry)
{
    if (penize.jeNula() || litry.jeNula())
        return Castka();
    return penize.deleno(litry, 2).value_or(Castka());
}

std::optional<Tankovani> tankovani(TDataModule1& data, const QDate& od, const QDate& do_, DataError* error)
{
    // The initial reading is left empty because only the litres and the money are used here, never
    // the kilometres.
    const std::optional<Soucty> s = soucty(data.sada(QStringLiteral("A1")), od, do_, QString(), error);
    if (!s)
        return std::nullopt;
    if (s->zaznamu == 0)
        return Tankovani{};
    // Each value is worked out only if the one before it succeeded, so the single test of cena
    // below covers all three.
    const std::optional<QString> litry = data.mezisoucet("A_CELKEM", s->litry, error);
    const std::optional<QString> penize = litry ? data.mezisoucet("A_CENA", s->penize, error) : std::nullopt;
    const std::optional<QString> cena =
        penize ? data.mezisoucet("A_CELKEM", cenaZaLitr(s->penize, s->litry), error) : std::nullopt;
    if (!cena)
        return std::nullopt;
    return Tankovani{*litry + QStringLiteral(" litrů za ") + *penize + QStringLiteral(" Kč"),
                     *cena + QStringLiteral(" Kč")};
}

// A consumption that cannot be computed is an ordinary answer with its own text; no value means
// that mezisoucet failed.
std::optional<QString> textSpotreby(TDataModule1& data, const Soucty& s, DataError* error)
{
    const std::optional<Castka> c = spotreba(s.litry, s.km);
    if (!c)
        return kNelzeSpocitat;
    const std::optional<QString> t = data.mezisoucet("A_CELKEM", *c, error);
    if (!t)
        return std::nullopt;
    return *t + QStringLiteral(" litrů na 100 km");
}

// One pass over the table fills both the totals of each year and the months of rok. Records
// without a valid date belong to no period and are left out, unlike in soucty without bounds.
std::optional<PrehledKnihy> prehledKnihy(Dataset& a1, int rok, const QString& pocatek, DataError* error)
{
    const bool bylOtevreny = a1.isOpen();
    a1.clearFilter();
    if (!a1.open(error))
        return std::nullopt;
    const DbfTable& t = *a1.table();
    const int fDatum = t.fieldIndex("DATUM"), fTank = t.fieldIndex("TANKOVANI"), fCena = t.fieldIndex("CENA"),
              fKm = t.fieldIndex("KM"), fOstatni = t.fieldIndex("OSTATNI_C");
    PrehledKnihy p;
    p.rok = rok;
    // QMap keeps its keys sorted, so p.roky comes out in ascending order whatever the order of the
    // records.
    QMap<int, Naklady> roky;
    bool pretekl = false;
    const QString s0 = pocatek.trimmed();
    a1.forEachRow([&](int r) {
        const QDate d = fDatum < 0 ? QDate() : t.date(r, fDatum);
        if (!d.isValid())
            return;
        // The year and the month are added up by the same rules, the left-out initial reading
        // included, so the months of rok agree with its yearly total.
        const auto pridej = [&](Naklady& n) {
            ++n.zaznamu;
            pricti(t, r, n.palivo, fCena, false, s0, pretekl);
            pricti(t, r, n.ostatni, fOstatni, false, s0, pretekl);
            pricti(t, r, n.litry, fTank, false, s0, pretekl);
            pricti(t, r, n.km, fKm, true, s0, pretekl);
        };
        pridej(roky[d.year()]);
        if (d.year() == rok)
            pridej(p.mesice[size_t(d.month() - 1)]);
    });
    if (!bylOtevreny)
        a1.close();
    if (pretekl) {
        fail(error, DataError::BadValue, QStringLiteral("Součet knihy jízd je příliš velký."));
        return std::nullopt;
    }
    for (auto it = roky.cbegin(); it != roky.cend(); ++it)
        p.roky.append({it.key(), it.value()});
    return p;
}

// Turns the sums into two charts and a table without reading any data. Both charts come from the
// same lambda and differ only in their periods: the months of one year, or whole years. Costs are
// columns in Kč on axis 0, consumption is a line on axis 1.
Graf::Prehled grafKnihy(const PrehledKnihy& p, const QString& spz)
{
    const QString kc = QStringLiteral("Kč");
    const QString naSto = QStringLiteral("l/100 km");
    Graf::Prehled out;
    out.modul = QStringLiteral("Automobil %1").arg(spz);
    out.rok = p.rok;
    auto graf = [&](const QString& nadpis, const QStringList& kategorie, const QList<Naklady>& obdobi) {
        Graf::Popis g;
        g.nadpis = nadpis;
        g.kategorie = kategorie;
        g.osy[0] = {kc, kc};
        g.osy[1] = {QStringLiteral("Spotřeba (l/100 km)"), naSto};
        Graf::Rada palivo{QStringLiteral("Pohonné hmoty"), Graf::Druh::Sloupce, {}, 0};
        Graf::Rada ostatni{QStringLiteral("Ostatní náklady"), Graf::Druh::Sloupce, {}, 0};
        Graf::Rada spotreba{QStringLiteral("Spotřeba na 100 km"), Graf::Druh::Cara, {}, 1};
        for (const Naklady& n : obdobi) {
            palivo.hodnoty << n.palivo;
            ostatni.hodnoty << n.ostatni;
            // The qualifier is needed: the series named spotreba hides the function of the same
            // name here. A period without fuel or kilometres hands over an empty value, not a
            // zero.
            spotreba.hodnoty << Auta::spotreba(n.litry, n.km);
        }
        g.rady = {palivo, ostatni, spotreba};
        return g;
    };
    QList<Naklady> mesice(p.mesice.begin(), p.mesice.end());
    out.rokGraf = graf(QStringLiteral("Rok %1").arg(p.rok), Graf::zkratkyMesicu(), mesice);
    int zaznamu = 0;
    // Counts records and not amounts, so a year whose entries carry no costs is still not called
    // empty.
    for (const Naklady& n : mesice)
        zaznamu += n.zaznamu;
    if (zaznamu == 0)
        out.rokGraf.prazdno = QStringLiteral("V roce %1 nejsou žádné záznamy.").arg(p.rok);
    QStringList roky;
    QList<Naklady> souctyRoku;
    for (const auto& [rok, n] : p.roky) {
        roky << QString::number(rok);
        souctyRoku << n;
    }
    out.srovnani = graf(QStringLiteral("Srovnání let"), roky, souctyRoku);
    if (roky.isEmpty())
        out.srovnani.prazdno = QStringLiteral("Nejsou žádné záznamy.");

    out.hlavicka = {QStringLiteral("Měsíc"), QStringLiteral("Pohonné hmoty"), QStringLiteral("Ostatní náklady"),
                    QStringLiteral("Litrů"), QStringLiteral("Km"), QStringLiteral("Spotřeba")};
    auto radek = [&](const QString& nazev, const Naklady& n) {
        const std::optional<Castka> s = Auta::spotreba(n.litry, n.km);
        return QStringList{nazev,
                           Graf::text(n.palivo, kc),
                           Graf::text(n.ostatni, kc),
                           Graf::text(n.litry, {}),
                           n.km.text(),
                           s ? Graf::text(*s, naSto) : QString()};
    };
    const QStringList nazvy = Kniha::nazvyMesicu();
    // All twelve months get a row, including those without records.
    for (int i = 0; i < 12; ++i)
        out.tabulka << radek(nazvy[i], p.mesice[size_t(i)]);
    // The total is the yearly sum from prehledKnihy, with consumption computed from the year's
    // litres and kilometres and not averaged over the months. A year without records is not in
    // p.roky and gets no total row.
    for (const auto& [rok, n] : p.roky)
        if (rok == p.rok)
            out.tabulka << radek(QStringLiteral("Celkem"), n);
    return out;
}

std::optional<Graf::Prehled> prehled(TDataModule1& data, const QString& spz, int rok, DataError* error)
{
    // The car's initial reading is passed along so that its kilometres do not lower the
    // consumption shown.
    const std::optional<PrehledKnihy> p = prehledKnihy(data.sada(QStringLiteral("A1")), rok, pocatek(spz), error);
    if (!p)
        return std::nullopt;
    return grafKnihy(*p, spz);
}

// Average over the whole logbook: with no bounds given, records without a date count as well.
std::optional<QString> prumernaSpotreba(TDataModule1& data, const QString& spz, DataError* error)
{
    const std::optional<Soucty> s = soucty(data.sada(QStringLiteral("A1")), {}, {}, pocatek(spz), error);
    if (!s)
        return std::nullopt;
    return textSpotreby(data, *s, error);
}

// Empty when no initial reading is stored for the plate.
QString pocatek(const QString& spz)
{
    return Nastaveni::ctiText(sekce(), spz, QString());
}

// Stores the text unchanged. Sums compare it with Castka::text, so its form matters as well as its
// value.
bool nastavPocatek(const QString& spz, const QString& hodnota, DataError* error)
{
    return Nastaveni::zapisText(sekce(), spz, hodnota, error);
}

} // namespace Auta
