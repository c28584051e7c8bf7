#pragma once

#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"

#include <QList>

// What the module keeps outside its page: its table and its settings keys,
// declared when the module is registered.
namespace Penezenka {

// Its table in the data folder: its entries.
inline const QString kSoubor = QStringLiteral("Penezenka.dbf");
// Its fields in their stored order.
const QList<DbfFieldDef>& pole();
// Its tables as the catalogue registers them.
Katalog::TabulkyModulu tabulky();

inline constexpr Nastaveni::Klic kRazeni{"Penezenka", "Razeni", ""};     // its sort order
inline constexpr Nastaveni::Klic kPosledniUcet{"Penezenka", "Ucet", ""}; // the account last linked from an entry

// Every key of [Penezenka] it owns (the car last linked is the frame's Spoje::kAutoPenezenky, which accounts offer
// too).
QList<Nastaveni::Klic> klice();

} // namespace Penezenka
