#pragma once

#include <QString>
#include <QStringList>

// The month names of the statistics dialogs' month lists.
namespace Mesice {

// "Leden" ... "Prosinec".
QStringList nazvy();
// 1..12 for one of the twelve names, 0 for any other text.
int zNazvu(const QString& nazev);

} // namespace Mesice
