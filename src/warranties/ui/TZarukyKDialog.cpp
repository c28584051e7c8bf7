#include "TZarukyKDialog.h"

TZarukyKDialog::TZarukyKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}

void TZarukyKDialog::otevri(Dataset* mrizka, Dataset* prohledavaci)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(mrizka);
    Q_UNUSED(prohledavaci);
    ukaz();
}
