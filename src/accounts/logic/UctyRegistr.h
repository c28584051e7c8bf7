#pragma once

#include "DataError.h"

#include <QString>

#include <optional>

class Dataset;

// The register of accounts: ucty.dbf, one record per account, each owning
// a movement table in the data folder made from the template "ucet.dbf" of
// Data/Zaloha. Adding and removing an account go through these two calls
// only, so the register's rules live in one place.
namespace Ucty {

struct Ucet
{
    QString cislo, banka, majitel;
};

// "Přidat" may be pressed: the number and the bank are filled in.
bool lzePridat(const Ucet& u);

// The template the movement tables are copied from.
QString sablona(const QString& slozkaDat);

enum class Pridani
{
    Pridano,
    Odmitnuto,  // the number names no plain file in the data folder; nothing stored
    ChybaKopie, // the record is saved, the table was not copied (an existing one is left as it was)
    Chyba,      // a table error; the record was not saved
};
struct VysledekPridani
{
    Pridani stav = Pridani::Chyba;
    QString zprava; // what to tell the user, empty for Pridano
};

// Stores u into registr's new record (append state), posts it, then copies
// the template under the account's table name, never over an existing file.
VysledekPridani pridejUcet(Dataset& registr, const Ucet& u, const QString& slozkaDat);

// The message of a failed template copy, with the engine's reason.
QString zpravaKopie(const QString& slozkaDat, const QString& tabulka, const QString& duvod);

// Deletes registr's current account and its movement table with its index.
// The table stays while another record of the register names the same file
// (12/345 and 123/45 both name "12345.dbf"). A table that cannot be deleted
// is reported after the record is gone. *smazana tells whether the file went.
bool odstranUcet(Dataset& registr, const QString& slozkaDat, bool* smazana = nullptr, DataError* error = nullptr);

// The register record of that number, exact on the whole value; nothing
// when there is none (an empty number included) or on a table error (*error).
std::optional<Ucet> najdiUcet(const QString& slozkaDat, const QString& cislo, DataError* error = nullptr);

// How many records of ucty.dbf name this table file, letter case ignored.
std::optional<int> pocetVlastniku(const QString& slozkaDat, const QString& tabulka, DataError* error = nullptr);

} // namespace Ucty
