#pragma once

#include "Graf.h"
#include "Sestava.h"

class QPicture;

namespace Sestava {
class Metriky;
}

namespace Graf {

// The height of a chart on the printed page, mm; the charts are drawn for
// the printable width and this height.
constexpr double kVyskaGrafu = 75.0;

// "Přehled roku": the title with the module and the year, the year's chart,
// the years side by side, the further charts, and the month table under
// them. obrazy are the drawings in the order of p.grafy(). A chart over no
// data prints its words instead of the drawing.
Sestava::Dokument sestava(const Prehled& p, const QList<QPicture>& obrazy, Sestava::Metriky& m);

} // namespace Graf
