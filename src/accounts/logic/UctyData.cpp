/*
 * Pairs the module's register and account-table template with their field layouts, and lists its
 * settings keys.
 */
#include "UctyData.h"

#include "Cile.h"

namespace Ucty {

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Ucty"), {{Cile::kUcty, &Cile::poleUcty()}}, {{Cile::kSablonaUctu, &Cile::poleUctu()}}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni, kDefault, kPosledniAuto};
}

} // namespace Ucty
