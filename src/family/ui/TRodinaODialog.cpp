/*
 * Shows one member read-only and deletes the record after a question. otevri has to run first,
 * because it sets the dataset and the origin that odstran and hideEvent rely on.
 */
#include "TRodinaODialog.h"

#include <QHideEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Okna.h"
#include "Zpravy.h"

TRodinaODialog::TRodinaODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    m_formular = new ClenFormular(ClenFormular::Rezim::Cteni, this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_formular);
    m_odstranit = rozvrhni(QStringLiteral("Rodina"), telo, QStringLiteral("Odstranit"));
    m_zpet = tlacitkoZpet();

    connect(m_odstranit, &QPushButton::clicked, this, &TRodinaODialog::odstran);
}

void TRodinaODialog::otevri(Dataset* rodina, Rodina::Puvod puvod)
{
    m_dataset = rodina;
    m_puvod = puvod;
    m_formular->vymaz();
    m_formular->setClen(Rodina::nactiClena(*rodina));
    ukaz();
    m_odstranit->setFocus();
}

void TRodinaODialog::odstran()
{
    if (!m_dataset || !Zpravy::dotaz(kOtazka))
        return;
    DataError chyba;
    const bool ok = Rodina::odstranClena(*m_dataset, &chyba);
    // Sent after a failed delete as well, and before the error is shown; on failure the dialog
    // then stays open.
    Q_EMIT zmeneno();
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    accept();
}

void TRodinaODialog::hideEvent(QHideEvent* event)
{
    KvDialog::hideEvent(event);
    // Runs on closing without a delete too, but only for the home page; a minimised window is left
    // out.
    if (!event->spontaneous() && m_puvod == Rodina::Puvod::Domov) {
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
    }
}
