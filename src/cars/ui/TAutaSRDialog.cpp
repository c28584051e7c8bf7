#include "TAutaSRDialog.h"

#include <QComboBox>
#include <QDate>

#include "Hodiny.h"

TAutaSRDialog::TAutaSRDialog(QWidget* parent) : TankovaniDialog(QStringLiteral("TAutaSRDialog"), parent)
{
    pridejVstup(QStringLiteral("Rok"), rok());
}

std::optional<QPair<QDate, QDate>> TAutaSRDialog::obdobi() const
{
    const std::optional<int> r = zadanyRok();
    if (!r)
        return std::nullopt;
    return QPair<QDate, QDate>{QDate(*r, 1, 1), QDate(*r, 12, 31)};
}

void TAutaSRDialog::nastavDnes()
{
    rok()->setCurrentText(QString::number(Hodiny::dnes().year()));
    rok()->setFocus();
}
