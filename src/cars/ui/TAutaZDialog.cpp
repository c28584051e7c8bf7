#include "TAutaZDialog.h"

TAutaZDialog::TAutaZDialog(const Sluzby& sluzby, QWidget* parent)
    : KvDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TAutaZDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
