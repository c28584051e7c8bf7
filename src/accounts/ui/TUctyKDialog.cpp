#include "TUctyKDialog.h"

TUctyKDialog::TUctyKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
