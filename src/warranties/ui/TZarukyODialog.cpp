#include "TZarukyODialog.h"

TZarukyODialog::TZarukyODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
