#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dataset;
class TDataModule1;

// The ledger every money module keeps: a table of dated amounts read
// through a work cursor of the data module (never filtered), its sums and
// balances rounded through a field of the scratch table, the filtered sum,
// the income/expense classification and the monthly, yearly and period
// statistics. The wallet, the accounts and the cars' costs describe their
// table with a Kniha and ask these functions.
//
// A numeric field whose bytes are no number ("*****", "12a") is an error
// that names the table and the record, never read as 0; an empty one adds
// nothing.
namespace Kniha {

struct Popis
{
    QString sada;                      // the work cursor's name in the data module
    QByteArray datum = "DATUM";        // date field
    QByteArray castka = "CASTKA";      // amount field
    const char* zustatek = "P_CELKEM"; // scratch field rounding the balance and the filtered sum
    // Scratch fields rounding income, expenses and their sum: a month's or a period's, and a year's.
    std::array<const char*, 3> mesic{"P_PLUS", "P_MINUS", "P_CELKEM"};
    std::array<const char*, 3> rok{"U_PLUS", "U_MINUS", "U_CELKEM"};
};

// --- Periods ---

QStringList nazvyMesicu();                         // "Leden" .. "Prosinec"
int mesicZNazvu(const QString& nazev);             // 1..12, 0 for any other text
std::optional<int> rokZTextu(const QString& text); // four digits, else nothing
int posledniDen(int mesic, int rok);               // 29 February in a leap year
inline const QString kNeniRok = QStringLiteral("„%1“ není rok o čtyřech číslicích.");

// --- Amounts ---

// The value of one stored amount: nothing for an empty field (adds
// nothing), an error naming the table and the record (1-based) for bytes
// that are no number.
std::optional<Castka> castka(const class DbfTable& t, int row, int pole, DataError* error);

// +1 income, -1 expense, 0 neither: the amount rounded to whole crowns,
// halves to the even number, on the exact value; the rounded sign decides.
int trida(Castka a);

// The sum of the amount field over d's visible rows that pass filtr and lie
// in od..do_ (an invalid end is open); d must be open.
std::optional<Castka> soucet(const Dataset& d, const Popis& k, const Filter& filtr = {}, const QDate& od = {},
                             const QDate& do_ = {}, DataError* error = nullptr);

// The balance of the whole ledger (up to and including do_ when it is
// valid: a month's end), or of the entries passing filtr, as the scratch
// field rounds it ("0" for none). A work cursor opened here is closed
// afterwards; one the module keeps open (an account's) stays open.
std::optional<QString> zustatek(TDataModule1& data, const Popis& k, const Filter& filtr = {}, const QDate& do_ = {},
                                DataError* error = nullptr);

struct Statistika
{
    QString prijmy, vydaje, zustatek; // each with " Kč"
    bool operator==(const Statistika&) const = default;
};
// Income, expenses and their sum of the entries dated od..do_ (both
// included), rounded through the month's fields or (rocni) the year's.
std::optional<Statistika> statistika(TDataModule1& data, const Popis& k, const QDate& od, const QDate& do_, bool rocni,
                                     DataError* error = nullptr);
std::optional<Statistika> mesicni(TDataModule1& data, const Popis& k, int mesic, int rok, DataError* error = nullptr);
std::optional<Statistika> rocni(TDataModule1& data, const Popis& k, int rok, DataError* error = nullptr);

// --- A year at a glance (the charts) ---

// Exact income, expenses (negative) and their sum, classified as the
// statistics classify, and the balance of every entry dated up to the end of
// the period.
struct Bilance
{
    Castka prijmy, vydaje, bilance, zustatek;
    int zaznamu = 0; // entries dated in the period
    bool operator==(const Bilance&) const = default;
};
struct Prehled
{
    int rok = 0;
    std::array<Bilance, 12> mesice;
    QList<std::pair<int, Bilance>> roky; // every year with entries, ascending
};
// One pass over the ledger: the months of rok and every year. An entry
// without a valid date counts nowhere. Nothing and *error on a table error
// or a sum beyond the amount's range.
std::optional<Prehled> prehled(const Dataset& d, const Popis& k, int rok, DataError* error = nullptr);
std::optional<Prehled> prehled(TDataModule1& data, const Popis& k, int rok, DataError* error = nullptr);

} // namespace Kniha
