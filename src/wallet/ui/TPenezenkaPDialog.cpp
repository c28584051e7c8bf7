#include "TPenezenkaPDialog.h"

TPenezenkaPDialog::TPenezenkaPDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti záznamu"));
}
