#include "TPenezenkaEDialog.h"

TPenezenkaEDialog::TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TPenezenkaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}

void TPenezenkaEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
