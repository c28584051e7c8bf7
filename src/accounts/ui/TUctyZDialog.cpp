/*
 * Opens the movement form on a record freshly appended to the dataset, starting from an empty
 * movement.
 */
#include "TUctyZDialog.h"

#include "Dataset.h"
#include "Zpravy.h"

TUctyZDialog::TUctyZDialog(QWidget* parent)
    : UctyPohybDialog(Spoje::Operace::Pridani, QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TUctyZDialog"));
}

void TUctyZDialog::otevri(Dataset* u, Puvod puvod)
{
    Q_UNUSED(puvod);
    DataError chyba;
    if (!u->open(&chyba) || !u->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_stary = {};
    // If the form does not open, the appended record must not stay pending on the dataset.
    if (!zobraz(u, {}))
        u->cancel();
}
