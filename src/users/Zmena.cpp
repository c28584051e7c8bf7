/*
 * Decides what the user administration dialog may do and returns each decision as an Odezva: a
 * message with fields to clear and focus, an error text, or the mark that the work is done. Each
 * operation looks the name up through Uzivatele, applies its checks in a fixed order and writes
 * only after all of them pass. A failure of the table layer ends up in the error text, whereas a
 * broken rule becomes a message. The logged-in name and the passphrase are fixed when the object
 * is made, so a new object is needed after either changes.
 */
#include "Zmena.h"

#include "Cp1250.h"
#include "Prihlaseni.h"
#include "Sifra.h"

namespace {

Odezva zprava(const Zprava& z, QList<Pole> vymazat = {}, Pole fokus = Pole::Zadne)
{
    Odezva o;
    o.zprava = z;
    o.vymazat = std::move(vymazat);
    o.fokus = fokus;
    return o;
}

// Only the error text is set, so provedOdezvu() shows the general error box and leaves the fields
// alone.
Odezva chyba(const DataError& e)
{
    Odezva o;
    o.chyba = e.message;
    return o;
}

Odezva hotovo()
{
    Odezva o;
    o.hotovo = true;
    return o;
}

const QString kNeexistuje = QStringLiteral("Zadaný uživatel neexistuje.");

// A new password that the field cannot give back as typed: more bytes than
// HESLO holds, or a character Windows-1250 has no byte for (it would be
// stored as '?', and the typed password would never match again).
std::optional<Odezva> odmitnutiHesla(const QString& nove)
{
    // Both fields are cleared together, since a confirmation left over from the refused password
    // could not match the next one.
    const QList<Pole> obe = {Pole::NoveHeslo, Pole::Potvrzeni};
    if (!Cp1250::representable(nove))
        return zprava(Zprava::vystraha(QStringLiteral("Nové heslo obsahuje znak, který nelze uložit. Použijte "
                                                      "písmena, číslice a znaky české klávesnice.")),
                      obe, Pole::NoveHeslo);
    // Comes after the character test: with every character known to take one byte, the character
    // count is also the byte count.
    if (nove.size() > Sifra::kNejdelsiHeslo)
        return zprava(Zprava::vystraha(QStringLiteral("Nové heslo je příliš dlouhé. Heslo může mít nejvýše %1 znaků.")
                                           .arg(Sifra::kNejdelsiHeslo)),
                      obe, Pole::NoveHeslo);
    return std::nullopt;
}

} // namespace

// Keeps a reference to the dataset inside m_uzivatele, so the dataset must outlive this object.
Zmena::Zmena(Dataset& uzivatele, QString prihlaseny, QString fraze)
    : m_uzivatele(uzivatele), m_prihlaseny(std::move(prihlaseny)), m_fraze(std::move(fraze))
{
}

bool Zmena::jeAdministrator() const
{
    // An exact comparison, so "Administrátor" with a capital letter is an ordinary user, and so is
    // an empty name when nobody is logged in.
    return m_prihlaseny == Uzivatele::kAdministrator;
}

Zmena::Stranka Zmena::uvodniStranka() const
{
    return jeAdministrator() ? Stranka::NovyUzivatel : Stranka::ZmenaHesla;
}

bool Zmena::smi(Stranka stranka) const
{
    return jeAdministrator() || stranka == Stranka::ZmenaHesla;
}

std::optional<QStringList> Zmena::jmenaKeZmene(DataError* error)
{
    if (jeAdministrator())
        return m_uzivatele.jmena(error);
    const std::optional<Uzivatele::Nalez> ja = m_uzivatele.najdi(m_prihlaseny, error);
    if (!ja)
        return std::nullopt;
    // No record of one's own gives an empty list and not a failure; the empty optional is kept for
    // table errors, which the dialog reports.
    if (!ja->existuje || ja->jmeno.isEmpty())
        return QStringList();
    return QStringList{ja->jmeno};
}

std::optional<QStringList> Zmena::jmenaKOdebrani(DataError* error)
{
    if (jeAdministrator())
        return m_uzivatele.jmena(error);
    return QStringList();
}

QString Zmena::predvybraneJmeno() const
{
    return jeAdministrator() ? QString() : m_prihlaseny;
}

Odezva Zmena::zaloz(const QString& jmeno, const QString& nove, const QString& potvrzeni)
{
    // The rule is enforced here too and does not depend on the dialog having disabled the page.
    if (!smi(Stranka::NovyUzivatel))
        return zprava(Zprava::vystraha(kPoznamka));
    // Blanks alone would make a user that no list shows and nobody can remove.
    if (jmeno.trimmed().isEmpty())
        return zprava(Zprava::vystraha(Prihlaseni::kPrazdneJmeno), {Pole::Jmeno}, Pole::Jmeno);
    DataError e;
    const std::optional<Uzivatele::Nalez> nalez = m_uzivatele.najdi(jmeno, &e);
    if (!nalez)
        return chyba(e);
    if (nalez->existuje)
        return zprava(Zprava::informace(QStringLiteral("Zadaný uživatel již existuje.")));
    // pridej() would refuse the same name, but as an error text; testing here gives a warning that
    // leaves the typed name in place and returns the focus to it.
    if (!Cp1250::representable(jmeno))
        return zprava(Zprava::vystraha(QStringLiteral("Jméno uživatele obsahuje znak, který nelze uložit. Použijte "
                                                      "písmena, číslice a znaky české klávesnice.")),
                      {}, Pole::Jmeno);
    if (nove != potvrzeni)
        return zprava(Zprava::vystraha(QStringLiteral("Nové heslo bylo chybně ověřeno.")),
                      {Pole::NoveHeslo, Pole::Potvrzeni}, Pole::NoveHeslo);
    if (std::optional<Odezva> ne = odmitnutiHesla(nove))
        return *ne;
    const QString heslo = Sifra::zasifruj(nove, m_fraze); // empty for an empty password
    if (!m_uzivatele.pridej(jmeno, heslo, &e))
        return chyba(e);
    return hotovo();
}

std::optional<Odezva> Zmena::odmitnutiOdebrani(const QString& jmeno)
{
    if (!smi(Stranka::OdebratUzivatele))
        return zprava(Zprava::vystraha(kPoznamka));
    DataError e;
    const std::optional<Uzivatele::Nalez> nalez = m_uzivatele.najdi(jmeno, &e);
    if (!nalez)
        return chyba(e);
    if (!nalez->existuje)
        return zprava(Zprava::informace(kNeexistuje));
    // Compares the stored name, not the one passed in: trailing blanks do not count in a lookup,
    // so "administrátor " would find the record and yet differ from the constant.
    if (nalez->jmeno == Uzivatele::kAdministrator)
        return zprava(Zprava::informace(QStringLiteral("Uživatele \"administrátor\" nelze smazat.")));
    return std::nullopt;
}

// Changes nothing itself. A caller must look at the kind of message to tell the question from a
// refusal, because both come back as a message.
Odezva Zmena::overOdebrani(const QString& jmeno)
{
    if (std::optional<Odezva> ne = odmitnutiOdebrani(jmeno))
        return *ne;
    return zprava(Zprava::dotaz(QStringLiteral("Opravdu chcete vybraného uživatele odstranit?")));
}

Odezva Zmena::odeber(const QString& jmeno)
{
    // The table may have changed while the question was on screen, so the earlier answer is not
    // relied on.
    if (std::optional<Odezva> ne = odmitnutiOdebrani(jmeno))
        return *ne;
    DataError e;
    if (!m_uzivatele.odeber(jmeno, &e))
        return chyba(e);
    return hotovo();
}

Odezva Zmena::zmenHeslo(const QString& jmeno, const QString& stare, const QString& nove, const QString& potvrzeni)
{
    DataError e;
    const std::optional<Uzivatele::Nalez> nalez = m_uzivatele.najdi(jmeno, &e);
    if (!nalez)
        return chyba(e);
    // Tested before the existence check, so an ordinary user who names a missing user gets this
    // refusal too. With "Petr" logged in, "Jana" is refused whether or not she has a record; the
    // next check is reached without a record only by the administrator.
    if (!jeAdministrator() && !(nalez->existuje && nalez->jmeno == m_prihlaseny))
        return zprava(Zprava::vystraha(QStringLiteral("Heslo jiného uživatele smí změnit pouze administrátor.")));
    if (!nalez->existuje)
        return zprava(Zprava::informace(kNeexistuje));

    // Without a stored password there is no old one to ask for.
    const bool staraKontrola = !nalez->heslo.isEmpty();
    if (staraKontrola) {
        Odezva o;
        // A failed deciphering writes its reason straight into o.chyba, so o is returned as it
        // stands and nothing is changed.
        const std::optional<QString> ulozene = Sifra::desifruj(nalez->heslo, m_fraze, &o.chyba);
        if (!ulozene)
            return o;
        if (*ulozene != stare)
            return zprava(Zprava::vystraha(QStringLiteral("Původní heslo bylo zadáno chybně.")), {Pole::StareHeslo},
                          Pole::StareHeslo);
    }
    // The fields are cleared and focused only when an old password was asked for; otherwise the
    // message appears alone and the typed texts stay.
    if (nove != potvrzeni) {
        const Zprava z = Zprava::vystraha(QStringLiteral("Nové heslo bylo chybně ověřeno."));
        return staraKontrola ? zprava(z, {Pole::NoveHeslo, Pole::Potvrzeni}, Pole::NoveHeslo) : zprava(z);
    }
    // Reached only when both new fields agree, so an empty nove means the password was to be
    // removed on purpose.
    if (nalez->jmeno == Uzivatele::kAdministrator && nove.isEmpty())
        return zprava(Zprava::vystraha(QStringLiteral("Pro uživatele \"administrátor\" musí být nastaveno heslo.")), {},
                      Pole::NoveHeslo);
    if (std::optional<Odezva> ne = odmitnutiHesla(nove))
        return *ne;
    const QString heslo = Sifra::zasifruj(nove, m_fraze); // empty for an empty password
    if (!m_uzivatele.nastavHeslo(jmeno, heslo, &e))
        return chyba(e);
    return hotovo();
}
