#pragma once

#include "CsvVypis.h"
#include "DataError.h"
#include "Spoje.h"
#include "Vypis.h"

#include <QList>
#include <QString>

#include <optional>

class Dataset;
class DbfTable;

// A bank statement brought into the chosen account: what the preview
// lists, which movements the account already holds, and the one write of
// the movements the user kept.
namespace Ucty {

struct RadekNahledu
{
    Vypis::Polozka polozka;
    QString popis;      // as it will be stored
    QString zbytek;     // what the movement table has no place for
    bool duplicita = false;
    QByteArray zaznam;  // the movement's record bytes, checked against the table's fields
};

// The preview of polozky for the account open in u1 (its movement table,
// never filtered): each movement's record, and the movements the account
// holds already marked. A movement whose bank id was imported before is
// held while a movement of its date and amount is still there (its text
// may have been edited since); any other one is held when a stored movement
// has its date, amount and description. Each stored movement marks one
// movement of the statement, and a bank id the statement repeats marks the
// repeat. A value that does not fit the table (an amount too wide) gives
// nothing and *chyba naming the line.
std::optional<QList<RadekNahledu>> nahled(const Dataset& u1, const QList<Vypis::Polozka>& polozky,
                                          QString* chyba);

// Posts the ticked rows to u1's table as one operation (Spoje::pridejVse):
// all of them or none. Then the bank ids of the rows written are added to
// the table's id file; when that fails the result stays Hotovo with chyba
// set, as the movements are in the account.
Spoje::Vysledek importuj(const QString& slozkaDat, Dataset& u1, const QList<RadekNahledu>& radky,
                         const QList<bool>& zaskrtnute);

// The file beside the movement table that keeps the bank ids of imported
// movements, one a line (the table has no field for them); empty for a
// table read from memory.
QString souborIdBanky(const DbfTable& t);

// The question when the statement names another account; empty when the
// statement names none or the same one.
QString jinyUcet(const QString& vypis, const QString& ucet);

// The CSV mapping last used for the account, from [Vypisy] of the settings file.
std::optional<Vypis::MapovaniCsv> mapovaniUctu(const QString& cislo);
bool ulozMapovani(const QString& cislo, const Vypis::MapovaniCsv& m, DataError* error = nullptr);

// Reads a statement of any known format; CSV with the given mapping.
Vypis::Vysledek cti(const QByteArray& data, const Vypis::MapovaniCsv& csv);

} // namespace Ucty
