/*
 * Gives the person picker its object name and window title.
 */
#include "TLidiDialog.h"

TLidiDialog::TLidiDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TLidiDialog"));
    setWindowTitle(QStringLiteral("Výběr osoby"));
}
