#include "TZarukyODialog.h"

TZarukyODialog::TZarukyODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}

void TZarukyODialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
