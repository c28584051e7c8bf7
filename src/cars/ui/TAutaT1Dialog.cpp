#include "TAutaT1Dialog.h"

TAutaT1Dialog::TAutaT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaT1Dialog"));
    setWindowTitle(QStringLiteral("Cestovní deník"));
}
