/*
 * Adds, removes and finds accounts in the register table, leaving the making and dropping of each
 * account's own movement table to RegistrTabulek. pridejUcet fills the record the caller has put
 * in append state and then hands it over to be stored; najdiUcet opens a Dataset of its own and
 * needs no cursor from the caller.
 */
#include "UctyRegistr.h"

#include <QDir>

#include "Dataset.h"
#include "Katalog.h"
#include "RegistrTabulek.h"
#include "Cile.h"

namespace Ucty {

bool lzePridat(const Ucet& u)
{
    return !u.cislo.isEmpty() && !u.banka.isEmpty();
}

QString slozkaSablon(const QString& slozkaDat)
{
    return QDir(slozkaDat).filePath(QStringLiteral("Zaloha"));
}

VysledekPridani pridejUcet(Dataset& registr, const Ucet& u, const QString& slozkaDat)
{
    DataError chyba;
    // The first field refused ends the chain, so RegistrTabulek::pridej is not reached.
    if (!registr.setText("CISLO", u.cislo, &chyba) || !registr.setText("BANKA", u.banka, &chyba) ||
        !registr.setText("MAJITEL", u.majitel, &chyba))
        return {Pridani::Chyba, chyba.message};
    switch (RegistrTabulek::pridej(registr, Cile::registrUctu(), slozkaDat, slozkaSablon(slozkaDat), &chyba)) {
    case RegistrTabulek::Pridani::Pridano:
        return {Pridani::Pridano, {}};
    case RegistrTabulek::Pridani::Sdili:
        return {Pridani::Sdili, chyba.message};
    case RegistrTabulek::Pridani::Chyba:
        break;
    }
    return {chyba.code == DataError::BadName ? Pridani::Odmitnuto : Pridani::Chyba, chyba.message};
}

bool odstranUcet(Dataset& registr, const QString& slozkaDat, DataError* error)
{
    return RegistrTabulek::odeber(registr, Cile::registrUctu(), slozkaDat, error);
}

std::optional<Ucet> najdiUcet(const QString& slozkaDat, const QString& cislo, DataError* error)
{
    Dataset d(QStringLiteral("registr"), Cile::kUcty);
    d.setFolder(slozkaDat);
    // An empty number returns before the table is opened, leaving *error untouched.
    if (cislo.isEmpty() || !d.open(error) || !d.locate("CISLO", cislo))
        return std::nullopt;
    return Ucet{d.text("CISLO"), d.text("BANKA"), d.text("MAJITEL")};
}

} // namespace Ucty
