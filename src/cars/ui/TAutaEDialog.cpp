#include "TAutaEDialog.h"

TAutaEDialog::TAutaEDialog(const Sluzby& sluzby, QWidget* parent)
    : KvDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TAutaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
