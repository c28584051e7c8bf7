#pragma once

#include "DataError.h"

#include <QString>
#include <QStringList>

#include <optional>

class Dataset;

// The users table uzivatele.DBF (UZIVATEL C100, HESLO C254) through one
// dataset, normally Table1 of the data module. Names are compared exactly:
// letter case and accents count, trailing blanks do not (the field is padded).
// HESLO holds the enciphered password (see Sifra.h); empty means no password.
class Uzivatele
{
public:
    // The user with full rights.
    static inline const QString kAdministrator = QStringLiteral("administrátor");

    // Settings read from KV2004.ini at every call.
    // [Nastaveni] Sifra: the passphrase of the password cipher. Changing it
    // makes every stored password unreadable. Empty counts as missing.
    static QString heslovaFraze();
    static inline const QString kVychoziFraze = QStringLiteral("MR 6817");
    // [Nastaveni] PrvniHeslo: the password "administrátor" gets in a new
    // installation, shown in the login hint. Empty counts as missing.
    static QString prvniHeslo();
    static inline const QString kVychoziPrvniHeslo = QStringLiteral("kvelbor");

    // Puts "administrátor" with the enciphered prvniHeslo() into the users
    // table of appFolder's data folder when that table holds no record at
    // all, which is the state zalozInstalaci() leaves it in. A table with
    // users is left alone. Returns false and sets *error when the table
    // cannot be opened or written.
    static bool zalozPrvnihoUzivatele(const QString& appFolder, DataError* error);

    explicit Uzivatele(Dataset& tabulka);

    // The user's stored HESLO, or nothing if no user has exactly that name.
    struct Nalez
    {
        bool existuje = false;
        QString jmeno; // as stored (without the typed trailing blanks)
        QString heslo; // as stored (enciphered)
    };

    // Every operation opens the dataset if it is closed, switches its filter
    // off and orders it by UZIVATEL; the dataset stays open. Each returns
    // nothing (or false) and sets *error when the table layer fails.
    std::optional<QStringList> jmena(DataError* error); // non-empty names, in name order
    std::optional<Nalez> najdi(const QString& jmeno, DataError* error);
    bool pridej(const QString& jmeno, const QString& heslo, DataError* error);      // heslo: enciphered
    bool nastavHeslo(const QString& jmeno, const QString& heslo, DataError* error); // the user must exist
    bool odeber(const QString& jmeno, DataError* error);                            // the user must exist
    // Adds a user without password unless one of that name exists (the
    // Family dialogs call it for every member they store).
    bool zajisti(const QString& jmeno, DataError* error);

private:
    bool priprav(DataError* error);
    bool najdiZaznam(const QString& jmeno, DataError* error, bool* nalezen);

    Dataset& m_tabulka;
};
