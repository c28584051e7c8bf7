/*
 * Describes the warranty table for the catalogue, with its columns and file, and names the
 * module's settings key.
 */
#include "ZarukyData.h"

namespace Zaruky {

const QList<DbfFieldDef>& pole()
{
    // Static because tabulky() hands out the address of this list, which must stay valid after the
    // call.
    static const QList<DbfFieldDef> f = {
        {"DATUM", 'D', 8},    {"ZARUKA", 'D', 8},   {"NAZEV", 'C', 50},   {"CENA", 'N', 15, 2}, {"OP1N", 'C', 200},
        {"OP2N", 'C', 200},   {"OP3N", 'C', 200},   {"OP4N", 'C', 200},   {"OP5N", 'C', 200},   {"OPAC", 'N', 15, 2},
        {"OP2C", 'N', 15, 2}, {"OP3C", 'N', 15, 2}, {"OP4C", 'N', 15, 2}, {"OP5C", 'N', 15, 2}, {"ULOZENI", 'C', 100}};
    return f;
}

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Zaruky"), {{kSoubor, &pole()}}, {}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni};
}

} // namespace Zaruky
