#include "TPenezenkaODialog.h"

TPenezenkaODialog::TPenezenkaODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}

void TPenezenkaODialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
