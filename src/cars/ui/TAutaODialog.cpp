#include "TAutaODialog.h"

TAutaODialog::TAutaODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
