#pragma once

#include "StrankaPopis.h"

// The Účty page: movements of the chosen account in U, under a cover until
// an account is chosen; sorted by date, amount or text ("1" to "3" in Razeni).
StrankaPopis uctyStranka();
