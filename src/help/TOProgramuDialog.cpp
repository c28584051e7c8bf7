#include "TOProgramuDialog.h"

TOProgramuDialog::TOProgramuDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TOProgramuDialog"));
    setWindowTitle(QStringLiteral("O programu"));
}
