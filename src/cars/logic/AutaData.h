#pragma once

#include "Katalog.h"
#include "Nastaveni.h"

#include <QList>

// What the module keeps outside its page: its tables and its settings keys,
// declared when the module is registered.
namespace Auta {

// Its register and the template of each entry's table, as the money
// frame defines them (Cile), which checks and writes them for the links.
Katalog::TabulkyModulu tabulky();

inline constexpr Nastaveni::Klic kRazeni{"Automobil", "Razeni", ""};     // its sort order
inline constexpr Nastaveni::Klic kDefault{"Automobil", "Default", ""};   // car opened on entering the page
inline constexpr Nastaveni::Klic kPosledniUcet{"Automobil", "Ucet", ""}; // the account last linked from a logbook entry

// Every key of [Automobil] it owns.
QList<Nastaveni::Klic> klice();

} // namespace Auta
