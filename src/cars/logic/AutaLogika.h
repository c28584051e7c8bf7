#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Graf.h"
#include "Obdobi.h"
#include "RegistrTabulek.h"
#include "Zrcadla.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dataset;
class TDataModule1;

// The rules of the cars, without any window: the register, the logbook's
// entries and their odometer chain, the links into the wallet and the
// accounts, the filter and the statistics.
namespace Auta {

inline const QString kAutoChybi = QStringLiteral("zadaný automobil neexistuje v databázi automobilů!");
inline const QString kOtazkaAuto = QStringLiteral("Opravdu chcete vybraný automobil odstranit?!");
inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");
inline const QString kUcetChybiPridani = QStringLiteral("Zadaný účet neexistuje v databázi účtů!");
inline const QString kUcetChybi = QStringLiteral("Vybraný účet neexistuje v databázi účtů!");
inline const QString kNelzeSpocitat = QStringLiteral("prům. spotřebu nyní nelze spočítat");

// --- Register ---

// The logbook file of a plate; nothing (and *error) when the plate would
// name a file outside the data folder.
std::optional<QString> souborKnihy(const QString& spz, DataError* error = nullptr);
// Creates the logbook of a car as a copy of the template Zaloha/auto.dbf,
// never over an existing table; the error text is the frame's copy message.
bool zalozKnihu(const QString& slozkaDat, const QString& spz, DataError* error = nullptr);
// Adds the record appended in registr (filled in, not posted) with its
// logbook, through the frame's register of tables.
RegistrTabulek::Pridani pridejAuto(Dataset& registr, const QString& slozkaDat, DataError* error = nullptr);
// Removes the current record of the register cursor; its logbook goes with
// it only when no other record names the same plate.
bool odeberAuto(Dataset& registr, const QString& slozkaDat, DataError* error = nullptr);
// The detail dialog's values of one car: total kilometres and last trip.
struct Podrobnosti
{
    QString km;            // "0" for an empty logbook
    QString posledniJizda; // d.M.yyyy, empty without entries
};
std::optional<Podrobnosti> podrobnosti(const QString& slozkaDat, const QString& spz, DataError* error = nullptr);

// --- Odometer chain ---

// KM of each entry from the readings in date order: nothing for an entry
// without a reading (left as it is), 0 for a reading of 0, otherwise the
// reading less the previous one. Readings are taken in whole kilometres
// (half away from zero) before the difference, so the KM of a logbook add up
// to its latest reading even when readings carry decimals.
QList<std::optional<qint64>> kmRetezu(const QList<std::optional<Castka>>& tachometry);
// Runs the chain over every entry of the logbook seen by a1 (no filter, in
// DATUM order; entries of one date in stored order) and writes the KM that
// changed. a1 is closed afterwards.
bool prepocitejKm(Dataset& a1, DataError* error = nullptr);
// Sum of KM over every entry ("0" for an empty logbook). a1 is opened if
// needed, read without a filter and left open.
std::optional<QString> celkemKm(Dataset& a1, DataError* error = nullptr);
// The value the initial odometer reading is compared with for the entry
// (DATUM, POPIS) whose KM is km: "0" when km is empty or 0, otherwise the
// running total of KM in date order up to and including the first entry of
// that date and description.
std::optional<QString> porovnavaciHodnota(Dataset& a1, const QDate& datum, const QString& popis, const QString& km,
                                          DataError* error = nullptr);

// --- Entries ---

// An entry as the dialogs enter it, every field as typed.
struct Zaznam
{
    QString datum, datumDo, cas, casDo, popis, tachometr, osoba, tankovani, cena, ostatni, ostatniC;
    bool operator==(const Zaznam&) const = default;
};
// Date and description given: the action button may be pressed.
bool lzeUlozit(const Zaznam& z);
// Why the entry cannot be stored (a date or number the table cannot hold), or empty.
QString overZaznam(const Zaznam& z);
// The entry as it is stored: an empty end date becomes the date, an empty
// odometer reading "0" (with KM 0).
Zaznam doplneny(Zaznam z);
// Writes z (checked, completed) into a's current record in append or edit
// state, without posting it; ulozZaznam() posts as well.
bool vyplnZaznam(Dataset& a, const Zaznam& z, DataError* error = nullptr);
bool ulozZaznam(Dataset& a, const Zaznam& z, DataError* error = nullptr);
// The entry at a's current record, numbers in their shortest form, KM aside.
Zaznam nactiZaznam(const Dataset& a, QString* km = nullptr);

// The amount of an entry for its mirrors: the price or the other cost as
// typed when only one is filled, their exact sum when both are, nothing
// when neither is (or a text is no amount).
std::optional<QString> castkaZaznamu(const QString& cena, const QString& ostatniC);

// --- Links ---

// The mirror source of an entry with amount c.
Zrcadla::Zdroj zdroj(const Zaznam& z, const QString& spz, Castka c);
// The amount of an entry as a number; nothing when it has none.
std::optional<Castka> castka(const Zaznam& z);

// --- Confirming the entry dialogs ---

// What a confirmation links the entry to, and for which car.
struct Potvrzeni
{
    QString slozkaDat;
    QString spz;
    bool penezenka = false; // "Propojit s peněženkou"
    bool ucet = false;      // "Propojit s účtem číslo"
    QString cislo;          // the account chosen
    bool pocatecni = false; // "Nastavit jako počáteční stav": "ano"
};
enum class Krok
{
    Hotovo,
    ChybiUcet, // the account is not in the register: warn, keep the dialog open
    Chyba,     // a table or settings error, in *error
};

// Every confirmation goes through the frame's one write of an entry with
// its mirrors (Spoje): the entry and its mirrors are written all or
// nothing. The account is looked up first, so a missing account writes
// nothing at all, on every path, and a repeated confirmation writes each
// mirror once.

// Adding (a in insert state).
Krok pridejZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, const Zaznam& z, DataError* error = nullptr);

// Editing (a in edit state, stary its values when the dialog opened). The
// button updates the first wallet entry of the old date with the car's
// description whatever its amount (or adds one); Enter updates only the
// wallet mirror of the old date, amount and description. The account
// mirror of the old values gets the new date and amount; none is created.
enum class Cesta
{
    Tlacitko,
    Enter,
};
Krok upravZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, Cesta cesta, const Zaznam& stary, const Zaznam& novy,
                 DataError* error = nullptr);

// Deleting the current entry of a (after the user's "Ano") with its mirrors.
Krok odeberZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, DataError* error = nullptr);

// --- Filter ---

struct Kriteria : Kriterium::ObdobiTexty
{
    bool podleTextu = false;
    QString text;
    bool podleRidice = false;
    QString ridic;
};
// Something ticked and every ticked criterion filled in.
bool lzeVybrat(const Kriteria& k);
// The condition of the ticked criteria and the page's lines "datum",
// "řidič", "popis". A year or date that is none gives nothing and *chyba.
struct VyberKnihy
{
    Filter filtr;
    QStringList popis;
};
std::optional<VyberKnihy> sestavVyber(const Kriteria& k, QString* chyba = nullptr);

// --- Statistics ---

// Sums of the refuellings of a period (null dates: every entry). Empty
// fields are skipped; km leaves out every entry whose KM text equals the
// initial reading pocatek.
struct Soucty
{
    int zaznamu = 0;
    Castka litry, penize, km;
};
std::optional<Soucty> soucty(Dataset& a1, const QDate& od, const QDate& do_, const QString& pocatek,
                             DataError* error = nullptr);

// litres × (100 ÷ km), rounded to two places; nothing unless both are above 0.
std::optional<Castka> spotreba(Castka litry, Castka km);
// money ÷ litres, or 0 unless both differ from 0.
Castka cenaZaLitr(Castka penize, Castka litry);

// The result lines of the refuelling statistics, passed through the
// scratch table; both empty for a period without entries.
struct Tankovani
{
    QString soucet; // "85,5 litrů za 2650 Kč"
    QString cena;   // "31 Kč"
    bool operator==(const Tankovani&) const = default;
};
std::optional<Tankovani> tankovani(TDataModule1& data, const QDate& od, const QDate& do_, DataError* error = nullptr);
// "… litrů na 100 km" over every entry, or the text that it cannot be computed.
std::optional<QString> prumernaSpotreba(TDataModule1& data, const QString& spz, DataError* error = nullptr);
// The line for given sums, through the scratch table.
std::optional<QString> textSpotreby(TDataModule1& data, const Soucty& s, DataError* error = nullptr);

// --- The year at a glance (charts) ---

// Exact costs of a period by kind (fuel: CENA, other costs: OSTATNI_C),
// litres and kilometres (the initial-state entry left out as above).
struct Naklady
{
    Castka palivo, ostatni, litry, km;
    int zaznamu = 0;
    bool operator==(const Naklady&) const = default;
};
struct PrehledKnihy
{
    int rok = 0;
    std::array<Naklady, 12> mesice;
    QList<std::pair<int, Naklady>> roky; // every year with entries, ascending
};
// One pass over the logbook seen by a1 (opened if needed, no filter; left
// as it was found). An entry without a valid date counts nowhere.
std::optional<PrehledKnihy> prehledKnihy(Dataset& a1, int rok, const QString& pocatek, DataError* error = nullptr);
// Costs per month as bars by kind with the consumption per 100 km as a line
// on its own axis; the years side by side the same way; the month table.
Graf::Prehled grafKnihy(const PrehledKnihy& p, const QString& spz);
std::optional<Graf::Prehled> prehled(TDataModule1& data, const QString& spz, int rok, DataError* error = nullptr);

// The initial odometer reading of a car, as stored ("" when missing).
QString pocatek(const QString& spz);
bool nastavPocatek(const QString& spz, const QString& hodnota, DataError* error = nullptr);

} // namespace Auta
