#include "TPenezenkaNDialog.h"

TPenezenkaNDialog::TPenezenkaNDialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TPenezenkaNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}

void TPenezenkaNDialog::otevri(Dataset* dataset, Puvod puvod)
{
    // The form comes with the module; until then the dialog only shows.
    Q_UNUSED(dataset);
    Q_UNUSED(puvod);
    ukaz();
}
