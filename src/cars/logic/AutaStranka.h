#pragma once

#include "StrankaPopis.h"

// The Automobil page: the chosen car's logbook in A, under a cover until a
// car is chosen.
StrankaPopis autaStranka();
