#include "TUctyODDialog.h"

TUctyODDialog::TUctyODDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyODDialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
