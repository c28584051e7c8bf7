#include "TAutaKDialog.h"

TAutaKDialog::TAutaKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
