/*
 * Gives the member details dialog its object name and title.
 */
#include "TRodinaPDialog.h"

TRodinaPDialog::TRodinaPDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti záznamu"));
}
