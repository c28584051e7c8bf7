#include "TUctyNDialog.h"

TUctyNDialog::TUctyNDialog(const Sluzby& sluzby, QWidget* parent) : KvDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TUctyNDialog"));
    setWindowTitle(QStringLiteral("Přidání účtu"));
}
