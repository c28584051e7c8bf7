/*
 * Opens the shared warranty form on the current record, or on a new one when the table is empty.
 */
#include "TZarukyEDialog.h"

#include "Dataset.h"
#include "Zpravy.h"

TZarukyEDialog::TZarukyEDialog(QWidget* parent)
    : ZarukaDialog(QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TZarukyEDialog"));
}

void TZarukyEDialog::otevri(Dataset* z, Puvod puvod)
{
    Q_UNUSED(puvod); // only the page edits warranties
    // Comes first, so that failing lists leave z out of edit mode.
    if (!naplnSeznamy())
        return;
    DataError chyba;
    if (!z->open(&chyba) || !(z->isEmpty() ? z->append(&chyba) : z->edit(&chyba))) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    zobraz(z, Zaruky::nactiZaznam(*z));
}
