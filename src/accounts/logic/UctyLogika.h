#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Graf.h"
#include "Obdobi.h"
#include "Porovnani.h"
#include "Puvod.h"
#include "Spoje.h"
#include "Zrcadla.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Dataset;
class TDataModule1;

// The rules of one account's movements, without any window: choosing the
// account, its balance, the movements and their mirrors in the wallet and
// the logbooks, the filter and the statistics.
namespace Ucty {

inline const QString kUcetNeexistuje = QStringLiteral("Zadaný účet neexistuje v databázi účtů!");
inline const QString kAutoChybi = QStringLiteral("Zadaný automobil neexistuje v databázi automobilů!");
inline const QString kOtazkaUcet = QStringLiteral("Opravdu chcete tento účet odstranit?");
inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");

// --- The chosen account ---

// Points U and U1 at the account's movement table, orders U by `razeni`
// (a field, empty for stored order), opens both without a filter at their
// last record. A missing or unreadable table is an error whose text says
// which account it is, what is wrong and what to do.
enum class Otevreni
{
    Otevreno,
    ChybiTabulka,
    Chyba,
};
Otevreni otevriUcet(TDataModule1& data, const QString& cislo, const QString& razeni, DataError* error = nullptr);

// Closes U and U1 and forgets their table, so that entering the page opens
// only the account `Default` names, never a table removed meanwhile.
void zavriUcet(TDataModule1& data);

// The account's balance: every movement's CASTKA through U1 (never
// filtered), rounded through U_CELKEM of the scratch table; "0" when the
// account has no movements.
std::optional<QString> zustatek(TDataModule1& data, DataError* error = nullptr);
// The same for the movements that pass filtr; "0" when none does.
std::optional<QString> soucetVyberu(TDataModule1& data, const Filter& filtr, DataError* error = nullptr);

// --- Movements ---

struct Pohyb
{
    QString datum, castka, popis; // as typed or as stored
    bool operator==(const Pohyb&) const = default;
};
// The action button may be pressed: a date text, and an amount text that is neither empty nor "-".
bool lzeUlozit(const Pohyb& p);
// "Příjem", "Výdaj" or "Není zadána částka".
QString znamenko(const QString& castka);
// Why the movement cannot be stored, or empty.
QString overPohyb(const Pohyb& p);
// Writes p into u's current record (append or edit state), not posted.
bool vyplnPohyb(Dataset& u, const Pohyb& p, DataError* error = nullptr);
Pohyb nactiPohyb(const Dataset& u);

// --- Links ---

// The warning of a car that is not in the register, and what happened to the movement.
inline const QString kUlozenBezPropojeni =
    QStringLiteral("Pohyb byl uložen bez propojení. Opravte SPZ a potvrďte okno znovu, propojení se zapíše jednou; "
                   "pohyb nepřidávejte podruhé.");
inline const QString kZmenyNeulozeny = QStringLiteral("Změny nebyly uloženy.");
inline const QString kNeodstranen = QStringLiteral("Pohyb nebyl odstraněn.");
QString varovani(Spoje::Operace operace);

struct Propojeni
{
    bool penezenka = false;
    bool automobil = false;
    QString spz;
    Zrcadla::Naklad naklad = Zrcadla::Naklad::PohonneHmoty;
};

// Writes a change of the movement at u's current record (appended, in edit
// state, or to be deleted) with the mirrors of the ticked links, as one
// checked operation: a missing car writes no mirror (adding still stores
// the movement), a failing write leaves every table as it was. cislo is
// the account's number for the wallet mirror's description; stary are the
// values the mirrors carry now, novy the values typed.
Spoje::Vysledek proved(const QString& slozkaDat, Spoje::Operace operace, Dataset& u, const Propojeni& p,
                       const QString& cislo, const Pohyb& stary, const Pohyb& novy);

// --- Filter ---

struct Kriteria : Kriterium::ObdobiTexty
{
    using Operator = Kriterium::Porovnani::Operator;
    bool podleCastky = false;
    Operator op = Operator::Rovno;
    QString castka;
    bool podleTextu = false;
    QString text;
};
// Something ticked and every ticked criterion filled in ("od" not after "do").
bool lzeVybrat(const Kriteria& k);
// The condition and the lines "datum", "částka", "text". A year, date or
// amount that is none gives nothing and *chyba; the page keeps its filter.
std::optional<Vyber> sestavVyber(const Kriteria& k, QString* chyba = nullptr);

// The filter dialog's lists from every movement of u1: amounts lowest
// first, descriptions in text order, each once, empty values left out.
struct Seznamy
{
    QStringList castky, popisy;
};
std::optional<Seznamy> seznamy(const Dataset& u1, DataError* error = nullptr);

// --- Statistics ---

struct Statistika
{
    QString prijmy, vydaje, bilance, zustatek; // each with " Kč"; zustatek empty for a year
    bool operator==(const Statistika&) const = default;
};
// The ledger's statistics of the month or year (Kniha), read through data's
// U1, with the month's end balance rounded through P_CELKEM.
std::optional<Statistika> mesicni(TDataModule1& data, int mesic, int rok, DataError* error = nullptr);
std::optional<Statistika> rocni(TDataModule1& data, int rok, DataError* error = nullptr);
// The year at a glance for the charts, exact, read through U1; ucet names
// the account in the titles.
std::optional<Graf::Prehled> prehled(TDataModule1& data, const QString& ucet, int rok, DataError* error = nullptr);

} // namespace Ucty
