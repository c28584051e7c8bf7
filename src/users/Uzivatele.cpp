/*
 * Reads and writes the users table through a dataset that the caller supplies, and prepares the
 * first administrator record at startup. Lookups and changes go through priprav(), which puts the
 * dataset into a known state: open, unfiltered and ordered by name. najdiZaznam() then moves the
 * dataset to the wanted record, and the calling method reads, edits or removes that current
 * record. Passwords arrive here already enciphered, except in zalozPrvnihoUzivatele(), which
 * enciphers the initial one itself.
 */
#include "Uzivatele.h"

#include <QDir>
#include <QFileInfo>

#include "Cp1250.h"
#include "Dataset.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Pomocne.h"
#include "Sifra.h"

namespace {

constexpr char kPoleJmeno[] = "UZIVATEL";
constexpr char kPoleHeslo[] = "HESLO";
constexpr int kSirkaHesla = 254; // HESLO is C(254)

// A name with a character the table cannot hold could never be typed back;
// it is refused in words that name the user.
bool overJmeno(const QString& jmeno, DataError* error)
{
    if (Cp1250::representable(jmeno))
        return true;
    return fail(
        error, DataError::BadValue,
        QStringLiteral("Jméno uživatele „%1“ obsahuje znak, který nelze uložit do tabulky uživatelů.").arg(jmeno));
}

// The stored text is never put into the message: it deciphers under the
// default passphrase.
bool overHeslo(const QString& heslo, DataError* error)
{
    // Windows-1250 uses one byte per character, so for representable text size() equals the bytes
    // needed: 254 characters fit and 255 are refused.
    if (heslo.size() <= kSirkaHesla && Cp1250::representable(heslo))
        return true;
    return fail(error, DataError::ValueTooWide,
                QStringLiteral("„%1“: zašifrované heslo se nevejde do pole HESLO.").arg(Katalog::kUzivatele));
}

} // namespace

QString Uzivatele::heslovaFraze()
{
    const QString fraze = Nastaveni::text(Nastaveni::Klic::Sifra);
    // An emptied key would encipher under no passphrase at all and every
    // stored password would then read as wrong.
    return fraze.isEmpty() ? kVychoziFraze : fraze;
}

QString Uzivatele::prvniHeslo()
{
    const QString heslo = Nastaveni::text(Nastaveni::Klic::PrvniHeslo);
    // "administrátor" must always have a password.
    return heslo.isEmpty() ? kVychoziPrvniHeslo : heslo;
}

// Works on its own local dataset. The order matters: create a missing table, open it, stop if it
// has any record, and only then check and store the initial password. A later change of that
// setting therefore has no effect on a table that already has users.
bool Uzivatele::zalozPrvnihoUzivatele(const QString& appFolder, DataError* error)
{
    const QString slozka = Katalog::slozkaDat(appFolder);
    const QString soubor = najdiSoubor(slozka, Katalog::kUzivatele);
    // Without the users table nobody could log in; a deleted one is made
    // anew, which is also the way out of a damaged one.
    if (QFileInfo(slozka).isDir() && !QFileInfo::exists(soubor) &&
        !DbfTable::create(soubor, Katalog::poleUzivatelu(), error))
        return false;
    Dataset tabulka(QStringLiteral("Uzivatele"), Katalog::kUzivatele);
    tabulka.setFolder(slozka);
    // Errors from open() are collected locally so that the text can be wrapped in advice before it
    // reaches the caller. NotFound is passed on as it is, while other failures get the hint about
    // restoring or deleting the table.
    DataError chyba;
    if (!tabulka.open(&chyba) && chyba.code == DataError::NotFound)
        return fail(error, chyba.code, chyba.message);
    if (!tabulka.isOpen())
        return fail(error, chyba.code,
                    QStringLiteral("%1\nTabulku uživatelů „%2“ nelze přečíst. Obnovte ji ze zálohy, nebo ji smažte: "
                                   "program pak při spuštění založí novou s jediným uživatelem „%3“ a heslem "
                                   "z nastavení PrvniHeslo.")
                        .arg(chyba.message, QDir::toNativeSeparators(soubor), kAdministrator));
    if (!tabulka.isEmpty())
        return true;
    const QString heslo = prvniHeslo();
    // Checked on the plain text, before enciphering, so that the message can name the setting to
    // correct.
    if (heslo.size() > Sifra::kNejdelsiHeslo || !Cp1250::representable(heslo))
        return fail(error, DataError::BadValue,
                    QStringLiteral("Počáteční heslo administrátora (PrvniHeslo v KV2004.ini) nelze uložit: smí mít "
                                   "nejvýše %1 znaků středoevropské sady Windows-1250.")
                        .arg(Sifra::kNejdelsiHeslo));
    return Uzivatele(tabulka).pridej(kAdministrator, Sifra::zasifruj(heslo, heslovaFraze()), error);
}

Uzivatele::Uzivatele(Dataset& tabulka) : m_tabulka(tabulka) {}

// Must run before any lookup, because the dataset is shared and another user of it may have left a
// different order or a filter behind.
bool Uzivatele::priprav(DataError* error)
{
    if (!m_tabulka.open(error))
        return false;
    // A filter left on the dataset would hide users from the lookups.
    if (m_tabulka.isFiltered())
        m_tabulka.clearFilter();
    if (m_tabulka.order() != QLatin1String(kPoleJmeno) && !m_tabulka.setOrder(QLatin1String(kPoleJmeno), error))
        return false;
    return true;
}

// The return value tells only whether the table could be used; whether the name was found goes to
// *nalezen. On success with a match the dataset stands on that record, which najdi(),
// nastavHeslo() and odeber() rely on.
bool Uzivatele::najdiZaznam(const QString& jmeno, DataError* error, bool* nalezen)
{
    if (!priprav(error))
        return false;
    *nalezen = m_tabulka.locate(kPoleJmeno, jmeno);
    return true;
}

std::optional<QStringList> Uzivatele::jmena(DataError* error)
{
    if (!priprav(error))
        return std::nullopt;
    const DbfTable* t = m_tabulka.table();
    const int pole = t->fieldIndex(kPoleJmeno);
    // fail() fills in the error, but the empty optional has to be returned separately, since an
    // empty list would mean a table without names.
    if (pole < 0) {
        fail(error, DataError::BadField, QStringLiteral("„%1“: pole UZIVATEL neexistuje.").arg(m_tabulka.tableName()));
        return std::nullopt;
    }
    QStringList out;
    m_tabulka.forEachRow([&](int row) {
        // Reads by row number straight from the table.
        const QString jmeno = t->text(row, pole);
        if (!jmeno.isEmpty())
            out.append(jmeno);
    });
    return out;
}

// An empty optional means the table failed; an unknown name is a normal result with existuje false
// and both texts empty.
std::optional<Uzivatele::Nalez> Uzivatele::najdi(const QString& jmeno, DataError* error)
{
    bool nalezen = false;
    if (!najdiZaznam(jmeno, error, &nalezen))
        return std::nullopt;
    Nalez n;
    n.existuje = nalezen;
    if (nalezen) {
        n.jmeno = m_tabulka.text(kPoleJmeno);
        n.heslo = m_tabulka.text(kPoleHeslo);
    }
    return n;
}

// Does not look for an existing user of that name, so callers must do so first, as zajisti() and
// Zmena::zaloz() do. Name and password are checked before the dataset is touched, so a refused
// value leaves no half-made record.
bool Uzivatele::pridej(const QString& jmeno, const QString& heslo, DataError* error)
{
    if (!overJmeno(jmeno, error) || !overHeslo(heslo, error) || !priprav(error))
        return false;
    if (!m_tabulka.append(error))
        return false;
    if (!m_tabulka.setText(kPoleJmeno, jmeno, error) || !m_tabulka.setText(kPoleHeslo, heslo, error) ||
        !m_tabulka.post(error)) {
        // The appended record is still pending here; cancel() drops it so that the shared dataset
        // is not left in the middle of an insert.
        m_tabulka.cancel();
        return false;
    }
    return true;
}

bool Uzivatele::nastavHeslo(const QString& jmeno, const QString& heslo, DataError* error)
{
    if (!overHeslo(heslo, error))
        return false;
    bool nalezen = false;
    if (!najdiZaznam(jmeno, error, &nalezen))
        return false;
    if (!nalezen)
        return fail(error, DataError::NotFound, QStringLiteral("Zadaný uživatel neexistuje."));
    // Edits the record najdiZaznam() has just found, so nothing may move the dataset between the
    // two calls.
    if (!m_tabulka.edit(error))
        return false;
    if (!m_tabulka.setText(kPoleHeslo, heslo, error) || !m_tabulka.post(error)) {
        m_tabulka.cancel();
        return false;
    }
    return true;
}

bool Uzivatele::odeber(const QString& jmeno, DataError* error)
{
    bool nalezen = false;
    if (!najdiZaznam(jmeno, error, &nalezen))
        return false;
    if (!nalezen)
        return fail(error, DataError::NotFound, QStringLiteral("Zadaný uživatel neexistuje."));
    return m_tabulka.remove(error);
}

bool Uzivatele::zajisti(const QString& jmeno, DataError* error)
{
    bool nalezen = false;
    if (!najdiZaznam(jmeno, error, &nalezen))
        return false;
    // Short-circuits: an existing user keeps the stored password, and pridej() runs only when the
    // name was not found.
    return nalezen || pridej(jmeno, QString(), error);
}
