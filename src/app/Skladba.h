#pragma once

#include <QString>

// The data side of the composition: every module's tables (and the
// wallet's table for the money links) registered downward, for the program
// and for the tools that open its tables without its windows (kvdbf).
namespace Skladba {

// Registers them; the Czech message when the catalogue refuses (two
// owners of one file), empty when done.
QString nastavData();

} // namespace Skladba
