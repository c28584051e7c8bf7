#include "TAutaODDialog.h"

TAutaODDialog::TAutaODDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaODDialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
