#pragma once

#include <QString>

// Where the program keeps what it writes and where it reads what it ships
// with. One rule for the program and its tools:
//
// - A portable folder: the program's own folder is writable and already
//   holds Data or KV2004.ini. Everything stays beside the executable.
// - An installation: the folder ../share/kvelbor exists beside the
//   executable's folder. Data, KV2004.ini and Zaloha go to the user's data
//   folder ($XDG_DATA_HOME/kvelbor, by default ~/.local/share/kvelbor), so
//   each user of one computer has data of their own; Manual, Pomocnik and
//   the table templates are read from share/kvelbor.
// - Otherwise a writable folder becomes a new portable folder (a build, an
//   unpacked copy), and a read-only one keeps its data in the user's folder
//   but reads what lies beside the executable.
struct Umisteni
{
    QString pracovni;      // Data, KV2004.ini, Zaloha and the lock KV2004.lock
    QString sdilena;       // Manual, Pomocnik and Sablony; read only
    bool prenosna = false; // both are the executable's folder

    // What the decision looks at; zjisti() reads it from the running process.
    struct Vstup
    {
        QString slozkaProgramu;     // the executable's folder
        bool zapisovatelna = false; // may the program write into it
        QString xdgDataHome;        // the variable as set; empty when unset
        QString domov;              // the home folder
    };

    static Umisteni urci(const Vstup& vstup);
    static Umisteni zjisti();

    // A folder that holds both, as the tests and the portable folder use it.
    static Umisteni prenosnaSlozka(const QString& slozka);

    QString nastaveni() const; // pracovni/KV2004.ini
    QString manual() const;    // sdilena/Manual
    QString pomocnik() const;  // sdilena/Pomocnik
    QString sablony() const;   // sdilena/Sablony: templates a new Data folder copies

    // The user's data folder of an installation: the XDG base directory rule
    // (a relative XDG_DATA_HOME is ignored) plus "kvelbor".
    static QString uzivatelskaSlozka(const QString& xdgDataHome, const QString& domov);
};
