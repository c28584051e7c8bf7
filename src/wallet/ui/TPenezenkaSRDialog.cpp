#include "TPenezenkaSRDialog.h"

TPenezenkaSRDialog::TPenezenkaSRDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaSRDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
