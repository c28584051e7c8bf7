/*
 * Gives the dialog for adding members its name and title.
 */
#include "TRodinaNDialog.h"

TRodinaNDialog::TRodinaNDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaNDialog"));
    setWindowTitle(QStringLiteral("Přidání záznamu"));
}
