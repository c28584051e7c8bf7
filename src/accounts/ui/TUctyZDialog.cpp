#include "TUctyZDialog.h"

TUctyZDialog::TUctyZDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyZDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
