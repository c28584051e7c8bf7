#include "TUctyEDialog.h"

TUctyEDialog::TUctyEDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}

void TUctyEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
