/*
 * Provides the common frame of the wallet statistics: inputs for a period, a button and three
 * result labels. A derived class passes its inputs to pridejVstup, sets them in pripravVstupy and
 * computes in spocitej, with ukaz to fill the labels. An edit of a connected input empties the
 * labels and rechecks the button, so old figures do not stand beside a new period.
 */
#include "PohybyDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "KlavesovyFiltr.h"
#include "VyberovySeznam.h"

PohybyDialog::PohybyDialog(const QString& objekt, QWidget* parent) : KvDialog(parent)
{
    setObjectName(objekt);
    setWindowTitle(QStringLiteral("Statistika"));
    m_vstupy = new QGridLayout;
    m_rok = VyberovySeznam::novy(this);
    for (int r = Penezenka::kPrvniRok; r <= Penezenka::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    const QString znaky = QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-");
    KlavesovyFiltr::povol(m_rok, znaky);
    KlavesovyFiltr::povol(m_rok->lineEdit(), znaky);

    auto* radky = new QGridLayout;
    const QStringList popisky{QStringLiteral("Příjmy"), QStringLiteral("Výdaje"), QStringLiteral("Konečný zůstatek")};
    for (int i = 0; i < 3; ++i) {
        m_hodnoty[i] = new QLabel(this);
        m_hodnoty[i]->setMinimumWidth(160);
        m_hodnoty[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        radky->addWidget(new QLabel(popisky[i], this), i, 0);
        radky->addWidget(m_hodnoty[i], i, 1);
    }
    auto* telo = new QVBoxLayout;
    telo->addLayout(m_vstupy);
    telo->addSpacing(8);
    telo->addWidget(new QLabel(QStringLiteral("Měsíční statistika"), this));
    telo->addLayout(radky);
    m_zobrazit = rozvrhni(QStringLiteral("Peněženka"), telo, QStringLiteral("Zobrazit"));
    connect(m_zobrazit, &QPushButton::clicked, this, [this]() {
        if (m_zobrazit->isEnabled())
            spocitej();
    });
}

// The constructor creates the year list but does not place it; a derived class has to pass it here
// too, since this also connects it to the clearing of old results. Rows are filled from the top in
// call order.
void PohybyDialog::pridejVstup(const QString& popisek, QComboBox* vstup)
{
    m_vstupy->addWidget(new QLabel(popisek, this), m_pocetVstupu, 0);
    m_vstupy->addWidget(vstup, m_pocetVstupu, 1);
    ++m_pocetVstupu;
    connect(vstup, &QComboBox::editTextChanged, this, [this]() {
        ukaz({});
        aktualizuj();
    });
}

// Covers the year alone; a class with a further input has to override this and test that one as
// well.
bool PohybyDialog::vyplneno() const
{
    return !m_rok->currentText().isEmpty();
}

QStringList PohybyDialog::vysledky() const
{
    return {m_hodnoty[0]->text(), m_hodnoty[1]->text(), m_hodnoty[2]->text()};
}

void PohybyDialog::ukaz(const Penezenka::Statistika& s)
{
    m_hodnoty[0]->setText(s.prijmy);
    m_hodnoty[1]->setText(s.vydaje);
    m_hodnoty[2]->setText(s.zustatek);
}

void PohybyDialog::aktualizuj()
{
    m_zobrazit->setEnabled(vyplneno());
}

void PohybyDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // A window restored by the system keeps what was typed, while a show from the program resets
    // the inputs. The constructor could not do this, as a virtual call there does not reach the
    // derived class. The button is rechecked in both cases, because an unchanged text sends no
    // signal.
    if (!event->spontaneous())
        pripravVstupy();
    aktualizuj();
}
