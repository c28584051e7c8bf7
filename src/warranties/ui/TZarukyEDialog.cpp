#include "TZarukyEDialog.h"

TZarukyEDialog::TZarukyEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
