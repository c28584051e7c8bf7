#pragma once

// Which commands of a module page may be used, decided from the position of
// the page's grid dataset. Widgets only apply the answer.
namespace StavPrikazu {

enum class Pozice
{
    ZadnyZaznam, // at beginning and at end together: the grid is empty
    NaKonci,
    NaZacatku,
    Jinde,
};

Pozice pozice(bool bof, bool eof);

enum class Druh
{
    Zpet,       // "První záznam", "Předchozí záznam"
    Vpred,      // "Následující záznam", "Poslední záznam"
    Novy,       // "Nový záznam"
    Zaznam,     // "Odstranit záznam", "Editovat záznam"
    Razeni,     // the sort commands
    Vyber,      // "Zrušit výběr", "Provést výběr"
    Ctvrta,     // the fourth group
    CtvrtaVzdy, // a fourth-group command that needs no record ("Tisk" of the money pages)
    Prechod,    // switching pages, ending the program
    Manual,
};

// kryto: the page's record area is under its cover (no account or car
// chosen yet); then only switching pages and the manual stay usable.
bool povolen(Druh druh, Pozice pozice, bool kryto = false);

} // namespace StavPrikazu
