#pragma once

#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"

#include <QList>

// What the module keeps outside its page: its table and its settings keys,
// declared when the module is registered.
namespace Rodina {

// Its table in the data folder: its members.
inline const QString kSoubor = QStringLiteral("rodina.dbf");
// Its fields in their stored order.
const QList<DbfFieldDef>& pole();
// Its tables as the catalogue registers them.
Katalog::TabulkyModulu tabulky();

inline constexpr Nastaveni::Klic kRazeni{"Rodina", "Razeni", ""}; // its sort order

// Every key of [Rodina] it owns.
QList<Nastaveni::Klic> klice();

} // namespace Rodina
