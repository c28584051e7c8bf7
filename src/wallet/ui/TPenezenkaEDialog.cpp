#include "TPenezenkaEDialog.h"

TPenezenkaEDialog::TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent)
    : KvDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TPenezenkaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
