#include "TAutaTDialog.h"

TAutaTDialog::TAutaTDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaTDialog"));
    setWindowTitle(QStringLiteral("Tisk / náhled"));
}
