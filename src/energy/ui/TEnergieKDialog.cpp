#include "TEnergieKDialog.h"

TEnergieKDialog::TEnergieKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
