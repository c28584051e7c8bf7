#pragma once

#include "StrankaPopis.h"

// The Energie page: grid over E, sorted by date, kind or meter state.
StrankaPopis energieStranka();
