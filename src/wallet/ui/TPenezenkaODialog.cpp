#include "TPenezenkaODialog.h"

TPenezenkaODialog::TPenezenkaODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
