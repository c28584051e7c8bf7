#pragma once

#include "StrankaPopis.h"

// The Automobil page: the chosen car's logbook in A, under a cover until a
// car is chosen.
StrankaPopis autaStranka();

// Identifiers of its own commands in the fourth group.
namespace AutaPrikaz {
inline const QString kMesicni = QStringLiteral("mesicni");   // "Měsíční tankování"
inline const QString kRocni = QStringLiteral("rocni");       // "Roční tankování"
inline const QString kSpotreba = QStringLiteral("spotreba"); // "Průměrná spotřeba"
} // namespace AutaPrikaz
