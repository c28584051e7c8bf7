#include "TVybratDialog.h"

TVybratDialog::TVybratDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TVybratDialog"));
    setWindowTitle(QStringLiteral("Výběr pomocníka"));
}
