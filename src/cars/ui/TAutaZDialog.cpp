#include "TAutaZDialog.h"

TAutaZDialog::TAutaZDialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TAutaZDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}

void TAutaZDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
