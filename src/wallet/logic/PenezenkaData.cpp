/*
 * Builds the wallet's table layout once and shares that one list, so the pointer to it in
 * tabulky() stays valid until the program ends.
 */
#include "PenezenkaData.h"

#include "Spoje.h"

namespace Penezenka {

const QList<DbfFieldDef>& pole()
{
    static const QList<DbfFieldDef> f = {
        {"DATUM", 'D', 8}, {"POPIS", 'C', 50}, {"CASTKA", 'N', 15, 2}, {"OSOBA", 'C', 50}, {"POZNAMKA", 'C', 200}};
    return f;
}

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Penezenka"), {{kSoubor, &pole()}}, {}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni, kPosledniUcet, Spoje::kAutoPenezenky};
}

} // namespace Penezenka
