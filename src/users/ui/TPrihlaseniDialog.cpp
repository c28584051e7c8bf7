#include "TPrihlaseniDialog.h"

TPrihlaseniDialog::TPrihlaseniDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPrihlaseniDialog"));
    setWindowTitle(QStringLiteral("Přihlášení uživatele"));
}
