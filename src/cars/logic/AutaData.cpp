/*
 * Lists the module's tables and settings keys in the form its registration expects.
 */
#include "AutaData.h"

#include "Cile.h"

namespace Auta {

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Auta"), {{Cile::kAuta, &Cile::poleAut()}}, {{Cile::kSablonaAuta, &Cile::poleKnihyJizd()}}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni, kDefault, kPosledniUcet};
}

} // namespace Auta
