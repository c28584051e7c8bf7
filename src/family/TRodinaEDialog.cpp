/*
 * Gives the member editing dialog its object name and title.
 */
#include "TRodinaEDialog.h"

TRodinaEDialog::TRodinaEDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaEDialog"));
    setWindowTitle(QStringLiteral("Editace záznamu"));
}
