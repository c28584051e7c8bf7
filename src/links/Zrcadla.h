#pragma once

#include "Castka.h"
#include "DataError.h"
#include "DbfTable.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Mirror records: a money entry of one module copied into another module's
// table with the negated amount. No link is stored anywhere; a mirror is
// found again by its values alone: its date, its negated amount and, in
// the wallet and the accounts, the fixed description every mirror there is
// written with, so an unrelated record of the same date and amount is never
// taken for it. A mirror in a logbook is found by its date and the amount
// in the column of its kind: its description is replaced when the user
// completes the record. Of several mirrors alike the first in stored order
// is taken.
//
// Writing an entry together with its mirrors is Spoje::proved() (Spoje.h);
// the functions below build the values and work on one table each.
//
// Everything here works on the table files of the data folder directly, so
// a link works whether or not the target module's page was ever shown.
namespace Zrcadla {

// One field and its value, typed as Dataset::setValue takes it.
struct Pole
{
    QByteArray jmeno;
    QVariant hodnota;
    bool operator==(const Pole&) const = default;
};
using Hodnoty = QList<Pole>;

// Where a mirror goes.
enum class Spoj
{
    PenezenkaUcet, // a wallet entry into an account's movements
    PenezenkaAuto, // a wallet entry into a car's logbook
    UcetPenezenka, // an account movement into the wallet
    UcetAuto,      // an account movement into a car's logbook
    AutoPenezenka, // a logbook entry's cost into the wallet
    AutoUcet,      // a logbook entry's cost into an account's movements
};

// Which logbook column a cost goes to.
enum class Naklad
{
    PohonneHmoty, // CENA
    Ostatni,      // OSTATNI_C, with its text in OSTATNI
};

// The source entry as its dialog holds it; the account number and plate
// name the source's own account or car where a mirror's description names them.
struct Zdroj
{
    QDate datum;
    Castka castka;
    QString popis;
    QString osoba;
    Naklad naklad = Naklad::PohonneHmoty;
    QString cisloUctu; // source account (account -> wallet descriptions)
    QString spz;       // source car (logbook -> wallet / account descriptions)
};

// The amount a mirror carries: "-" put before an amount above zero, the
// first "-" taken from any other, which on the exact value is the negation
// (zero and "-0" both give 0).
Castka negace(Castka castka);

// Fixed descriptions of the mirrors.
inline const QString kDotacePenezenky = QStringLiteral("Dotace peněženky");
inline const QString kVkladZPenezenky = QStringLiteral("Vklad z peněženky");
inline const QString kDotaceUctu = QStringLiteral("Dotace účtu č. ");
inline const QString kVkladZUctu = QStringLiteral("Vklad z účtu č. ");
inline const QString kAutomobil = QStringLiteral("Automobil - ");
inline const QString kDoplnitTankovani = QStringLiteral("NUTNO DOPLNIT - TANKOVÁNÍ");
inline const QString kDoplnitOstatni = QStringLiteral("NUTNO DOPLNIT - OSTATNÍ NÁKLADY");

// The fields a new mirror of z gets on spoj.
Hodnoty nove(Spoj spoj, const Zdroj& z);
// The equalities that find the mirror of z's values (its old values when
// editing or deleting): date, negated amount and, outside a logbook, the
// mirror's description as nove() wrote it.
Hodnoty hledani(Spoj spoj, const Zdroj& z);
// The fields an edit changes in a mirror found again, from the new values.
Hodnoty zmeny(Spoj spoj, const Zdroj& novy);

// The table a link writes into: file name in the data folder and layout.
struct Cil
{
    QString soubor;
    QList<DbfFieldDef> pole;
};
// The wallet as a target.
Cil penezenka();

// Looking a target up in its register: ucty.dbf by CISLO, auta.dbf by SPZ,
// exact on the whole value. A registered target whose own table file is
// missing, or whose name would leave the data folder, is an error.
enum class Stav
{
    Existuje,
    Chybi,
    Chyba, // a table error, in *error
};
Stav overUcet(const QString& slozkaDat, const QString& cislo, std::optional<Cil>* cil, DataError* error = nullptr);
Stav overAuto(const QString& slozkaDat, const QString& spz, std::optional<Cil>* cil, DataError* error = nullptr);

// The registers' keys, ascending and each once, for the dialogs' lists.
QStringList cislaUctu(const QString& slozkaDat, DataError* error = nullptr);
QStringList spzAut(const QString& slozkaDat, DataError* error = nullptr);

} // namespace Zrcadla
