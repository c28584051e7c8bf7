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
    if (!m_p || !data || !Zpravy::dotaz(Penezenka::kOtazka))
        return;
    const Penezenka::Propojeni p = m_propojeni->propojeni();
    Penezenka::Cile cile;
    DataError chyba;
    const Penezenka::Kontrola k = Penezenka::overCile(data->dataFolder(), p, &cile, &chyba);
    if (k == Penezenka::Kontrola::Chyba) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (k != Penezenka::Kontrola::Vse) {
        m_propojeni->zapamatuj(k);
        Zpravy::vystraha(Penezenka::varovani(k));
        reject();
        return;
    }
    if (!Penezenka::zrcadlaSmazani(data->dataFolder(), p, cile, Penezenka::zdroj(m_zaznam, p.naklad), &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_propojeni->zapamatuj();
    // An empty table has nothing to delete.
    const bool ok = m_p->isEmpty() || m_p->remove(&chyba);
    Q_EMIT zmeneno();
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    accept();
}

void TPenezenkaODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
