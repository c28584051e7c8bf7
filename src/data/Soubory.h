#pragma once

#include <QString>

// The file of that name inside folder, matched without regard to letter case
// ("Penezenka.dbf" finds "penezenka.dbf"); folder/name when there is none.
QString najdiSoubor(const QString& folder, const QString& name);
