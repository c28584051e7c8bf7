#pragma once

#include "Katalog.h"
#include "Nastaveni.h"

#include <QList>

// What the module keeps outside its page: its tables and its settings keys,
// declared when the module is registered.
namespace Ucty {

// Its register and the template of each entry's table, as the money
// frame defines them (Cile), which checks and writes them for the links.
Katalog::TabulkyModulu tabulky();

inline constexpr Nastaveni::Klic kRazeni{"Ucty", "Razeni", ""};     // its sort order
inline constexpr Nastaveni::Klic kDefault{"Ucty", "Default", ""};   // account opened on entering the page
inline constexpr Nastaveni::Klic kPosledniAuto{"Ucty", "Auto", ""}; // the car last linked from a movement

// Every key of [Ucty] it owns.
QList<Nastaveni::Klic> klice();

} // namespace Ucty
