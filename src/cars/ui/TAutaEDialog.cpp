#include "TAutaEDialog.h"

TAutaEDialog::TAutaEDialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TAutaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}

void TAutaEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
