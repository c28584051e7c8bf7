#include "TEnergieSDialog.h"

TEnergieSDialog::TEnergieSDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieSDialog"));
    setWindowTitle(QStringLiteral("Měsíční spotřeba"));
}
