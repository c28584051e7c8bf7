#pragma once

#include "Modul.h"

namespace Zaruky {

// The Záruky module as the shell sees it.
const Modul& modul();

} // namespace Zaruky
