/*
 * Holds the member form and stores what was typed into it. A derived class opens the dialog
 * through zobraz(), which records the target dataset; its proved(), run by the action button, can
 * call uloz() to check and store. Edits come back through the form's signal, which re-evaluates
 * the button.
 */
#include "ClenDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

ClenDialog::ClenDialog(const QString& titulek, const QString& akce, QWidget* parent) : ZaznamDialog(parent)
{
    setWindowTitle(titulek);
    m_formular = new ClenFormular(ClenFormular::Rezim::Upravy, this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_formular);
    m_akce = rozvrhni(QStringLiteral("Rodina"), telo, akce);
    m_zpet = tlacitkoZpet();

    connect(m_formular, &ClenFormular::zmeneno, this, &ClenDialog::aktualizuj);
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            proved();
    });
    // No signal has fired yet, so the button's first state is set by hand.
    aktualizuj();
}

void ClenDialog::aktualizuj()
{
    m_akce->setEnabled(m_formular->vyplneno());
}

void ClenDialog::zobraz(Dataset* dataset, Rodina::Puvod puvod)
{
    m_dataset = dataset;
    m_puvod = puvod;
    zrusPriZavreni(dataset);
    aktualizuj();
    ukaz();
    m_formular->jmeno()->setFocus();
}

bool ClenDialog::uloz()
{
    const Rodina::Clen clen = m_formular->clen();
    // An empty text means the member was accepted; a refusal stops before the table is touched.
    const QString odmitnuti = Rodina::overClena(clen);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return false;
    }
    DataError chyba;
    if (!Rodina::ulozClena(*m_dataset, Okna::data()->Table1, clen, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
