/*
 * Shows the register's current account read-only and, once the user agrees to the question, closes
 * the movement cursors, removes the account through Ucty::odstranUcet and signals the change. Only
 * the dataset pointer is kept from opening, so what is removed is the record the cursor stands on
 * at confirmation; the cursor must not move in between.
 */
#include "TUctyODDialog.h"

#include <QFormLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"
#include "UctyRegistr.h"
#include "Zpravy.h"

TUctyODDialog::TUctyODDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyODDialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    for (QLineEdit*& l : m_pole) {
        l = new QLineEdit(this);
        l->setReadOnly(true);
    }
    m_pole[1]->setMinimumWidth(260);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Číslo účtu"), m_pole[0]);
    telo->addRow(QStringLiteral("Bankovní ústav"), m_pole[1]);
    telo->addRow(QStringLiteral("Majitel účtu"), m_pole[2]);
    m_odstranit = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Odstranit"));
    connect(m_odstranit, &QPushButton::clicked, this, &TUctyODDialog::odstran);
}

void TUctyODDialog::otevri(Dataset* registr, Puvod puvod)
{
    Q_UNUSED(puvod);
    // With no current record there is nothing to show or remove, so the dialog does not appear.
    if (!registr->isOpen() || registr->isEmpty())
        return;
    m_registr = registr;
    m_pole[0]->setText(registr->text("CISLO"));
    m_pole[1]->setText(registr->text("BANKA"));
    m_pole[2]->setText(registr->text("MAJITEL"));
    ukaz();
    m_odstranit->setFocus();
}

void TUctyODDialog::odstran()
{
    TDataModule1* data = Okna::data();
    if (!m_registr || !data || m_registr->isEmpty() || !Zpravy::dotaz(Ucty::kOtazkaUcet))
        return;
    // The page's cursors must not stay pointed at a table about to go.
    Ucty::zavriUcet(*data);
    DataError chyba;
    const bool ok = Ucty::odstranUcet(*m_registr, data->dataFolder(), &chyba);
    // Sent before the result is looked at, so listeners refresh after a failed removal too; the
    // movement cursors are closed by then in either case.
    Q_EMIT zmeneno();
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    accept();
}

void TUctyODDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
