#include "TEnergieKDialog.h"

TEnergieKDialog::TEnergieKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}

void TEnergieKDialog::otevri(Dataset* mrizka, Dataset* prohledavaci)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(mrizka);
    Q_UNUSED(prohledavaci);
    ukaz();
}
