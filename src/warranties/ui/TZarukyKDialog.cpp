#include "TZarukyKDialog.h"

TZarukyKDialog::TZarukyKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
