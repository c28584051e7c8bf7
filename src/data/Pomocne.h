#pragma once

// The small helpers of the table layer in one include: date and text
// formats, exact amounts, file look-up and the clock. None of them knows
// about datasets; the distinct-value lists are Dataset::ruzneHodnoty.
#include "Castka.h"
#include "Formaty.h"
#include "Hodiny.h"
#include "Soubory.h"
