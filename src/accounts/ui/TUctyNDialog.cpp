/*
 * Adds an account from a small form: opening appends a blank record to the register's dataset,
 * edits to the number or the bank decide again whether the form may be confirmed, and confirming
 * hands the three texts to Ucty::pridejUcet, whose result decides whether the dialog closes. The
 * appended record stays pending on the caller's dataset while the dialog is up. Opening has to
 * come first, since it sets the dataset that confirming writes to.
 */
#include "TUctyNDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyRegistr.h"
#include "Zpravy.h"

TUctyNDialog::TUctyNDialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setObjectName(QStringLiteral("TUctyNDialog"));
    setWindowTitle(QStringLiteral("Přidání účtu"));
    m_cislo = new QLineEdit(this);
    m_cislo->setMaxLength(20);
    KlavesovyFiltr::povol(m_cislo, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral("/"));
    m_banka = new QLineEdit(this);
    m_banka->setMaxLength(50);
    m_banka->setMinimumWidth(260);
    m_majitel = new QLineEdit(this);
    m_majitel->setReadOnly(true);
    m_vyber = new QPushButton(QStringLiteral("..."), this);
    m_vyber->setAutoDefault(false);
    auto* majitel = new QHBoxLayout;
    majitel->addWidget(m_majitel, 1);
    majitel->addWidget(m_vyber);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Číslo účtu"), m_cislo);
    telo->addRow(QStringLiteral("Bankovní ústav"), m_banka);
    telo->addRow(QStringLiteral("Majitel účtu"), majitel);
    m_pridat = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Přidat"));
    for (QLineEdit* l : {m_cislo, m_banka})
        connect(l, &QLineEdit::textChanged, this, &TUctyNDialog::aktualizuj);
    connect(m_vyber, &QPushButton::clicked, this, [this]() {
        if (m_sluzby.osoby)
            m_sluzby.osoby->vyber(this, [this](const QString& jmeno) { m_majitel->setText(jmeno); });
    });
    connect(m_pridat, &QPushButton::clicked, this, [this]() {
        if (m_pridat->isEnabled())
            pridej();
    });
    aktualizuj();
}

void TUctyNDialog::otevri(Dataset* registr, Puvod puvod)
{
    Q_UNUSED(puvod);
    DataError chyba;
    if (!registr->open(&chyba) || !registr->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_registr = registr;
    // Registered only once the append has succeeded, so that hiding the dialog has a pending
    // record to drop.
    zrusPriZavreni(registr);
    const QString uzivatel = Okna::hlavni() ? Okna::hlavni()->uzivatel() : QString();
    m_cislo->clear();
    m_banka->clear();
    // The logged-in user is offered as the owner. For "administrátor", or without a main window,
    // the field starts empty.
    m_majitel->setText(uzivatel == QStringLiteral("administrátor") ? QString() : uzivatel);
    aktualizuj();
    ukaz();
    m_cislo->setFocus();
}

void TUctyNDialog::aktualizuj()
{
    m_pridat->setEnabled(Ucty::lzePridat({m_cislo->text(), m_banka->text(), m_majitel->text()}));
}

void TUctyNDialog::pridej()
{
    TDataModule1* data = Okna::data();
    if (!m_registr || !data)
        return;
    if (m_registr->state() == Dataset::State::Browse) {
        // After a failed copy the record is saved; confirming again stores
        // the form into that same record rather than adding a second one.
        DataError chyba;
        if (!m_registr->edit(&chyba)) {
            Zpravy::obecnaChyba(chyba.message);
            return;
        }
    }
    // The record is in insert state on a first attempt and in edit state on a retry; both are
    // stored by the same call.
    const Ucty::VysledekPridani v =
        Ucty::pridejUcet(*m_registr, {m_cislo->text(), m_banka->text(), m_majitel->text()}, data->dataFolder());
    switch (v.stav) {
    case Ucty::Pridani::Pridano:
        Q_EMIT zmeneno();
        accept();
        return;
    case Ucty::Pridani::Odmitnuto:
        Zpravy::vystraha(v.zprava);
        return;
    case Ucty::Pridani::Sdili:
        // Listeners are told of a change even though an error is shown, and the dialog stays open
        // so that the user can confirm again.
        Q_EMIT zmeneno();
        Zpravy::obecnaChyba(v.zprava);
        return;
    case Ucty::Pridani::Chyba:
        Zpravy::obecnaChyba(v.zprava);
        return;
    }
}

void TUctyNDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops a record that was not posted
    // A spontaneous hide comes from the window system, such as minimising, and does not end the
    // dialog, so the home page's counts are left alone.
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
