#include "TPenezenkaSDialog.h"

TPenezenkaSDialog::TPenezenkaSDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaSDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
