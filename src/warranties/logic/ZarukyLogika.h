#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Filter.h"
#include "Obdobi.h"
#include "Porovnani.h"
#include "Puvod.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Dataset;

// The rules of the Záruky module, without any window: the warranty record
// with its five repairs, the days left, the filter and the home-page
// reminder of warranties about to end.
namespace Zaruky {

constexpr int kOprav = 5;

// Fields of repair n (1..5). Repair 1's cost is OPAC, the others OP2C..OP5C.
const char* polePopisuOpravy(int n);
const char* poleCenyOpravy(int n);

// A warranty as the add and edit dialogs enter it, every field as typed.
struct Zaznam
{
    QString datum, zaruka, nazev, cena, ulozeni;
    QString opravaPopis[kOprav];
    QString opravaCena[kOprav];
};

// The action button may be pressed once purchase date, description and end
// of warranty hold text.
bool jeVyplnen(const Zaznam& z);
// Why the warranty cannot be posted, or empty: a date that is no date, or a
// price or repair cost that is no number, has more than two decimals or is
// too wide for its column. The Czech message names the field.
QString overZaznam(const Zaznam& z);

// Writes the warranty into z's current record (append or edit state) and
// posts it. The record must have passed overZaznam(); false and *error on a
// table error, and the record then stays unposted.
bool ulozZaznam(Dataset& z, const Zaznam& zaznam, DataError* error = nullptr);
// The warranty at z's current record, as the dialogs show it.
Zaznam nactiZaznam(const Dataset& z);

// Every distinct non-empty value of a text or number field of z1's table,
// read in that field's order, each once (the text order ignores case, so
// equal values need not follow each other). Opens z1 without a filter and
// closes it again; empty and *error on a table error.
QStringList ruzneHodnoty(Dataset& z1, QByteArrayView pole, DataError* error = nullptr);

// Days left until the warranty ends: 0 on its last day, nothing when it has
// no end date or has ended already.
std::optional<int> zbyvaDni(const QDate& zaruka, const QDate& dnes);
// The same as the page shows it: the number, or empty.
QString zbyvaText(const QDate& zaruka, const QDate& dnes);

// --- Filter ---

// The date criterion comes first, as every filter dialog collects it.
struct Kriteria : Kriterium::ObdobiTexty
{
    using Operator = Kriterium::Porovnani::Operator;
    bool podleCeny = false;
    Operator op = Operator::Rovno;
    QString cena; // as typed, decimal comma
    bool podleTextu = false;
    QString text;
};

constexpr int kPrvniRok = Kriterium::kPrvniRok;
constexpr int kPosledniRok = Kriterium::kPosledniRok;

// The page's filter description lines, in order.
inline const QString kKriteriumDatum = QStringLiteral("datum pořízení");
inline const QString kKriteriumPopis = QStringLiteral("popis");
inline const QString kKriteriumCena = QStringLiteral("pořizovací cena");
inline const QString kKriteriumKonec = QStringLiteral("konec záruky");

// Whether "Vybrat" may be pressed: something ticked and every ticked
// criterion complete (a year of the list, a date, a range with "od" not
// later than "do", an amount, a text).
bool lzeVybrat(const Kriteria& k);

// The conjunction of the ticked criteria and the page's four description
// lines. Values are compared as values: a text is the whole description as
// typed, quotes included; a price is the exact number it reads as. A price
// that is no number gives nothing and *chyba.
std::optional<Vyber> sestavVyber(const Kriteria& k, QString* chyba = nullptr);

// --- Reminder on the home page ---

constexpr int kDniPredKoncem = 30;
inline const QString kOznameni = QStringLiteral("Záruka končí do 30 dnů");

// Warranties ending from dnes to dnes + 30 days, both included; a warranty
// that has ended or has no end date does not pass.
Filter filtrKoncicich(const QDate& dnes);
// That filter with its description lines: only "konec záruky" is used.
Vyber vyberKoncicich(const QDate& dnes);
// How many warranties of zaruky.dbf in dataFolder end within those days,
// whatever filter the page has. Nothing and *error on a table error.
std::optional<int> pocetKoncicich(const QString& dataFolder, const QDate& dnes, DataError* error = nullptr);

} // namespace Zaruky
