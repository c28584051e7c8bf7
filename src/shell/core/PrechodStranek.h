#pragma once

#include "DataError.h"
#include "StrankaPopis.h"

#include <QString>

class Dataset;
class DomovskeTabulky;
class TDataModule1;

// The data side of switching pages: which datasets are closed and reopened,
// and the sort order remembered in the settings file. The main window adds
// the visible part (panels, covers, the assistant).
namespace PrechodStranek {

Dataset* dataset(TDataModule1& data, const QString& jmeno);

// Entering a module page: reopens the home tables at their first records,
// closes the datasets the modules name for it, applies the remembered order (*textRazeni gets
// its wording, or stays as it was), switches the filter off and opens the
// page's datasets with the grid at its last record. A grid dataset that has
// no table yet (no account or car chosen) stays closed.
// Returns false at the first table that cannot be opened.
bool vstup(TDataModule1& data, DomovskeTabulky& domov, const StrankaPopis& popis, QString* textRazeni,
           DataError* error = nullptr);

// Going home: reopens the home tables at their last records and closes the
// datasets the modules name for it.
bool domu(TDataModule1& data, DomovskeTabulky& domov, DataError* error = nullptr);

// A sort command: writes its code to "Razeni" at once and sets the order.
// The order is set even when the file refuses the write (false, *error set),
// so it holds until the program ends.
bool seradit(Dataset& mrizka, const StrankaPopis& popis, const RazeniVolba& volba, DataError* error = nullptr);

} // namespace PrechodStranek
