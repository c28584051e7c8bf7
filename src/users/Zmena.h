#pragma once

#include "Odezva.h"
#include "Uzivatele.h"

#include <QString>
#include <QStringList>

#include <optional>

class Dataset;

// The rules of the user administration dialog, without the dialog.
//
// Only "administrátor" adds and removes users and changes other users'
// passwords; everybody else sees and changes only his own. Family members
// start without a password, so letting anyone pick any name would let one
// member lock another out. Whoever changes a password that is set must give
// the old one, the administrator included.
class Zmena
{
public:
    enum class Stranka { NovyUzivatel, OdebratUzivatele, ZmenaHesla };

    // The note at the top of the dialog, also the refusal of its first two
    // pages to other users.
    static inline const QString kPoznamka =
        QStringLiteral("Zadávat a rušit uživatele smíte pouze na administrátorský přístup");

    // prihlaseny: the current user's name.
    Zmena(Dataset& uzivatele, QString prihlaseny, QString fraze = Uzivatele::heslovaFraze());

    bool jeAdministrator() const;
    // The page the dialog opens on, and whether a page may be used.
    Stranka uvodniStranka() const;
    bool smi(Stranka stranka) const;

    // The names offered on "Změna hesla": all for the administrator, only
    // one's own otherwise. Non-empty names, in name order.
    std::optional<QStringList> jmenaKeZmene(DataError* error);
    // The names offered on "Odebrat uživatele": all for the administrator,
    // none otherwise.
    std::optional<QStringList> jmenaKOdebrani(DataError* error);
    // Chosen on "Změna hesla" when the dialog opens: one's own name, empty
    // for the administrator.
    QString predvybraneJmeno() const;

    // "Založit": adds the user with the enciphered new password (none when
    // both fields are empty).
    Odezva zaloz(const QString& jmeno, const QString& nove, const QString& potvrzeni);
    // "Odebrat", before anything changes: a refusal, or the question (kind
    // Dotaz) to ask. Only on "Ano" does the dialog call odeber().
    Odezva overOdebrani(const QString& jmeno);
    // Removes the user; checks the same rules again.
    Odezva odeber(const QString& jmeno);
    // "Změnit": stores the enciphered new password (an empty one removes the
    // password, except for "administrátor").
    Odezva zmenHeslo(const QString& jmeno, const QString& stare, const QString& nove, const QString& potvrzeni);

private:
    std::optional<Odezva> odmitnutiOdebrani(const QString& jmeno);

    Uzivatele m_uzivatele;
    QString m_prihlaseny;
    QString m_fraze;
};
