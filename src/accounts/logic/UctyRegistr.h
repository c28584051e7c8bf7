#pragma once

#include "DataError.h"

#include <QString>

#include <optional>

class Dataset;

// The register of accounts, ucty.dbf, on the shared register of tables:
// every account owns a movement table made from the template "ucet.dbf"
// of Data/Zaloha.
namespace Ucty {

struct Ucet
{
    QString cislo, banka, majitel;
};

// "Přidat" may be pressed: the number and the bank are filled in.
bool lzePridat(const Ucet& u);

// The templates' folder of a data folder.
QString slozkaSablon(const QString& slozkaDat);

enum class Pridani
{
    Pridano,
    Odmitnuto, // the number names no plain file in the data folder; nothing stored
    Sdili,     // posted, but a table of that name existed and is shared (the copy failure in the message)
    Chyba,     // nothing stored: a missing template, a table error
};
struct VysledekPridani
{
    Pridani stav = Pridani::Chyba;
    QString zprava; // what to tell the user, empty for Pridano
};
// Stores u into registr's new record (append state) with its movement table.
VysledekPridani pridejUcet(Dataset& registr, const Ucet& u, const QString& slozkaDat);

// Removes registr's current account and its movement table; the table stays
// while another account names the same file (12/345 and 123/45).
bool odstranUcet(Dataset& registr, const QString& slozkaDat, DataError* error = nullptr);

// The register record of that number, exact on the whole value; nothing
// when there is none (an empty number included) or on a table error (*error).
std::optional<Ucet> najdiUcet(const QString& slozkaDat, const QString& cislo, DataError* error = nullptr);

} // namespace Ucty
