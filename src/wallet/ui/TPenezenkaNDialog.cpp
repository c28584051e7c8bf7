#include "TPenezenkaNDialog.h"

TPenezenkaNDialog::TPenezenkaNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
