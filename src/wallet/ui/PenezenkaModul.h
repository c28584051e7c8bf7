#pragma once

#include "Modul.h"

namespace Penezenka {

// The Peněženka module as the shell sees it.
const Modul& modul();

} // namespace Penezenka
