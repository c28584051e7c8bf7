#include "TAutaZDialog.h"

TAutaZDialog::TAutaZDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaZDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
