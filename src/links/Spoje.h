#pragma once

#include "DataError.h"
#include "Nastaveni.h"
#include "Zrcadla.h"

#include <QList>
#include <QString>

#include <functional>

class Dataset;

// Writing a money entry together with its mirrors, as one operation that
// every money module calls from its add, edit and delete dialogs:
//
// - Before anything is written, every ticked target is checked as the write
//   will need it: its register names it, and its table opens undamaged and
//   writable. Only then is the entry written, then each mirror.
// - A write that fails part-way undoes what this call wrote, so the tables
//   are as they were before it; a retry never writes anything twice.
// - Every table write is preceded by a journal line (flushed to disk) that
//   says how to undo it; the journal is removed after the last write. A
//   process killed in between leaves the journal, and dokonciPrerusene(),
//   called at start-up before the login, undoes what it names, so an entry
//   and its mirrors are all present or all absent.
//
// Example (a wallet entry added with an account link):
//
//     Spoje::Zadani z;
//     z.operace = Spoje::Operace::Pridani;
//     z.zaznam = &p;                         // the page cursor, a record appended
//     z.vypln = [&](Dataset& d, DataError* e) { return ulozHodnoty(d, e); };
//     z.odkazy << Spoje::odkaz(Zrcadla::Spoj::PenezenkaUcet, cislo, z.operace, {}, novy);
//     const Spoje::Vysledek v = Spoje::proved(slozkaDat, z);
namespace Spoje {

// The car last linked from a wallet entry: the wallet keeps it in its own
// section and the accounts' link offers it too, so it lives with the links.
inline constexpr Nastaveni::Klic kAutoPenezenky{"Penezenka", "Auto", ""};

enum class Operace
{
    Pridani,
    Editace,
    Smazani,
};

// One ticked link and the mirror it keeps. odkaz() fills it by the rules
// of the links; a module may change the values before calling proved().
struct Odkaz
{
    Zrcadla::Spoj spoj = Zrcadla::Spoj::PenezenkaUcet;
    QString klic;             // account number or plate as chosen; unused when the target is the wallet
    Zrcadla::Hodnoty hledani; // edit, delete: the equalities that find the mirror of the old values
    Zrcadla::Hodnoty zmeny;   // edit: what a mirror found gets
    Zrcadla::Hodnoty nove;    // add: the new mirror; edit: appended when none is found (empty: nothing)
};

// The link by the rules: a new mirror on adding; on editing the mirror of
// stary gets novy's values, and when there is none a mirror in the wallet
// or an account is written anew (a logbook gets nothing); on deleting the
// mirror of stary goes.
Odkaz odkaz(Zrcadla::Spoj spoj, const QString& klic, Operace operace, const Zrcadla::Zdroj& stary,
            const Zrcadla::Zdroj& novy);

struct Zadani
{
    Operace operace = Operace::Pridani;
    // The source entry's cursor. Adding: a record appended and not posted,
    // or (confirmed again after a missing target) the saved entry as the
    // current record. Editing: the current record in edit state. Deleting:
    // the entry as the current record.
    Dataset* zaznam = nullptr;
    // Adding and editing: writes the dialog's values into the record being
    // edited, without posting it. A value refused here stops everything
    // before any write.
    std::function<bool(Dataset&, DataError*)> vypln;
    QList<Odkaz> odkazy;
};

enum class Stav
{
    Hotovo,   // the entry and every mirror are written
    ChybiCil, // a target is not in its register; see Vysledek
    Chyba,    // nothing is changed (or, when undoing failed too, the journal is left for the next start)
};

struct Vysledek
{
    Stav stav = Stav::Hotovo;
    int chybejici = -1; // ChybiCil: index into Zadani::odkazy of the first target not in its register
    // The entry is stored: after Hotovo, and after ChybiCil when adding,
    // where the entry alone is saved (no mirror is written, so confirming
    // again writes each once). Editing and deleting change nothing then.
    bool zaznamUlozen = false;
    DataError chyba; // Chyba: the message names the file and the reason
};

Vysledek proved(const QString& slozkaDat, const Zadani& zadani);

// Appends records (each the table's record bytes, deletion flag included)
// to the table of cil as one operation, without mirrors: all of them or,
// when a write fails, none (the table is dropped back to its old end, and
// the journal undoes a killed process at the next start). The table is
// checked as proved() checks a target: undamaged and writable.
Vysledek pridejVse(const QString& slozkaDat, Dataset& cil, const QList<QByteArray>& zaznamy);

// The journal beside the tables of slozkaDat.
QString denik(const QString& slozkaDat);
// Undoes the operation a killed process left behind and removes its
// journal; true when there was none. Called at start-up before the login,
// while no table is open. False and *error when a table refuses the undo
// (the journal stays for the next start).
bool dokonciPrerusene(const QString& slozkaDat, DataError* error = nullptr);

// For tests: called before each table write of proved() (krok 0, 1, ...)
// and once more before the journal is removed. Selhat makes that write fail
// as a full disk would; Prerusit stops there as a killed process would.
enum class Zasah
{
    Pokracovat,
    Selhat,
    Prerusit,
};
void nastavZasah(std::function<Zasah(int krok)> zasah);

} // namespace Spoje
