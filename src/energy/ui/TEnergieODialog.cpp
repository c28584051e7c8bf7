#include "TEnergieODialog.h"

TEnergieODialog::TEnergieODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
