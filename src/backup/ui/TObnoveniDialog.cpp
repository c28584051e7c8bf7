#include "TObnoveniDialog.h"

TObnoveniDialog::TObnoveniDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TObnoveniDialog"));
    setWindowTitle(QStringLiteral("Obnovení databází"));
}
