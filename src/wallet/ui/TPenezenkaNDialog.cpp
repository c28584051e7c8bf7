#include "TPenezenkaNDialog.h"

TPenezenkaNDialog::TPenezenkaNDialog(const Sluzby& sluzby, QWidget* parent)
    : KvDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TPenezenkaNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
