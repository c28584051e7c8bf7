/*
 * Holds the Czech month names in calendar order and derives a month's number from its position
 * plus one, so an unknown name gives 0.
 */
#include "Mesice.h"

namespace Mesice {

QStringList nazvy()
{
    return {QStringLiteral("Leden"),    QStringLiteral("Únor"),     QStringLiteral("Březen"),
            QStringLiteral("Duben"),    QStringLiteral("Květen"),   QStringLiteral("Červen"),
            QStringLiteral("Červenec"), QStringLiteral("Srpen"),    QStringLiteral("Září"),
            QStringLiteral("Říjen"),    QStringLiteral("Listopad"), QStringLiteral("Prosinec")};
}

int zNazvu(const QString& nazev)
{
    return int(nazvy().indexOf(nazev)) + 1;
}

} // namespace Mesice
