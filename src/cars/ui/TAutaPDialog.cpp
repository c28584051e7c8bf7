#include "TAutaPDialog.h"

TAutaPDialog::TAutaPDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti vybraného automobilu"));
}
