#include "TPenezenkaT1Dialog.h"

TPenezenkaT1Dialog::TPenezenkaT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaT1Dialog"));
    setWindowTitle(QStringLiteral("Peněženka"));
}
