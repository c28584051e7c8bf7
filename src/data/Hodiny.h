#pragma once

#include <QDate>

// The one clock that says what day it is. Tests set it.
namespace Hodiny {
QDate dnes();
void nastavDnes(const QDate& date); // an invalid date returns to the system clock
} // namespace Hodiny
