#include "TEnergieNDialog.h"

TEnergieNDialog::TEnergieNDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}

void TEnergieNDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
