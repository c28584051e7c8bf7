/*
 * Builds a filter for the logbook from the trip date, the description and the driver, each
 * switched on by its own check box. Every change runs through aktualizuj, which enables the
 * matching groups and decides whether the choice can be confirmed. Confirming turns the criteria
 * into a filter with its description and emits both; nothing is filtered here.
 */
#include "TAutaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "ObdobiSkupina.h"
#include "TextSkupina.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TAutaKDialog::TAutaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TAutaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
    m_podleData = new QCheckBox(QStringLiteral("Výběr data počátku cesty"), this);
    m_skupinaData = new ObdobiSkupina(this);
    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = new TextSkupina(this);
    m_text = m_skupinaTextu->seznam();
    m_podleRidice = new QCheckBox(QStringLiteral("Výběr řidiče"), this);
    m_skupinaRidice = new TextSkupina(this);
    m_ridic = m_skupinaRidice->seznam();
    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleTextu, m_skupinaTextu,
                                                      m_podleRidice, m_skupinaRidice})
        telo->addWidget(w);
    // The button must exist before the signals are connected, because aktualizuj sets its state.
    m_vybrat = rozvrhni(QStringLiteral("Automobil"), telo, QStringLiteral("Vybrat"));
    for (QCheckBox* c : {m_podleData, m_podleTextu, m_podleRidice})
        connect(c, &QCheckBox::toggled, this, &TAutaKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TAutaKDialog::aktualizuj);
    for (TextSkupina* t : {m_skupinaTextu, m_skupinaRidice})
        connect(t, &TextSkupina::zmeneno, this, &TAutaKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TAutaKDialog::vyber);
    aktualizuj();
}

void TAutaKDialog::otevri(Dataset* a, Dataset* a1)
{
    Q_UNUSED(a); // the page applies the filter it is handed
    DataError chyba;
    // A filter left on a1 would narrow the values that the lists offer.
    a1->clearFilter();
    const QStringList popisy = a1->open(&chyba) ? a1->ruzneHodnoty("POPIS", &chyba) : QStringList();
    // Skipped once the first read has failed, so chyba keeps the original error and a single check
    // covers both lists.
    const QStringList ridici = chyba.isError() ? QStringList() : a1->ruzneHodnoty("OSOBA", &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    VyberovySeznam::nabidni(m_text, popisy);
    VyberovySeznam::nabidni(m_ridic, ridici);
    m_skupinaData->vynuluj();
    for (QCheckBox* c : {m_podleData, m_podleTextu, m_podleRidice})
        c->setChecked(false);
    // Unchecking a box that is already unchecked emits no toggled signal, so the state is
    // refreshed explicitly.
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

// Copies the texts even when their box is unchecked; the podle flags tell which conditions were
// chosen.
Auta::Kriteria TAutaKDialog::kriteria() const
{
    Auta::Kriteria k;
    k.podleData = m_podleData->isChecked();
    m_skupinaData->zapis(k);
    k.podleTextu = m_podleTextu->isChecked();
    k.text = m_text->currentText();
    k.podleRidice = m_podleRidice->isChecked();
    k.ridic = m_ridic->currentText();
    return k;
}

void TAutaKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaTextu->setEnabled(m_podleTextu->isChecked());
    m_skupinaRidice->setEnabled(m_podleRidice->isChecked());
    m_vybrat->setEnabled(Auta::lzeVybrat(kriteria()));
}

void TAutaKDialog::vyber()
{
    QString chyba;
    const std::optional<Auta::VyberKnihy> v = Auta::sestavVyber(kriteria(), &chyba);
    // No filter and no message means there is nothing to tell the user; either way the dialog
    // stays open with its choices.
    if (!v) {
        if (!chyba.isEmpty())
            Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(::Vyber{v->filtr, v->popis});
    accept();
}
