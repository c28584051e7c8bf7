#pragma once

#include "StrankaPopis.h"

#include <QList>
#include <QString>

// What the manual panel offers for each module: the start page and the
// topics in their order, each with the page it opens. Pages are files in
// the Manual folder beside the program.
namespace ManualObsah {

struct Tema
{
    QString nazev;   // as the list shows it
    QString stranka; // file name, "u13.htm"
};

QString startovniStranka(StrankaId modul); // "index_u.htm"
QList<Tema> temata(StrankaId modul);
QList<StrankaId> moduly(); // in the order the panel holds its lists

// The page that links to the six modules' start pages.
inline const QString kObsah = QStringLiteral("index.htm");

} // namespace ManualObsah
