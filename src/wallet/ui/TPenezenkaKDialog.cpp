#include "TPenezenkaKDialog.h"

TPenezenkaKDialog::TPenezenkaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}

void TPenezenkaKDialog::otevri(Dataset* mrizka, Dataset* prohledavaci)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(mrizka);
    Q_UNUSED(prohledavaci);
    ukaz();
}
