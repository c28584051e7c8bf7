#pragma once

#include "DataError.h"

#include <QString>

// The settings file "KV2004.ini" beside the program: sections of key=value
// lines, names matched without regard to case. Every access opens the file,
// reads or writes one key and closes it; nothing is cached, so a value
// written anywhere is seen by the next read and a hand edit takes effect at
// once.
//
// Key names that an INI line cannot hold as they are ('%', '=', '[', ']',
// line breaks, a leading ';' or blanks at either end) are stored with those
// characters as %XX, so a registration number used as a key survives a round
// trip whatever it contains.
namespace Nastaveni {

// The settings the program knows: section, key and the default when missing.
enum class Klic
{
    Pomocnik,         // [Nastaveni] integer, 1 = assistant shown at start-up
    Pomocnik1,        // [Nastaveni] character file name
    Nabidky,          // [Nastaveni] integer, 0 = side panel groups open at once
    Kontrola,         // [Nastaveni] integer, written 0 on every normal end
    Sifra,            // [Nastaveni] passphrase of the password cipher
    PrvniHeslo,       // [Nastaveni] password of "administrátor" in a new installation
    RodinaRazeni,     // [Rodina] Razeni
    UctyRazeni,       // [Ucty] Razeni
    UctyDefault,      // [Ucty] Default: account opened on entering the page
    UctyAuto,         // [Ucty] Auto
    PenezenkaRazeni,  // [Penezenka] Razeni
    PenezenkaUcet,    // [Penezenka] Ucet
    PenezenkaAuto,    // [Penezenka] Auto
    AutomobilRazeni,  // [Automobil] Razeni
    AutomobilDefault, // [Automobil] Default: car opened on entering the page
    AutomobilUcet,    // [Automobil] Ucet
    ZarukyRazeni,     // [Zaruky] Razeni
    EnergieRazeni,    // [Energie] Razeni
};

struct Popis
{
    const char* sekce;
    const char* klic;
    const char* vychozi; // text form of the default
};
Popis popis(Klic klic);

// Where the file lies; the program sets it once from its own folder, tests
// point it into a temporary folder.
void useFile(const QString& path);
QString file();

QString text(Klic klic);
int cislo(Klic klic);
bool nastav(Klic klic, const QString& hodnota, DataError* error = nullptr);
bool nastav(Klic klic, int hodnota, DataError* error = nullptr);

// Any section and key (the per-car keys of [Automobil] are the plates).
QString ctiText(const QString& sekce, const QString& klic, const QString& vychozi);
int ctiCislo(const QString& sekce, const QString& klic, int vychozi);
// A refused write fails with a Czech message naming the file and the
// system's reason; the file keeps every key as it was.
bool zapisText(const QString& sekce, const QString& klic, const QString& hodnota, DataError* error = nullptr);
bool zapisCislo(const QString& sekce, const QString& klic, int hodnota, DataError* error = nullptr);

QString zakodujKlic(const QString& klic);
QString dekodujKlic(const QString& klic);

} // namespace Nastaveni
