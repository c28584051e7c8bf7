/*
 * Holds one process-wide date that, while valid, replaces the system date.
 */
#include "Hodiny.h"

namespace {
QDate g_dnes;
}

namespace Hodiny {

QDate dnes()
{
    return g_dnes.isValid() ? g_dnes : QDate::currentDate();
}

void nastavDnes(const QDate& date)
{
    g_dnes = date;
}

} // namespace Hodiny
