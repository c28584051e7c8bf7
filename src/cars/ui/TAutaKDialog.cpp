#include "TAutaKDialog.h"

TAutaKDialog::TAutaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TAutaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}

void TAutaKDialog::otevri(Dataset* mrizka, Dataset* prohledavaci)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(mrizka);
    Q_UNUSED(prohledavaci);
    ukaz();
}
