#include "TEnergieSRDialog.h"

TEnergieSRDialog::TEnergieSRDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieSRDialog"));
    setWindowTitle(QStringLiteral("Roční spotřeba"));
}
