#pragma once

#include "Modul.h"

namespace Auta {

// The Automobil module as the shell sees it.
const Modul& modul();

} // namespace Auta
