#include "TZarukyTDialog.h"

TZarukyTDialog::TZarukyTDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyTDialog"));
    setWindowTitle(QStringLiteral("Tisk / náhled"));
}
