/*
 * Opens an existing wallet entry for editing: it copies the entry, puts the cursor into edit state
 * and cancels that again when zobraz() returns false.
 */
#include "TPenezenkaEDialog.h"

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaEDialog::TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent)
    : PohybDialog(sluzby, QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TPenezenkaEDialog"));
}

void TPenezenkaEDialog::otevri(Dataset* p, Puvod puvod)
{
    // Read before edit(), so the copy holds the stored values.
    m_stary = Penezenka::nactiZaznam(*p);
    DataError chyba;
    if (!p->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (!zobraz(p, puvod, m_stary))
        p->cancel();
}
