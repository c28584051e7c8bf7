/*
 * Opens the shared warranty form over a record newly appended to z, once the lists are read.
 */
#include "TZarukyNDialog.h"

#include "Dataset.h"
#include "Zpravy.h"

TZarukyNDialog::TZarukyNDialog(QWidget* parent)
    : ZarukaDialog(QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TZarukyNDialog"));
}

void TZarukyNDialog::otevri(Dataset* z, Puvod puvod)
{
    Q_UNUSED(puvod); // only the page adds warranties
    if (!naplnSeznamy())
        return;
    DataError chyba;
    if (!z->open(&chyba) || !z->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // The default record overwrites what the form held last time.
    zobraz(z, {});
}
