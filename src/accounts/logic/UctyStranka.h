#pragma once

#include "StrankaPopis.h"

// The Účty page: movements of the chosen account in U, under a cover until
// an account is chosen; sorted by date, amount or text ("1" to "3" in Razeni).
StrankaPopis uctyStranka();

// Identifiers of its own commands in the fourth group.
namespace UctyPrikaz {
inline const QString kMesicni = QStringLiteral("mesicni"); // "Měsíční pohyby"
inline const QString kRocni = QStringLiteral("rocni");     // "Roční pohyby"
inline const QString kImport = QStringLiteral("import");   // "Importovat výpis…"
} // namespace UctyPrikaz
