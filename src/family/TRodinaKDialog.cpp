/*
 * Gives the family filter dialog its object name and title.
 */
#include "TRodinaKDialog.h"

TRodinaKDialog::TRodinaKDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
}
