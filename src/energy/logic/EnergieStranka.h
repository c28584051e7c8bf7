#pragma once

#include "StrankaPopis.h"

// The Energie page: grid over E, sorted by date, kind or meter state.
StrankaPopis energieStranka();

// Identifiers of its own commands in the fourth group.
namespace EnergiePrikaz {
inline const QString kMesicni = QStringLiteral("mesicni"); // "Měsíční spotřeba"
inline const QString kRocni = QStringLiteral("rocni");     // "Roční spotřeba"
inline const QString kObdobi = QStringLiteral("obdobi");   // "Vybrané období"
} // namespace EnergiePrikaz
