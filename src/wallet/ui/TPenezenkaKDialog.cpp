#include "TPenezenkaKDialog.h"

TPenezenkaKDialog::TPenezenkaKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
