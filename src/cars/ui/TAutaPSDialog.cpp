#include "TAutaPSDialog.h"

TAutaPSDialog::TAutaPSDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaPSDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
