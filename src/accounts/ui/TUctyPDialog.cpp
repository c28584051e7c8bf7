#include "TUctyPDialog.h"

TUctyPDialog::TUctyPDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti vybraného účtu"));
}
