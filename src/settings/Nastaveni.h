#pragma once

#include "DataError.h"

#include <QList>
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

// A setting: its section, key and the default when missing (text form).
// The program-wide ones of [Nastaveni] are here; every module defines its
// own beside its logic and declares them when it is registered, so two
// owners of one line are refused at start-up.
struct Klic
{
    const char* sekce;
    const char* klic;
    const char* vychozi;

    static const Klic Pomocnik;   // integer, 1 = assistant shown at start-up
    static const Klic Pomocnik1;  // character file name
    static const Klic Nabidky;    // integer, 0 = side panel groups open at once
    static const Klic Kontrola;   // integer, written 0 on every normal end
    static const Klic Sifra;      // passphrase of the password cipher
    static const Klic PrvniHeslo; // password of "administrátor" in a new installation
};

inline constexpr Klic Klic::Pomocnik{"Nastaveni", "Pomocnik", "0"};
inline constexpr Klic Klic::Pomocnik1{"Nastaveni", "Pomocnik1", ""};
inline constexpr Klic Klic::Nabidky{"Nastaveni", "Nabidky", "1"};
inline constexpr Klic Klic::Kontrola{"Nastaveni", "Kontrola", "0"};
// Tables written under one passphrase are read only under the same one.
inline constexpr Klic Klic::Sifra{"Nastaveni", "Sifra", "MR 6817"};
inline constexpr Klic Klic::PrvniHeslo{"Nastaveni", "PrvniHeslo", "kvelbor"};

// The program's own keys, in the order above.
QList<Klic> programove();
// Whether two keys are one line of the file (names match without regard to case).
bool stejny(const Klic& a, const Klic& b);
// "[Sekce] Klic", as a message names it.
QString nazev(const Klic& klic);

// Where the file lies; the program sets it once from its own folder, tests
// point it into a temporary folder.
void useFile(const QString& path);
QString file();

QString text(const Klic& klic);
int cislo(const Klic& klic);
bool nastav(const Klic& klic, const QString& hodnota, DataError* error = nullptr);
bool nastav(const Klic& klic, int hodnota, DataError* error = nullptr);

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
