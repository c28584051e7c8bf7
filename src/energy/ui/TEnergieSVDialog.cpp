#include "TEnergieSVDialog.h"

TEnergieSVDialog::TEnergieSVDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieSVDialog"));
    setWindowTitle(QStringLiteral("Vybrané období"));
}
