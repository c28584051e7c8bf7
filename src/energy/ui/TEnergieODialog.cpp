/*
 * Shows the meter reading at the dataset's current record and deletes it once the user confirms.
 * otevri fills the read-only fields and keeps the dataset pointer that odstran later works
 * through, so the dataset must outlive the open dialog. A successful delete closes the dialog, and
 * hiding it refreshes the main window's counts.
 */
#include "TEnergieODialog.h"

#include <QFormLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "EnergieLogika.h"
#include "Okna.h"
#include "Zpravy.h"

TEnergieODialog::TEnergieODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    m_datum = new QLineEdit(this);
    m_druh = new QLineEdit(this);
    m_druh->setMinimumWidth(260);
    m_spotreba = new QLineEdit(this);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum odečtu"), m_datum);
    telo->addRow(QStringLiteral("Druh energie"), m_druh);
    telo->addRow(QStringLiteral("Spotřeba"), m_spotreba);
    for (QLineEdit* l : {m_datum, m_druh, m_spotreba})
        l->setReadOnly(true);
    m_odstranit = rozvrhni(QStringLiteral("Energie"), telo, QStringLiteral("Odstranit"));
    connect(m_odstranit, &QPushButton::clicked, this, &TEnergieODialog::odstran);
}

void TEnergieODialog::otevri(Dataset* e, Puvod puvod)
{
    Q_UNUSED(puvod);
    m_e = e;
    const Energie::Odecet o = Energie::nactiOdecet(*e);
    m_datum->setText(o.datum);
    m_druh->setText(o.druh);
    m_spotreba->setText(o.spotreba);
    ukaz();
    m_odstranit->setFocus();
}

void TEnergieODialog::odstran()
{
    // m_e is null until otevri has run. Answering no leaves the dialog open and the table
    // untouched.
    if (!m_e || !Zpravy::dotaz(kOtazka))
        return;
    DataError chyba;
    // An empty table has nothing to delete; the answer changes nothing then.
    const bool ok = m_e->isEmpty() || m_e->remove(&chyba);
    // Sent whether or not the delete succeeded, and before the error box appears.
    Q_EMIT zmeneno();
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    accept();
}

void TEnergieODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimising; the counts are
    // refreshed only when the program itself hides the dialog.
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
