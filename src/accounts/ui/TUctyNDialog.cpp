#include "TUctyNDialog.h"

TUctyNDialog::TUctyNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyNDialog"));
    setWindowTitle(QStringLiteral("Přidání účtu"));
}
