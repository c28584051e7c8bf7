/*
 * Declares the layout of the family table and the module's one settings key in the form the
 * catalogue and the settings take them.
 */
#include "RodinaData.h"

namespace Rodina {

const QList<DbfFieldDef>& pole()
{
    // Static, because callers keep a reference to this list and tabulky() passes on its address.
    static const QList<DbfFieldDef> f = {
        {"OSOBA", 'C', 50},  {"POHLAVI", 'C', 4}, {"NAROZENINY", 'D', 8}, {"SVATEK", 'C', 50},  {"POZNAMKY", 'C', 254},
        {"OP", 'C', 50},     {"PAS", 'C', 50},    {"RODNE", 'C', 50},     {"RIDICAK", 'C', 50}, {"KARTA1", 'C', 50},
        {"PIN1", 'C', 10},   {"KARTA2", 'C', 50}, {"PIN2", 'C', 10},      {"KARTA3", 'C', 50},  {"PIN3", 'C', 10},
        {"KARTA4", 'C', 50}, {"PIN4", 'C', 10},   {"DEN", 'C', 2},        {"MESIC", 'C', 2},    {"POMOCNA", 'D', 8}};
    return f;
}

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Rodina"), {{kSoubor, &pole()}}, {}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni};
}

} // namespace Rodina
