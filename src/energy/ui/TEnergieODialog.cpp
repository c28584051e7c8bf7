#include "TEnergieODialog.h"

TEnergieODialog::TEnergieODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}

void TEnergieODialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
