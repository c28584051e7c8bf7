#pragma once

#include "Modul.h"

namespace Energie {

// The Energie module as the shell sees it.
const Modul& modul();

} // namespace Energie
