// Linked into the tests and benchmarks that open the modules' tables without
// starting the program: the catalogue and the money links know every
// module's tables as in the program, registered as soon as the application
// object exists (before any test function or measurement runs).
#include "Skladba.h"

#include <QCoreApplication>

namespace {

void nastavKatalog()
{
    if (const QString chyba = Skladba::nastavData(); !chyba.isEmpty())
        qFatal("%s", qPrintable(chyba));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(nastavKatalog)
