#include "TUctyODialog.h"

TUctyODialog::TUctyODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}

void TUctyODialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
