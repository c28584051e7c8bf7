/*
 * Opens the current movement for editing: the old values are read first, then the record goes into
 * edit state, and an edit that cannot be displayed is cancelled again.
 */
#include "TUctyEDialog.h"

#include "Dataset.h"
#include "Zpravy.h"

TUctyEDialog::TUctyEDialog(QWidget* parent)
    : UctyPohybDialog(Spoje::Operace::Editace, QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TUctyEDialog"));
}

void TUctyEDialog::otevri(Dataset* u, Puvod puvod)
{
    Q_UNUSED(puvod);
    if (!u->isOpen() || u->isEmpty())
        return;
    m_stary = Ucty::nactiPohyb(*u);
    DataError chyba;
    if (!u->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (!zobraz(u, m_stary))
        u->cancel();
}
