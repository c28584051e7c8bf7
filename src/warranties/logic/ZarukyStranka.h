#pragma once

#include "StrankaPopis.h"

// The Warranties page: grid over Z; "2" (end of warranty) is understood
// when read from the settings file although no command writes it.
StrankaPopis zarukyStranka();
