#pragma once

#include "Modul.h"

namespace Rodina {

// The Rodina module as the shell sees it.
const Modul& modul();

} // namespace Rodina
