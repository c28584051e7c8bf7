#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Obdobi.h"
#include "Zrcadla.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
// Creates the logbook of a new car as a copy of the template Zaloha/auto.dbf,
// never over an existing table. The error text is the one the program has
// always shown for a failed copy.
bool zalozKnihu(const QString& slozkaDat, const QString& spz, DataError* error = nullptr);
// Removes the current record of the register cursor. The logbook files go
// with it only when no other register record names the same plate, so a
// duplicate record never takes the remaining car's logbook along.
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
// state and posts it.
bool ulozZaznam(Dataset& a, const Zaznam& z, DataError* error = nullptr);
// The entry at a's current record, numbers in their shortest form, KM aside.
Zaznam nactiZaznam(const Dataset& a, QString* km = nullptr);

// The amount of an entry for its mirrors: the price or the other cost as
// typed when only one is filled, their exact sum when both are, nothing
// when neither is (or a text is no amount).
std::optional<QString> castkaZaznamu(const QString& cena, const QString& ostatniC);

// --- Links ---

// The mirror of an entry as the links see it.
Zrcadla::Zdroj zdroj(const Zaznam& z, const QString& spz);

// The car's links pass through these few calls only, so the way mirrors are
// written can change in one place.
enum class Kam
{
    Penezenka,
    Ucet,
};
// Looks an account up (Existuje, Chybi or Chyba).
Zrcadla::Stav overUcet(const QString& slozkaDat, const QString& cislo, std::optional<Zrcadla::Cil>* cil,
                       DataError* error = nullptr);
// A new mirror of z; nothing is written when z has no amount.
bool pridejZrcadlo(const QString& slozkaDat, const Zrcadla::Cil& cil, Kam druh, const Zrcadla::Zdroj& z,
                   DataError* error = nullptr);
// The button path's wallet step: the first wallet entry of the old date with
// the car's description, whatever its amount, is updated (or a new one
// appended) with the new values and the driver.
bool prepisZrcadloPenezenky(const QString& slozkaDat, const Zrcadla::Zdroj& stary, const Zrcadla::Zdroj& novy,
                            DataError* error = nullptr);
// The mirror of the old values (date, amount, description) gets the new
// date and, when the new entry has an amount, the new amount. Without a
// match nothing is written.
bool upravZrcadlo(const QString& slozkaDat, const Zrcadla::Cil& cil, Kam druh, const Zrcadla::Zdroj& stary,
                  const Zrcadla::Zdroj& novy, DataError* error = nullptr);
// Deletes the mirror of z's values, if there is one.
bool smazZrcadlo(const QString& slozkaDat, const Zrcadla::Cil& cil, Kam druh, const Zrcadla::Zdroj& z,
                 DataError* error = nullptr);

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

// Adding (a in insert state). The account is looked up before anything is
// written, so a missing account leaves no wallet mirror or setting behind
// and a repeated confirmation writes each of them once.
Krok pridejZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, const Zaznam& z, DataError* error = nullptr);

// Editing (a in edit state, stary its values when the dialog opened).
// The button runs the wallet step W1, the account step A and then saves;
// Enter saves first, then runs W2 and A. On the button path the account is
// looked up before W1, so a missing account leaves everything as it was.
// On the Enter path a missing account comes after the entry was saved:
// ChybiUcet then means the entry is stored, and only krokUctu() may follow.
enum class Cesta
{
    Tlacitko,
    Enter,
};
Krok upravZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, Cesta cesta, const Zaznam& stary, const Zaznam& novy,
                 DataError* error = nullptr);

// Deleting the current entry of a (after the user's "Ano"). ChybiUcet
// means the entry is deleted already; only krokUctu() may follow.
Krok odeberZaznam(Dataset& a, Dataset& a1, const Potvrzeni& p, DataError* error = nullptr);

// The account step alone, for a confirmation repeated after a missing
// account once the entry was stored or deleted: it never touches an entry
// of the logbook. novy is nothing for a deletion.
Krok krokUctu(const Potvrzeni& p, const Zaznam& stary, const std::optional<Zaznam>& novy, DataError* error = nullptr);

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

int posledniDen(int mesic, int rok);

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

// a ÷ b rounded to `mista` decimal places, half away from zero, exactly;
// nothing when b is 0 or the result is out of range.
std::optional<Castka> podil(Castka a, Castka b, int mista = 2);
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

// The initial odometer reading of a car, as stored ("" when missing).
QString pocatek(const QString& spz);
bool nastavPocatek(const QString& spz, const QString& hodnota, DataError* error = nullptr);

} // namespace Auta
