#pragma once

#include "StrankaPopis.h"

// The Energie page: grid over E. The sort orders are given their codes with
// the meter readings.
StrankaPopis energieStranka();
