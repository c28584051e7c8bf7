/*
 * Carries out the data side of moving between pages: which datasets close, which open, in what
 * order and at which record. vstup enters a page, domu returns home, and seradit changes the sort
 * order that the next vstup reads back from the settings.
 */
#include "PrechodStranek.h"

#include "DomovskeTabulky.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "TDataModule1.h"

namespace PrechodStranek {

Dataset* dataset(TDataModule1& data, const QString& jmeno)
{
    return data.dataset(jmeno);
}

// The home tables are reopened first, and if that fails the page's datasets are left untouched.
// *textRazeni is written only when a matching order is found.
bool vstup(TDataModule1& data, DomovskeTabulky& domov, const StrankaPopis& popis, QString* textRazeni, DataError* error)
{
    if (!domov.otevri(DomovskeTabulky::Kam::Prvni, error))
        return false;
    for (const QString& jmeno : Moduly::zavritPriVstupu()) {
        if (Dataset* d = dataset(data, jmeno))
            d->close();
    }

    Dataset* mrizka = dataset(data, popis.datasetMrizky);
    Dataset* prohledavani = dataset(data, popis.datasetProhledavani);
    Q_ASSERT(mrizka && prohledavani); // the page descriptions name datasets of the data module

    const QString kod = popis.razeniKlic ? Nastaveni::text(*popis.razeniKlic) : QString();
    if (const RazeniVolba* r = Stranka::najdiRazeni(popis, kod)) {
        mrizka->setOrder(r->pole);
        if (textRazeni)
            *textRazeni = r->text;
    }
    mrizka->clearFilter();

    // A page whose table is chosen later has no table name yet; entering it succeeds with nothing
    // opened.
    if (mrizka->tableName().isEmpty())
        return true;
    for (Dataset* d : {mrizka, prohledavani}) {
        d->setFolder(data.dataFolder());
        if (!d->open(error))
            return false;
    }
    mrizka->last();
    return true;
}

// The modules' datasets are closed even when a home table could not be opened.
bool domu(TDataModule1& data, DomovskeTabulky& domov, DataError* error)
{
    const bool ok = domov.otevri(DomovskeTabulky::Kam::Posledni, error);
    for (const QString& jmeno : Moduly::zavritDomu()) {
        if (Dataset* d = dataset(data, jmeno))
            d->close();
    }
    return ok;
}

// The new order applies even if storing it fails; false only reports that it was not saved.
bool seradit(Dataset& mrizka, const StrankaPopis& popis, const RazeniVolba& volba, DataError* error)
{
    // Registration refuses a page without its key; one built by hand keeps its order unstored.
    const bool zapsano = !popis.razeniKlic || Nastaveni::nastav(*popis.razeniKlic, volba.kod, error);
    mrizka.setOrder(volba.pole);
    return zapsano;
}

} // namespace PrechodStranek
