/*
 * Implements the window the statistics dialogs share: inputs on top, four result lines below and a
 * button that starts the derived spocitej(). The constructor lays out the kind; a derived class
 * adds its inputs with pridejVstup and has them watched with sleduj. A programmatic show refills
 * the kinds through priprav, then lets pripravVstupy set the rest and refreshes the button. After
 * that, a change of a watched input wipes the results and rechecks vyplneno().
 */
#include "StatistikaDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

StatistikaDialog::StatistikaDialog(const QString& objekt, const QString& druhaRadka, QWidget* parent) : KvDialog(parent)
{
    m_vstupy = new QGridLayout;
    setObjectName(objekt);
    setWindowTitle(QStringLiteral("Statistika"));
    m_druh = VyberovySeznam::novy(this);
    m_druh->setMinimumWidth(220);
    m_popisekDruhu = new QLabel(QStringLiteral("Druh energie"), this);
    m_vstupy->addWidget(m_popisekDruhu, 0, 0);
    m_vstupy->addWidget(m_druh, 0, 1);

    auto* radky = new QGridLayout;
    const QStringList popisky{QStringLiteral("Spotřeba"), druhaRadka, QStringLiteral("Zaplacené zálohy")};
    // Rows 0 to 2 have fixed captions; row 3 gets the empty label m_stitek, whose text arrives
    // with each result.
    for (int i = 0; i < 4; ++i) {
        m_hodnoty[i] = new QLabel(this);
        m_hodnoty[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_hodnoty[i]->setMinimumWidth(280); // room for the longest missing-state text
        QLabel* popisek = i < 3 ? new QLabel(popisky[i], this) : nullptr;
        if (i == 3) {
            m_stitek = new QLabel(this);
            popisek = m_stitek;
        }
        radky->addWidget(popisek, i, 0);
        radky->addWidget(m_hodnoty[i], i, 1);
    }
    auto* telo = new QVBoxLayout;
    telo->addLayout(m_vstupy);
    telo->addSpacing(8);
    telo->addLayout(radky);
    m_zobrazit = rozvrhni(QStringLiteral("Energie"), telo, QStringLiteral("Zobrazit"));
    sleduj(m_druh);
    connect(m_zobrazit, &QPushButton::clicked, this, [this]() {
        if (m_zobrazit->isEnabled())
            spocitej();
    });
}

void StatistikaDialog::pridejVstup(const QString& popisek, QWidget* vstup)
{
    // The kind stays the last row, in the same columns as the inputs.
    const int r = m_pocetVstupu++;
    // Taking the kind out first lets it move down: the first input goes to row 0 and the kind to
    // row 1, the second input to row 1 and the kind to row 2. The new input is not watched until
    // sleduj is called for it.
    m_vstupy->removeWidget(m_popisekDruhu);
    m_vstupy->removeWidget(m_druh);
    m_vstupy->addWidget(new QLabel(popisek, this), r, 0);
    m_vstupy->addWidget(vstup, r, 1);
    m_vstupy->addWidget(m_popisekDruhu, r + 1, 0);
    m_vstupy->addWidget(m_druh, r + 1, 1);
}

QStringList StatistikaDialog::vysledky() const
{
    QStringList out;
    for (const QLabel* l : m_hodnoty)
        out << l->text();
    out << m_stitek->text();
    return out;
}

void StatistikaDialog::ukazVysledek(const Energie::Vysledek& v)
{
    m_hodnoty[0]->setText(v.spotreba);
    m_hodnoty[1]->setText(v.cena);
    m_hodnoty[2]->setText(v.zalohy);
    m_hodnoty[3]->setText(v.rozdil);
    m_stitek->setText(v.stitek);
}

void StatistikaDialog::vymazVysledky()
{
    ukazVysledek({});
}

void StatistikaDialog::sleduj(QComboBox* vstup)
{
    connect(vstup, &QComboBox::editTextChanged, this, [this]() {
        vymazVysledky();
        aktualizuj();
    });
}

void StatistikaDialog::sleduj(QLineEdit* vstup)
{
    connect(vstup, &QLineEdit::textChanged, this, [this]() {
        vymazVysledky();
        aktualizuj();
    });
}

void StatistikaDialog::aktualizuj()
{
    // vyplneno() is pure virtual here, so this must not run from the constructor; showEvent makes
    // the first call.
    m_zobrazit->setEnabled(vyplneno());
}

void StatistikaDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, keeps the inputs and results.
    if (!event->spontaneous()) {
        priprav();
        pripravVstupy();
    }
    aktualizuj();
}

bool StatistikaDialog::priprav()
{
    TDataModule1* data = Okna::data();
    Dataset* e1 = data ? data->dataset(QStringLiteral("E1")) : nullptr;
    if (!e1)
        return false;
    e1->setFolder(data->dataFolder());
    DataError chyba;
    const QStringList druhy = Energie::seznamDruhu(*e1, false, &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    m_druh->clear();
    m_druh->addItems(druhy);
    // Adding to an empty combo box selects its first entry; -1 undoes that, so no kind is
    // preselected.
    m_druh->setCurrentIndex(-1);
    m_druh->setEditText(QString());
    // With no kinds and an already empty text nothing changes, so no signal would clear the old
    // results.
    vymazVysledky();
    return true;
}

void StatistikaDialog::hideEvent(QHideEvent* event)
{
    KvDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
