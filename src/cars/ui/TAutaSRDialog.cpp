#include "TAutaSRDialog.h"

TAutaSRDialog::TAutaSRDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaSRDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
