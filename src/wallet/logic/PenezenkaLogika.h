#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Graf.h"
#include "Kniha.h"
#include "Obdobi.h"
#include "Porovnani.h"
#include "Spoje.h"
#include "Zrcadla.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Dataset;
class TDataModule1;

// The rules of the wallet, without any window: entries and their amount
// text, the links into accounts and logbooks, the cash balance, the filter
// and the statistics.
namespace Penezenka {

inline const QString kPrijem = QStringLiteral("Příjem");
inline const QString kVydaj = QStringLiteral("Výdaj");
inline const QString kNezadana = QStringLiteral("Není zadána částka");
inline const QString kNeniCislo = QStringLiteral("Částka není číslo");
inline const QString kDesetinnaMista = QStringLiteral("Nejvýše dvě desetinná místa");
inline const QString kPrilisVelka = QStringLiteral("Částka je příliš velká");
inline const QString kUcetChybi = QStringLiteral("Zadaný účet neexistuje v databázi účtů!");
inline const QString kAutoChybi = QStringLiteral("Zadaný automobil neexistuje v databázi automobilů!");
inline const QString kUlozenBezPropojeni =
    QStringLiteral("Záznam byl uložen bez propojení. Opravte výběr a potvrďte okno znovu, propojení se zapíše jednou; "
                   "záznam nepřidávejte podruhé.");
inline const QString kZmenyNeulozeny = QStringLiteral("Změny nebyly uloženy.");
inline const QString kNeodstranen = QStringLiteral("Záznam nebyl odstraněn.");
inline const QString kOtazka = QStringLiteral("Opravdu chcete tento záznam odstranit?");

// --- Entries ---

// What the sign indicator reads and whether the action button may be
// pressed: a date and a storable amount are needed. The last three say
// what is wrong with an amount typed.
enum class Znamenko
{
    Prijem,
    Vydaj,
    Nezadana,
    NeniCislo,      // "1-2", "1,,2"
    DesetinnaMista, // "2,675"
    PrilisVelka,    // more digits than CASTKA holds
};

// Characters the amount field takes: CASTKA's width.
int delkaCastky();
// What is wrong with an amount as typed, or nothing when CASTKA can hold it.
std::optional<Znamenko> vadaCastky(const QString& text);
// An amount as typed that CASTKA can hold: a number in the Czech form with
// at most two decimal places that fits the field. Nothing for "", "-",
// "1-2", "1,,2", "1,234", "1234567890123".
std::optional<Castka> castkaZTextu(const QString& text);
bool lzeUlozit(const QString& datum, const QString& castka);
Znamenko znamenko(const QString& datum, const QString& castka);
QString textZnamenka(Znamenko z);

// An entry as the dialogs enter it, every field as typed.
struct Zaznam
{
    QString datum, castka, popis, osoba, poznamka;
    bool operator==(const Zaznam&) const = default;
};
// Why the entry cannot be posted, or empty.
QString overZaznam(const Zaznam& z);
// A table error as the entry dialogs tell it, in the window's words: the
// only value that can outgrow its field is the amount, in the entry or, on
// a mirror, in the linked account's or car's table.
QString zpravaChyby(const DataError& e, bool zrcadlo);
// Writes z into p's current record (append or edit state) without posting
// it; ulozZaznam() posts it too. z must have passed overZaznam(); false and
// *error on a table error.
bool vyplnZaznam(Dataset& p, const Zaznam& z, DataError* error = nullptr);
bool ulozZaznam(Dataset& p, const Zaznam& z, DataError* error = nullptr);
// The entry at p's current record, the amount in its shortest form.
Zaznam nactiZaznam(const Dataset& p);
Zrcadla::Zdroj zdroj(const Zaznam& z, Zrcadla::Naklad naklad);

// --- Links ---

struct Propojeni
{
    bool ucet = false;
    QString cislo;
    bool automobil = false;
    QString spz;
    Zrcadla::Naklad naklad = Zrcadla::Naklad::PohonneHmoty;
};

// The ticked links as Spoje::proved() takes them, the account first. On
// editing, the car mirror is looked for with the kind ticked now: the
// dialog does not know the kind it was written with.
QList<Spoje::Odkaz> odkazy(const Propojeni& p, Spoje::Operace operace, const Zaznam& stary, const Zaznam& novy);

// Which ticked target its register does not name.
enum class Kontrola
{
    Vse,
    ChybiUcet,
    ChybiAuto,
};
Kontrola kontrola(const Propojeni& p, const Spoje::Vysledek& v);
// The warning for a missing target (empty for Vse), saying what became of
// the entry: on adding it is saved without its links, so that nobody adds it again.
QString varovani(Kontrola k, Spoje::Operace operace);

// --- Cash balance and sums ---

// The wallet as a ledger: data's P1 on Penezenka.dbf, rounded through P_CELKEM.
Kniha::Popis kniha();
// The sum of every entry's CASTKA through data's P1 (never filtered),
// rounded through P_CELKEM of the scratch table; "0" for an empty wallet.
std::optional<QString> hotovost(TDataModule1& data, DataError* error = nullptr);
// The same for the entries that pass filtr; "0" when none does.
std::optional<QString> soucetVyberu(TDataModule1& data, const Filter& filtr, DataError* error = nullptr);

// --- Filter ---

// The date criterion comes first, as every filter dialog collects it.
struct Kriteria : Kriterium::ObdobiTexty
{
    using Operator = Kriterium::Porovnani::Operator;
    bool podleCastky = false;
    Operator op = Operator::Rovno;
    QString castka;
    bool podleTextu = false;
    QString text;
    bool podleOsoby = false;
    QString osoba;
};

constexpr int kPrvniRok = Kriterium::kPrvniRok;
constexpr int kPosledniRok = Kriterium::kPosledniRok;

// Something ticked and every ticked criterion filled in; a range with both
// dates read must not end before it starts. Whether the texts are a year,
// dates and a number is told by sestavVyber(), so the user learns why not.
bool lzeVybrat(const Kriteria& k);
// The condition of the ticked criteria and the lines "datum", "částka",
// "text", "osoba", the date and the amount as typed. A year, date or amount that is no year or no number gives
// nothing and *chyba; the page's filter is then left as it was.
struct VyberPenezenky
{
    Filter filtr;
    QStringList popis;
};
std::optional<VyberPenezenky> sestavVyber(const Kriteria& k, QString* chyba = nullptr);

// The filter dialog's lists from every entry of p1 (opened and closed
// again): amounts lowest first as amount text, descriptions and persons in
// text order; each once, empty values left out.
struct Seznamy
{
    QStringList castky, popisy, osoby;
};
std::optional<Seznamy> seznamyVyberu(Dataset& p1, DataError* error = nullptr);
// The descriptions alone, for the add and edit dialogs.
QStringList seznamPopisu(Dataset& p1, DataError* error = nullptr);

// --- Statistics ---

using Statistika = Kniha::Statistika;
// Sums of the entries of a month and of a year, read through data's P1 and
// rounded through the scratch table's fields (P_* for a month, U_* for a
// year). P1 is closed afterwards.
std::optional<Statistika> mesicni(TDataModule1& data, int mesic, int rok, DataError* error = nullptr);
std::optional<Statistika> rocni(TDataModule1& data, int rok, DataError* error = nullptr);
// The year at a glance for the charts: every entry, exact, read through P1.
std::optional<Graf::Prehled> prehled(TDataModule1& data, int rok, DataError* error = nullptr);

} // namespace Penezenka
