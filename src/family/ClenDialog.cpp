/*
 * Builds the window for entering a household member: an editable form, an action button and
 * "Zpět". The form's change signal keeps the action button enabled only while the form is filled
 * in, and pressing it runs proved(). ukaz must be called before uloz, because it sets the dataset
 * that uloz uses without a null check.
 */
#include "ClenDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "Zpravy.h"

ClenDialog::ClenDialog(const QString& titulek, const QString& akce, QWidget* parent) : KvDialog(parent)
{
    setWindowTitle(titulek);
    m_formular = new ClenFormular(ClenFormular::Rezim::Upravy, this);
    m_akce = new QPushButton(akce, this);
    m_akce->setObjectName(QStringLiteral("akce"));
    m_akce->setDefault(true);
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    // Push buttons in a dialog are auto-default, so a focused "Zpět" would otherwise take the
    // Enter key over from the action button.
    m_zpet->setAutoDefault(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_akce);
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

    connect(m_formular, &ClenFormular::zmeneno, this, &ClenDialog::aktualizuj);
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            proved();
    });
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
    // No change signal has come from the form yet, so the button's first state is set here.
    aktualizuj();
}

void ClenDialog::aktualizuj()
{
    m_akce->setEnabled(m_formular->vyplneno());
}

void ClenDialog::ukaz(Dataset* dataset, Rodina::Puvod puvod)
{
    m_dataset = dataset;
    m_puvod = puvod;
    zrusPriZavreni(dataset);
    aktualizuj();
    show();
    raise();
    activateWindow();
    m_formular->jmeno()->setFocus();
}

bool ClenDialog::uloz()
{
    const Rodina::Clen clen = m_formular->clen();
    // ulozClena makes the same check again; doing it here first shows the refusal as a warning
    // rather than as a general error.
    const QString odmitnuti = Rodina::overClena(clen);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return false;
    }
    DataError chyba;
    // Table1 is passed as the users table, in which ulozClena makes sure that a user of the
    // member's name exists.
    if (!Rodina::ulozClena(*m_dataset, Okna::data()->Table1, clen, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
