#include "TUctyTDialog.h"

TUctyTDialog::TUctyTDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyTDialog"));
    setWindowTitle(QStringLiteral("Tisk / náhled"));
}
