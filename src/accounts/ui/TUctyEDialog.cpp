#include "TUctyEDialog.h"

TUctyEDialog::TUctyEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
