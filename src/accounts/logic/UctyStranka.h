#pragma once

#include "StrankaPopis.h"

// The Účty page: movements of the chosen account in U, under a cover until
// an account is chosen. The sort orders are given their codes with the
// account movements.
StrankaPopis uctyStranka();
