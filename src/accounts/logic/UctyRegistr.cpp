#include "UctyRegistr.h"

#include <QDir>

#include "Dataset.h"
#include "Katalog.h"

namespace Ucty {

bool lzePridat(const Ucet& u)
{
    return !u.cislo.isEmpty() && !u.banka.isEmpty();
}

QString sablona(const QString& slozkaDat)
{
    return QDir(slozkaDat).filePath(QStringLiteral("Zaloha/") + Katalog::kSablonaUctu);
}

QString zpravaKopie(const QString& slozkaDat, const QString& tabulka, const QString& duvod)
{
    // The wording and its two spaces are what the program has always said.
    return QStringLiteral("Při kopírování databáze ") + QDir::toNativeSeparators(sablona(slozkaDat)) +
           QStringLiteral(" do ") + QDir::toNativeSeparators(QDir(slozkaDat).filePath(tabulka)) +
           QStringLiteral(", došlo ") + QStringLiteral(" k chybě '") + duvod + QStringLiteral("'");
}

VysledekPridani pridejUcet(Dataset& registr, const Ucet& u, const QString& slozkaDat)
{
    DataError chyba;
    const std::optional<QString> tabulka = Katalog::tabulkaUctu(u.cislo, &chyba);
    if (!tabulka)
        return {Pridani::Odmitnuto, chyba.message};
    if (!registr.setText("CISLO", u.cislo, &chyba) || !registr.setText("BANKA", u.banka, &chyba) ||
        !registr.setText("MAJITEL", u.majitel, &chyba) || !registr.post(&chyba))
        return {Pridani::Chyba, chyba.message};
    const QString cil = QDir(slozkaDat).filePath(*tabulka);
    if (!QFileInfo::exists(sablona(slozkaDat)))
        return {Pridani::ChybaKopie, zpravaKopie(slozkaDat, *tabulka, QStringLiteral("Šablona tabulky chybí."))};
    if (!Katalog::kopirujTabulku(sablona(slozkaDat), cil, &chyba))
        return {Pridani::ChybaKopie, zpravaKopie(slozkaDat, *tabulka, chyba.message)};
    return {Pridani::Pridano, {}};
}

std::optional<Ucet> najdiUcet(const QString& slozkaDat, const QString& cislo, DataError* error)
{
    Dataset d(QStringLiteral("registr"), Katalog::kUcty);
    d.setFolder(slozkaDat);
    if (cislo.isEmpty() || !d.open(error) || !d.locate("CISLO", cislo))
        return std::nullopt;
    return Ucet{d.text("CISLO"), d.text("BANKA"), d.text("MAJITEL")};
}

std::optional<int> pocetVlastniku(const QString& slozkaDat, const QString& tabulka, DataError* error)
{
    Dataset d(QStringLiteral("vlastnici"), Katalog::kUcty);
    d.setFolder(slozkaDat);
    if (!d.open(error))
        return std::nullopt;
    const DbfTable& t = *d.table();
    const int cislo = t.fieldIndex("CISLO");
    int pocet = 0;
    d.forEachRow([&](int row) {
        const std::optional<QString> jmeno = Katalog::tabulkaUctu(t.text(row, cislo));
        if (jmeno && jmeno->compare(tabulka, Qt::CaseInsensitive) == 0)
            ++pocet;
    });
    d.close();
    return pocet;
}

bool odstranUcet(Dataset& registr, const QString& slozkaDat, bool* smazana, DataError* error)
{
    if (smazana)
        *smazana = false;
    const std::optional<QString> tabulka = Katalog::tabulkaUctu(registr.text("CISLO"));
    std::optional<int> vlastnici = 0;
    if (tabulka) {
        vlastnici = pocetVlastniku(slozkaDat, *tabulka, error);
        if (!vlastnici)
            return false;
    }
    if (!registr.remove(error))
        return false;
    // A number that names no plain file owns no table; a shared table stays with its other account.
    if (!tabulka || *vlastnici > 1)
        return true;
    if (!Katalog::smazTabulku(QDir(slozkaDat).filePath(*tabulka), error))
        return false;
    if (smazana)
        *smazana = true;
    return true;
}

} // namespace Ucty
