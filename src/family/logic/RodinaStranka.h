#pragma once

#include "StrankaPopis.h"

// The Family page: grid over R, sorting by name or date of birth.
StrankaPopis rodinaStranka();
