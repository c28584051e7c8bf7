/*
 * Shows one household member read-only and deletes him after a question. otevri loads the form and
 * remembers the dataset and the place the dialog was opened from; odstran then deletes whatever
 * record the dataset stands on, so its cursor must not move while the dialog is open. The
 * remembered place decides in hideEvent whether the main window's counts are refreshed.
 */
#include "TRodinaODialog.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Okna.h"
#include "Vzhled.h"
#include "Zpravy.h"

TRodinaODialog::TRodinaODialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    m_formular = new ClenFormular(ClenFormular::Rezim::Cteni, this);
    m_odstranit = new QPushButton(QStringLiteral("Odstranit"), this);
    m_odstranit->setObjectName(QStringLiteral("akce"));
    m_odstranit->setDefault(true);
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    // Without this a focused "Zpět" would take the Enter key over from "Odstranit", the default
    // button.
    m_zpet->setAutoDefault(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_odstranit);
    tlacitka->addWidget(m_zpet);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 8);
    svisle->addWidget(Vzhled::titulek(QStringLiteral("Rodina"), this));
    auto* telo = new QVBoxLayout;
    telo->setContentsMargins(10, 4, 10, 0);
    telo->addWidget(m_formular);
    telo->addSpacing(6);
    telo->addLayout(tlacitka);
    svisle->addLayout(telo);

    connect(m_odstranit, &QPushButton::clicked, this, &TRodinaODialog::odstran);
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
}

void TRodinaODialog::otevri(Dataset* rodina, Rodina::Puvod puvod)
{
    m_dataset = rodina;
    m_puvod = puvod;
    // The same dialog can be opened again for another member, so the form is emptied before it is
    // filled.
    m_formular->vymaz();
    m_formular->setClen(Rodina::nactiClena(*rodina));
    show();
    raise();
    activateWindow();
    m_odstranit->setFocus();
}

void TRodinaODialog::odstran()
{
    if (!m_dataset || !Zpravy::dotaz(kOtazka))
        return;
    DataError chyba;
    const bool ok = Rodina::odstranClena(*m_dataset, &chyba);
    // Sent on failure too: odstranClena may have deleted the record and failed only in a later
    // step, so the table can differ even when ok is false.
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
    // Hides caused by the window system, such as minimising, are passed over, and so is a dialog
    // opened from anywhere but the home page.
    if (!event->spontaneous() && m_puvod == Rodina::Puvod::Domov) {
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
    }
}
