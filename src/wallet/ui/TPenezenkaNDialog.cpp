/*
 * Starts a new wallet record, prefills the person and shows the form; when zobraz() returns false,
 * the appended record is cancelled.
 */
#include "TPenezenkaNDialog.h"

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaNDialog::TPenezenkaNDialog(const Sluzby& sluzby, QWidget* parent)
    : PohybDialog(sluzby, QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TPenezenkaNDialog"));
}

void TPenezenkaNDialog::otevri(Dataset* p, Puvod puvod)
{
    DataError chyba;
    // append() is tried only after open() succeeded, so chyba describes the step that failed.
    if (!p->open(&chyba) || !p->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    const QString uzivatel = Okna::hlavni() ? Okna::hlavni()->uzivatel() : QString();
    Penezenka::Zaznam z;
    if (uzivatel != QStringLiteral("administrátor"))
        z.osoba = uzivatel;
    if (!zobraz(p, puvod, z))
        p->cancel();
}
