#include "TPenezenkaEDialog.h"

TPenezenkaEDialog::TPenezenkaEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
