#include "TZarukyNDialog.h"

TZarukyNDialog::TZarukyNDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}

void TZarukyNDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
