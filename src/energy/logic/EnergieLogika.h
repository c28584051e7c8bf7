#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Graf.h"
#include "Obdobi.h"
#include "Porovnani.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dataset;
class TDataModule1;

// The rules of the Energie module, without any window: readings, the price
// kept equal over each kind, the reading filter and the statistics.
namespace Energie {

// A reading as the add and edit dialogs enter it, every field as typed.
struct Odecet
{
    QString datum, druh, spotreba, cena, pevna, zaloha;
};

// The action button may be pressed once date, kind and meter state hold text.
bool jeVyplnen(const Odecet& o);
// Why the reading cannot be posted, or empty: a date that is no date, or a
// numeric field that is no number or has more decimals than its column
// keeps. The Czech message names the field.
QString overOdecet(const Odecet& o);

// The kinds of e1's table in ENERGIE order, empty kinds skipped. Distinct:
// each kind once, compared exactly (case and blanks count). With
// opakovane every reading's kind comes, duplicates included. Opens e1 and
// closes it again; empty and *error on a table error.
QStringList seznamDruhu(Dataset& e1, bool opakovane, DataError* error = nullptr);

// Price, fixed charge and advances of the first reading of exactly this
// kind (ENERGIE order, then stored order), as the table shows them; nothing
// when the table has no reading of that kind. Opens and closes e1.
struct Platby
{
    QString cena, pevna, zaloha;
    bool operator==(const Platby&) const = default;
};
std::optional<Platby> platbyDruhu(Dataset& e1, const QString& druh, DataError* error = nullptr);

// Sets CENA of every reading of exactly this kind to cena (nothing: empty)
// and posts each changed one. Opens and closes e1; false and *error on a
// table error.
bool rozprostriCenu(Dataset& e1, const QString& druh, const std::optional<Castka>& cena, DataError* error = nullptr);

// Writes the reading into e's current record (in append or edit state),
// posts it, then spreads its price over its kind through e1. The reading
// must have passed overOdecet(); false and *error on a table error, and
// then nothing is spread.
bool ulozOdecet(Dataset& e, Dataset& e1, const Odecet& o, DataError* error = nullptr);

// The reading at e's current record, as the dialogs show it.
Odecet nactiOdecet(const Dataset& e);

// --- Reading filter ---

// The date criterion comes first, as every filter dialog collects it.
struct Kriteria : Kriterium::ObdobiTexty
{
    using Operator = Kriterium::Porovnani::Operator;
    bool podleSpotreby = false;
    Operator op = Operator::Rovno;
    QString spotreba; // as typed
    bool podleEnergie = false;
    QString druh;
};

constexpr int kPrvniRok = Kriterium::kPrvniRok;
constexpr int kPosledniRok = Kriterium::kPosledniRok;

// Whether "Vybrat" may be pressed: something ticked and every ticked
// criterion complete (a range needs "od" not later than "do").
bool lzeVybrat(const Kriteria& k);

// The filter of the ticked criteria and the three lines "datum odečtu",
// "druh energie", "spotřeba", the date and the state as typed. A meter
// state that is no number gives nothing and *chyba.
struct VyberEnergie
{
    Filter filtr;
    QStringList popis;
};
std::optional<VyberEnergie> sestavVyber(const Kriteria& k, QString* chyba = nullptr);

// --- Statistics ---

inline const QString kBezNasledujiciho = QStringLiteral("není zadán stav v následujícím měsíci");
inline const QString kBezVybraneho = QStringLiteral("není zadán stav ve vybraném měsící");
inline const QString kBezKonecneho = QStringLiteral("není zadán konečný stav");
inline const QString kPreplatek = QStringLiteral("Přeplatek");
inline const QString kNedoplatek = QStringLiteral("Nedoplatek");

// The four value lines and the label of the difference. Money lines carry
// " Kč"; lines that were not computed are empty.
struct Vysledek
{
    QString spotreba, cena, zalohy, rozdil, stitek;
    bool operator==(const Vysledek&) const = default;
};

// The statistics of one kind. They read data's E1 ordered by DATUM and pass
// the consumption through the scratch table; E1 is closed afterwards.
// Nothing and *error on a table error.
std::optional<Vysledek> mesicni(TDataModule1& data, const QString& druh, int mesic, int rok,
                                DataError* error = nullptr);
std::optional<Vysledek> rocni(TDataModule1& data, const QString& druh, int rok, DataError* error = nullptr);
std::optional<Vysledek> obdobi(TDataModule1& data, const QString& druh, const QDate& od, const QDate& do_,
                               DataError* error = nullptr);

// --- The year at a glance (charts) ---

// Consumption and cost of one kind in a period, exact: the consumption runs
// from the first reading of the period to the first reading after it (of the
// next month, or of the next January for a year); the cost is that times the
// price of the period's first reading (month) or last reading (year). Nothing
// where a reading is missing, a state is 0 (no state entered) or the
// difference is negative, as the statistics refuse those.
struct Spotreba
{
    std::optional<Castka> spotreba, cena;
    bool operator==(const Spotreba&) const = default;
};
struct PrehledDruhu
{
    QString druh; // as stored: kinds differing in case are different kinds
    std::array<Spotreba, 12> mesice;
    QList<std::pair<int, Spotreba>> roky; // every year of the table, ascending
};
struct PrehledOdectu
{
    int rok = 0;
    int odectu = 0; // readings dated in the year
    QList<PrehledDruhu> druhy; // in ENERGIE order
};
// One pass over every reading seen by e1 (opened and closed again).
std::optional<PrehledOdectu> prehledOdectu(Dataset& e1, int rok, DataError* error = nullptr);
// Costs per month as bars per kind, the years the same way, and for a year
// with readings one consumption chart per kind (each kind has its own unit);
// the month table.
Graf::Prehled grafOdectu(const PrehledOdectu& p);
std::optional<Graf::Prehled> prehled(TDataModule1& data, int rok, DataError* error = nullptr);

} // namespace Energie
