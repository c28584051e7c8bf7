/*
 * Checks a login step by step, first the typed name, then the user's record, then the password;
 * the first step that fails returns its Odezva with hotovo still false.
 */
#include "Prihlaseni.h"

#include "Sifra.h"

Prihlaseni::Prihlaseni(Dataset& uzivatele, QString fraze) : m_uzivatele(uzivatele), m_fraze(std::move(fraze)) {}

std::optional<QStringList> Prihlaseni::jmena(DataError* error)
{
    return m_uzivatele.jmena(error);
}

Odezva Prihlaseni::prihlas(const QString& jmeno, const QString& heslo)
{
    Odezva o;
    // The table compares without trailing blanks: blanks alone would find
    // the empty name of a damaged record.
    if (jmeno.trimmed().isEmpty()) {
        o.zprava = Zprava::vystraha(kPrazdneJmeno);
        o.vymazat = {Pole::Jmeno, Pole::Heslo};
        o.fokus = Pole::Jmeno;
        return o;
    }
    DataError e;
    // No value means the table could not be read and goes to the error box; a value with existuje
    // false means an unknown user.
    const std::optional<Uzivatele::Nalez> nalez = m_uzivatele.najdi(jmeno, &e);
    if (!nalez) {
        o.chyba = e.message;
        return o;
    }
    if (!nalez->existuje) {
        o.zprava = Zprava::informace(QStringLiteral("Zadaný uživatel neexistuje."));
        o.vymazat = {Pole::Jmeno, Pole::Heslo};
        o.fokus = Pole::Jmeno;
        return o;
    }
    // A user without a password gets in whatever was typed.
    if (!nalez->heslo.isEmpty()) {
        // On failure desifruj() has already put the reason into o.chyba.
        const std::optional<QString> ulozene = Sifra::desifruj(nalez->heslo, m_fraze, &o.chyba);
        if (!ulozene)
            return o;
        if (*ulozene != heslo) {
            o.zprava = Zprava::vystraha(QStringLiteral("Heslo bylo zadáno chybně."));
            o.vymazat = {Pole::Heslo};
            o.fokus = Pole::Heslo;
            return o;
        }
    }
    o.hotovo = true;
    // The typed name may differ from the stored one in trailing blanks, so the stored one is
    // reported.
    o.uzivatel = nalez->jmeno;
    return o;
}
