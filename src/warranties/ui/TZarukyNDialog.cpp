#include "TZarukyNDialog.h"

TZarukyNDialog::TZarukyNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
