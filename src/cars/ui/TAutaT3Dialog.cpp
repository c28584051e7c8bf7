#include "TAutaT3Dialog.h"

TAutaT3Dialog::TAutaT3Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaT3Dialog"));
    setWindowTitle(QStringLiteral("Ostatní výdaje"));
}
