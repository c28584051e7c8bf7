#include "TUctyKDialog.h"

TUctyKDialog::TUctyKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TUctyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}

void TUctyKDialog::otevri(Dataset* mrizka, Dataset* prohledavaci)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(mrizka);
    Q_UNUSED(prohledavaci);
    ukaz();
}
