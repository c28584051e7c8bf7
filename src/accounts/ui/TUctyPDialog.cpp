/*
 * Shows the register's current account with its balance, worked out afresh at each opening. The
 * movement table is opened through the shared data module just long enough to compute the balance
 * and is closed before the result is judged. The window appears only if a balance was obtained.
 */
#include "TUctyPDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"
#include "Zpravy.h"

TUctyPDialog::TUctyPDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti vybraného účtu"));
    for (QLineEdit*& l : m_pole) {
        l = new QLineEdit(this);
        l->setReadOnly(true);
    }
    m_pole[1]->setMinimumWidth(260);
    m_zustatek = new QLabel(this);
    m_zustatek->setStyleSheet(QStringLiteral("color: red;"));
    auto* zustatek = new QHBoxLayout;
    zustatek->addWidget(m_zustatek);
    zustatek->addWidget(new QLabel(QStringLiteral("Kč"), this));
    zustatek->addStretch(1);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Číslo účtu"), m_pole[0]);
    telo->addRow(QStringLiteral("Bankovní ústav"), m_pole[1]);
    telo->addRow(QStringLiteral("Majitel účtu"), m_pole[2]);
    telo->addRow(QStringLiteral("Zústatek na účtě"), zustatek);
    // The returned button is ignored and no text is given for it: this dialog only displays, so
    // there is no action to connect.
    rozvrhni(QStringLiteral("Účty"), telo, QString());
}

void TUctyPDialog::otevri(Dataset* registr, Puvod puvod)
{
    Q_UNUSED(puvod);
    TDataModule1* data = Okna::data();
    if (!data || !registr->isOpen() || registr->isEmpty())
        return;
    const QString cislo = registr->text("CISLO");
    DataError chyba;
    // Stays empty whether the table fails to open or the balance fails to compute, so the single
    // check below covers both, with chyba holding the message.
    std::optional<QString> zustatek;
    if (Ucty::otevriUcet(*data, cislo, QString(), &chyba) == Ucty::Otevreni::Otevreno)
        zustatek = Ucty::zustatek(*data, &chyba);
    // The home page shows no movements; the cursors are closed again.
    Ucty::zavriUcet(*data);
    if (!zustatek) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_pole[0]->setText(cislo);
    m_pole[1]->setText(registr->text("BANKA"));
    m_pole[2]->setText(registr->text("MAJITEL"));
    m_zustatek->setText(*zustatek);
    ukaz();
}
