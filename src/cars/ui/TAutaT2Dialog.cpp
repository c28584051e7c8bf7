#include "TAutaT2Dialog.h"

TAutaT2Dialog::TAutaT2Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaT2Dialog"));
    setWindowTitle(QStringLiteral("Výdaje na pohonné hmoty"));
}
