#include "TAutaODialog.h"

TAutaODialog::TAutaODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TAutaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}

void TAutaODialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
