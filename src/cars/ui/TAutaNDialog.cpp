/*
 * Adds a car from two fields, the plate and the name. Opening appends a new record to the dataset
 * and registers it to be cancelled on closing, so leaving the dialog early discards it. Confirming
 * checks the plate, writes both fields and lets Auta::pridejAuto store the record together with
 * its logbook. When the dialog hides, the main window refreshes its counts.
 */
#include "TAutaNDialog.h"

#include <QFormLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>

#include "AutaLogika.h"
#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TAutaNDialog::TAutaNDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TAutaNDialog"));
    setWindowTitle(QStringLiteral("Přidání automobilu"));
    m_spz = new QLineEdit(this);
    m_spz->setMaxLength(15);
    m_nazev = new QLineEdit(this);
    m_nazev->setMaxLength(50);
    m_nazev->setMinimumWidth(240);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("SPZ"), m_spz);
    telo->addRow(QStringLiteral("Název"), m_nazev);
    m_akce = rozvrhni(QStringLiteral("Automobil"), telo, QStringLiteral("Přidat"));
    for (QLineEdit* l : {m_spz, m_nazev})
        connect(l, &QLineEdit::textChanged, this, &TAutaNDialog::aktualizuj);
    connect(m_akce, &QPushButton::clicked, this, &TAutaNDialog::pridej);
    aktualizuj();
}

void TAutaNDialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod);
    DataError chyba;
    if (!dataset || !dataset->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // Set only after append succeeds, so pridej works on a record that was really started.
    m_auta = dataset;
    zrusPriZavreni(dataset);
    m_spz->clear();
    m_nazev->clear();
    // Clearing fields that are already empty emits no textChanged, so the button is updated by
    // hand.
    aktualizuj();
    ukaz();
    m_spz->setFocus();
}

void TAutaNDialog::aktualizuj()
{
    m_akce->setEnabled(!m_spz->text().isEmpty() && !m_nazev->text().isEmpty());
}

void TAutaNDialog::pridej()
{
    TDataModule1* data = Okna::data();
    // A record stored already (its logbook shared) is not stored twice.
    if (!m_auta || !data || !m_akce->isEnabled() || m_auta->state() != Dataset::State::Insert)
        return;
    DataError chyba;
    const QString spz = m_spz->text();
    // Checked before any field is written, so a refused plate leaves the record untouched and the
    // dialog open for correction.
    if (!Auta::souborKnihy(spz, &chyba)) {
        Zpravy::vystraha(chyba.message);
        return;
    }
    if (!m_auta->setText("SPZ", spz, &chyba) || !m_auta->setText("DRUH", m_nazev->text(), &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // Sdili: the record is stored and shares the existing logbook; the
    // dialog stays open with the message until "Zpět".
    if (Auta::pridejAuto(*m_auta, data->dataFolder(), &chyba) == RegistrTabulek::Pridani::Pridano)
        accept();
    else
        Zpravy::obecnaChyba(chyba.message);
}

void TAutaNDialog::hideEvent(QHideEvent* event)
{
    // The base class goes first so that the refreshed counts do not include an abandoned record.
    // Spontaneous hides come from the window system, for instance on minimising, and need no
    // refresh.
    ZaznamDialog::hideEvent(event); // drops the record that was not stored
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}
