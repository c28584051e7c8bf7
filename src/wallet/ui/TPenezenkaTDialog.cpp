#include "TPenezenkaTDialog.h"

TPenezenkaTDialog::TPenezenkaTDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaTDialog"));
    setWindowTitle(QStringLiteral("Tisk / náhled"));
}
