#include "TZarukyEDialog.h"

TZarukyEDialog::TZarukyEDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}

void TZarukyEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
