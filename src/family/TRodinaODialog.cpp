#include "TRodinaODialog.h"

TRodinaODialog::TRodinaODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
}
