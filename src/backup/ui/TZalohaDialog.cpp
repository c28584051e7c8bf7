#include "TZalohaDialog.h"

TZalohaDialog::TZalohaDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZalohaDialog"));
    setWindowTitle(QStringLiteral("Záloha databází"));
}
