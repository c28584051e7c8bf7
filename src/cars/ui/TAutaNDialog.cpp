#include "TAutaNDialog.h"

TAutaNDialog::TAutaNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaNDialog"));
    setWindowTitle(QStringLiteral("Přidání automobilu"));
}
