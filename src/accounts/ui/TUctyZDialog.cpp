#include "TUctyZDialog.h"

TUctyZDialog::TUctyZDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyZDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}

void TUctyZDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
