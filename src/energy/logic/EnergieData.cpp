#include "EnergieData.h"

namespace Energie {

const QList<DbfFieldDef>& pole()
{
    // Unit prices of energy have four decimals (4,5678 Kč/kWh), readings three.
    static const QList<DbfFieldDef> f = {{"ENERGIE", 'C', 50}, {"SPOTREBA", 'N', 15, 3}, {"DATUM", 'D', 8},
                                         {"CENA", 'N', 15, 4}, {"PEVNA", 'N', 15, 2},    {"ZALOHA", 'N', 15, 2}};
    return f;
}

Katalog::TabulkyModulu tabulky()
{
    return {QStringLiteral("Energie"), {{kSoubor, &pole()}}, {}};
}

QList<Nastaveni::Klic> klice()
{
    return {kRazeni};
}

} // namespace Energie
