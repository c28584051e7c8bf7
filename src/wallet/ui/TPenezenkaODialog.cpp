/*
 * Shows a wallet entry read-only and, after a confirming question, deletes it together with its
 * linked records. otevri() keeps the cursor, the origin and a copy of the entry; odstran() takes
 * the record to delete from the cursor and builds the links from the copy, then leaves the work to
 * Spoje::proved(). Success emits zmeneno() and closes, while an error is reported and leaves the
 * dialog open.
 */
#include "TPenezenkaODialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "Okna.h"
#include "PenezenkaPropojeni.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaODialog::TPenezenkaODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    // The index order is date, amount, description, person, detail. The form rows, hodnoty in
    // otevri() and the accessors of the class rely on it.
    for (QLineEdit*& l : m_pole) {
        l = new QLineEdit(this);
        l->setReadOnly(true);
    }
    m_pole[2]->setMinimumWidth(260);
    m_propojeni = new PenezenkaPropojeni(this);
    auto* castka = new QHBoxLayout;
    castka->addWidget(m_pole[1]);
    castka->addWidget(new QLabel(QStringLiteral("Kč"), this));
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum"), m_pole[0]);
    telo->addRow(QStringLiteral("Částka"), castka);
    telo->addRow(QStringLiteral("Popis"), m_pole[2]);
    telo->addRow(QStringLiteral("Osoba"), m_pole[3]);
    telo->addRow(QStringLiteral("Podrobný popis"), m_pole[4]);
    telo->addRow(m_propojeni);
    m_odstranit = rozvrhni(QStringLiteral("Peněženka"), telo, QStringLiteral("Odstranit"));
    connect(m_odstranit, &QPushButton::clicked, this, &TPenezenkaODialog::odstran);
}

void TPenezenkaODialog::otevri(Dataset* p, Puvod puvod)
{
    // priprav() comes last, so it is not run for a closed or empty table.
    if (!p->isOpen() || p->isEmpty() || !m_propojeni->priprav())
        return;
    m_p = p;
    m_puvod = puvod;
    m_zaznam = Penezenka::nactiZaznam(*p);
    const QString hodnoty[5] = {m_zaznam.datum, m_zaznam.castka, m_zaznam.popis, m_zaznam.osoba, m_zaznam.poznamka};
    for (int i = 0; i < 5; ++i)
        m_pole[i]->setText(hodnoty[i]);
    ukaz();
    m_odstranit->setFocus();
}

void TPenezenkaODialog::odstran()
{
    TDataModule1* data = Okna::data();
    // The question comes last, so the user is not asked when there is no cursor or data module.
    if (!m_p || !data || !Zpravy::dotaz(Penezenka::kOtazka))
        return;
    if (m_p->isEmpty()) { // nothing to delete
        accept();
        return;
    }
    const Penezenka::Propojeni p = m_propojeni->propojeni();
    Spoje::Zadani zadani;
    zadani.operace = Spoje::Operace::Smazani;
    zadani.zaznam = m_p;
    zadani.odkazy = Penezenka::odkazy(p, zadani.operace, m_zaznam, {});
    const Spoje::Vysledek v = Spoje::proved(data->dataFolder(), zadani);
    switch (v.stav) {
    case Spoje::Stav::Chyba:
        Zpravy::obecnaChyba(v.chyba.message);
        return;
    case Spoje::Stav::ChybiCil: {
        const Penezenka::Kontrola k = Penezenka::kontrola(p, v);
        // The check result goes to the link widget before the dialog closes. No zmeneno() follows,
        // since nothing was deleted.
        m_propojeni->zapamatuj(k);
        Zpravy::vystraha(Penezenka::varovani(k, zadani.operace));
        reject();
        return;
    }
    case Spoje::Stav::Hotovo:
        break;
    }
    m_propojeni->zapamatuj();
    Q_EMIT zmeneno();
    accept();
}

void TPenezenkaODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // Spontaneous hides come from the window system, for example on minimising. Only a hide by the
    // program itself, after a deletion or a cancel alike, goes on to the main window.
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
