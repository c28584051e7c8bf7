/*
 * Takes a month and a year from the user and turns them into the first and last day of that
 * calendar month. The month name from the combo box is converted back to a number, and no period
 * results while either input is unusable.
 */
#include "TAutaSDialog.h"

#include <QComboBox>
#include <QDate>

#include "AutaLogika.h"
#include "Hodiny.h"
#include "KlavesovyFiltr.h"
#include "Kniha.h"

TAutaSDialog::TAutaSDialog(QWidget* parent) : TankovaniDialog(QStringLiteral("TAutaSDialog"), parent)
{
    m_mesic = new QComboBox(this);
    m_mesic->addItems(Kniha::nazvyMesicu());
    KlavesovyFiltr::zakazPsani(m_mesic);
    pridejVstup(QStringLiteral("Měsíc"), m_mesic);
    pridejVstup(QStringLiteral("Rok"), rok());
}

bool TAutaSDialog::vyplneno() const
{
    return !m_mesic->currentText().isEmpty() && TankovaniDialog::vyplneno();
}

std::optional<QPair<QDate, QDate>> TAutaSDialog::obdobi() const
{
    const int mesic = Kniha::mesicZNazvu(m_mesic->currentText());
    const std::optional<int> r = zadanyRok();
    if (mesic == 0 || !r)
        return std::nullopt;
    return QPair<QDate, QDate>{QDate(*r, mesic, 1), QDate(*r, mesic, Kniha::posledniDen(mesic, *r))};
}

void TAutaSDialog::nastavDnes()
{
    const QDate dnes = Hodiny::dnes();
    // QDate counts months from 1 and the combo box from 0, so March (3) selects index 2.
    m_mesic->setCurrentIndex(dnes.month() - 1);
    rok()->setCurrentText(QString::number(dnes.year()));
    m_mesic->setFocus();
}
