#pragma once

#include "StrankaPopis.h"

// The Peněženka page: grid over P. The sort orders are given their codes
// with the wallet entries.
StrankaPopis penezenkaStranka();
