#pragma once

#include "Odezva.h"
#include "Uzivatele.h"

#include <QString>
#include <QStringList>

#include <optional>

class Dataset;

// The rules of the login dialog, without the dialog. Failed logins are not
// counted or delayed. Nothing here keeps or reports a password.
class Prihlaseni
{
public:
    // Shown under the password, followed by Uzivatele::prvniHeslo() in bold italics.
    static inline const QString kNapoveda = QStringLiteral("Pokud se do programu přihlašujete poprvé zadejte heslo ");

    static inline const QString kPrazdneJmeno = QStringLiteral("Jméno uživatele nesmí být prázdné.");

    explicit Prihlaseni(Dataset& uzivatele, QString fraze = Uzivatele::heslovaFraze());

    // The names for "Přihlásit se jako :": every non-empty name, in name order.
    std::optional<QStringList> jmena(DataError* error);

    // "Přihlásit". The typed name is compared exactly (letter case
    // included); one of blanks alone is refused with kPrazdneJmeno.
    // hotovo with the stored name in uzivatel when the user
    // exists and either has no password or the typed one deciphers equal.
    // Unknown user: message, both fields cleared, focus on the name. Wrong
    // password: message, password cleared and focused. A stored password
    // that cannot be deciphered: chyba, nothing cleared.
    Odezva prihlas(const QString& jmeno, const QString& heslo);

private:
    Uzivatele m_uzivatele;
    QString m_fraze;
};
