#include "TZmenaDialog.h"

TZmenaDialog::TZmenaDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZmenaDialog"));
    setWindowTitle(QStringLiteral("Změna uživatele"));
}
