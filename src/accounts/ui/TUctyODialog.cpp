#include "TUctyODialog.h"

TUctyODialog::TUctyODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
