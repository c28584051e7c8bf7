#include "TEnergieNDialog.h"

TEnergieNDialog::TEnergieNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
