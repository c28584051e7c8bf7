#include "TUctyT1Dialog.h"

TUctyT1Dialog::TUctyT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyT1Dialog"));
    setWindowTitle(QStringLiteral("Pohyby na účtu"));
}
