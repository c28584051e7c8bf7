#include "TEnergieEDialog.h"

TEnergieEDialog::TEnergieEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
