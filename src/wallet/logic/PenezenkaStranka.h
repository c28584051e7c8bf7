#pragma once

#include "StrankaPopis.h"

// The Peněženka page: grid over P, sort orders "1" to "4" of "Razeni".
StrankaPopis penezenkaStranka();
