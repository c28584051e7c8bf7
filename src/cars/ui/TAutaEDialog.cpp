#include "TAutaEDialog.h"

TAutaEDialog::TAutaEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
