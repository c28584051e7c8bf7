#pragma once

#include "Modul.h"
#include "StrankaPopis.h"

#include <QList>
#include <QString>

// What the manual panel offers for each registered module: the start page
// and the topics in their order, each with the page it opens, as the module
// declares them. Pages are files in the Manual folder beside the program.
namespace ManualObsah {

using Tema = TemaManualu;

QString startovniStranka(StrankaId modul); // "index_u.htm"; empty for no registered module
QList<Tema> temata(StrankaId modul);
QList<StrankaId> moduly(); // in the order the panel holds its lists

// The page that links to the six modules' start pages.
inline const QString kObsah = QStringLiteral("index.htm");

} // namespace ManualObsah
