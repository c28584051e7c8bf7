#pragma once

#include <QList>
#include <QString>

#include <optional>

// A message that the login and user administration dialogs show through the
// assistant. The kind fixes the icon and the buttons; the title is always the
// program's name.
struct Zprava
{
    enum class Druh {
        Informace, // information icon, OK
        Chyba,     // error icon, OK
        Dotaz,     // confirmation icon, Ano and Ne
    };
    QString animace; // what the character plays first: "Informace", "Výstraha" or "Dotaz"
    Druh druh = Druh::Informace;
    QString text;

    static Zprava informace(const QString& text) { return {QStringLiteral("Informace"), Druh::Informace, text}; }
    static Zprava vystraha(const QString& text) { return {QStringLiteral("Výstraha"), Druh::Chyba, text}; }
    static Zprava dotaz(const QString& text) { return {QStringLiteral("Dotaz"), Druh::Dotaz, text}; }

    bool operator==(const Zprava&) const = default;
};

// The edit fields of the two dialogs that a rule clears or focuses.
enum class Pole {
    Zadne,
    Jmeno,      // the user name: "Přihlásit se jako :" or "Jméno uživatele :"
    Heslo,      // the login's "Heslo :"
    StareHeslo, // "Staré heslo :"
    NoveHeslo,  // "Nové heslo :"
    Potvrzeni,  // "Potvrzení hesla :"
};

// What a dialog does after its action button. The rules decide; the dialog
// shows the message or the error, clears and focuses the fields, and closes
// (or, for the login, hides) when the action was carried out.
struct Odezva
{
    bool hotovo = false;          // logged in, or the change is stored
    std::optional<Zprava> zprava; // to show through the assistant
    QString chyba;                // for the general error box (table layer, a HESLO that
                                  // cannot be deciphered); the action stopped
    QList<Pole> vymazat;
    Pole fokus = Pole::Zadne;
    QString uzivatel;             // after a login: the user's name as stored
};
