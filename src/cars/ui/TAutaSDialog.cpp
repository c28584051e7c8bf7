#include "TAutaSDialog.h"

TAutaSDialog::TAutaSDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaSDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
