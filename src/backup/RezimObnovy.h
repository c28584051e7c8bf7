#pragma once

// Which files Restore writes. Stored in this order; the dialogs keep the values, archives do not.
enum TRestoreMode
{
    rmAll,           // every file
    rmNoOverwrite,   // only where the target does not exist
    rmNewer,         // where it does not exist or is older than the archived copy
    rmExisting,      // only where it exists
    rmExistingNewer, // only where it exists and is older
};

namespace RezimObnovy {

// True when a file is restored in mode rezim. existuje: the target exists (or
// was written earlier in the same restore); starsi: its date is earlier than
// the archived file's date (meaningful only when it exists).
constexpr bool obnovit(TRestoreMode rezim, bool existuje, bool starsi)
{
    switch (rezim) {
    case rmAll:
        return true;
    case rmNoOverwrite:
        return !existuje;
    case rmNewer:
        return !existuje || starsi;
    case rmExisting:
        return existuje;
    case rmExistingNewer:
        return existuje && starsi;
    }
    return false;
}

} // namespace RezimObnovy
