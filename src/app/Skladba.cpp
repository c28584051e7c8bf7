#include "Skladba.h"

#include "AutaData.h"
#include "Cile.h"
#include "EnergieData.h"
#include "Katalog.h"
#include "PenezenkaData.h"
#include "RodinaData.h"
#include "UctyData.h"
#include "ZarukyData.h"

namespace Skladba {

QString nastavData()
{
    // One line a module.
    DataError chyba;
    if (!Katalog::registruj({Rodina::tabulky(), Auta::tabulky(), Ucty::tabulky(), Zaruky::tabulky(),
                             Penezenka::tabulky(), Energie::tabulky()},
                            &chyba))
        return chyba.message;
    // Entries of accounts and logbooks are mirrored into the wallet.
    Cile::nastavPenezenku({Penezenka::kSoubor, &Penezenka::pole()});
    return {};
}

} // namespace Skladba
