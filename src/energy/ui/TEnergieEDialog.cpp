#include "TEnergieEDialog.h"

TEnergieEDialog::TEnergieEDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}

void TEnergieEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
