#pragma once

#include "Modul.h"

namespace Ucty {

// The Účty module as the shell sees it.
const Modul& modul();

} // namespace Ucty
