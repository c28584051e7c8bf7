#include "TZarukyT1Dialog.h"

TZarukyT1Dialog::TZarukyT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyT1Dialog"));
    setWindowTitle(QStringLiteral("Abecední seznam spotřebičů"));
}
