#pragma once

#include "DataError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class Dataset;

// A register whose every entry owns a table file in the data folder, made
// from a template (the accounts' and the cars' registers: each account's
// movements and each car's logbook).
//
// Adding goes in an order that leaves nothing half done: the table name is
// checked first, then the template is copied (never over an existing
// file), then the register record is posted; a post that fails removes the
// copy again. Removing deletes the table file unless another entry still
// names it; a file that cannot be deleted is reported, never passed over.
namespace RegistrTabulek {

struct Popis
{
    QByteArray klic; // key field of the register record ("CISLO", "SPZ")
    QString sablona; // template file name in the templates folder ("ucet.dbf")
    // The table file name of a key, or nothing (and *error) when the name
    // would leave the data folder.
    std::function<std::optional<QString>(const QString& klic, DataError* error)> tabulka;
};

enum class Pridani
{
    Pridano,
    // A table of that name existed already: it was left untouched, the
    // record is posted and shares it; *error holds the copy failure
    // message to show.
    Sdili,
    Chyba, // nothing was stored; *error says why
};
// Posts the record appended in registr (filled in, not posted yet) with its
// table copied from the template in slozkaSablon to slozkaDat.
Pridani pridej(Dataset& registr, const Popis& popis, const QString& slozkaDat, const QString& slozkaSablon,
               DataError* error = nullptr);

// Removes registr's current record and its table (.dbf and .mdx), the table
// only when no other record of the register names the same file. False
// and *error when the table cannot be deleted (the record then stays) or
// the record cannot be removed.
bool odeber(Dataset& registr, const Popis& popis, const QString& slozkaDat, DataError* error = nullptr);

// The copy failure message: "Při kopírování databáze <template> do <table>,
// došlo  k chybě '<reason>'".
QString chybaKopirovani(const QString& sablona, const QString& tabulka, const QString& duvod);

} // namespace RegistrTabulek
