#pragma once

#include "StrankaPopis.h"

// The Peněženka page: grid over P, sort orders "1" to "4" of "Razeni".
StrankaPopis penezenkaStranka();

// Identifiers of its own commands in the fourth group.
namespace PenezenkaPrikaz {
inline const QString kMesicni = QStringLiteral("mesicni"); // "Měsíční pohyby"
inline const QString kRocni = QStringLiteral("rocni");     // "Roční pohyby"
} // namespace PenezenkaPrikaz
