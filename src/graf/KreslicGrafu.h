#pragma once

#include "Kresba.h"

class QChart;

// The charts drawn with Qt Charts, in the program's colours. Built into the
// chart library the program loads on first use, and into the tests.
namespace Graf {

// The chart of k; the caller owns it.
QChart* vytvorGraf(const Kresba& k);
const Kreslic* kreslicGrafu();

} // namespace Graf
