#include "TUctySDialog.h"

TUctySDialog::TUctySDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctySDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
