#include "TUctySRDialog.h"

TUctySRDialog::TUctySRDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctySRDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
}
