#include "StatistikaObdobiDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VyberovySeznam.h"

#include "Hodiny.h"
#include "KlavesovyFiltr.h"
#include "Obdobi.h"
#include "Zpravy.h"

StatistikaObdobiDialog::StatistikaObdobiDialog(const QString& objekt, const QString& titulek, const QString& nadpis,
                                               bool mesicni, QWidget* parent)
    : KvDialog(parent)
{
    setObjectName(objekt);
    setWindowTitle(QStringLiteral("Statistika"));
    m_vstupy = new QGridLayout;
    m_rok = VyberovySeznam::novy(this);
    for (int r = Kriterium::kPrvniRok; r <= Kriterium::kPosledniRok; ++r)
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
    telo->addWidget(new QLabel(nadpis, this));
    telo->addLayout(radky);
    m_zobrazit = rozvrhni(titulek, telo, QStringLiteral("Zobrazit"));
    connect(m_zobrazit, &QPushButton::clicked, this, [this]() {
        if (m_zobrazit->isEnabled())
            spocitej();
    });
    if (mesicni) {
        m_mesic = VyberovySeznam::novy(this);
        m_mesic->addItems(Kniha::nazvyMesicu());
        pridejVstup(QStringLiteral("Měsíc"), m_mesic);
    }
    pridejVstup(QStringLiteral("Rok"), m_rok);
}

void StatistikaObdobiDialog::pridejVstup(const QString& popisek, QComboBox* vstup)
{
    m_vstupy->addWidget(new QLabel(popisek, this), m_pocetVstupu, 0);
    m_vstupy->addWidget(vstup, m_pocetVstupu, 1);
    ++m_pocetVstupu;
    connect(vstup, &QComboBox::editTextChanged, this, [this]() {
        ukaz({});
        aktualizuj();
    });
}

bool StatistikaObdobiDialog::vyplneno() const
{
    return !m_rok->currentText().isEmpty() && (!m_mesic || !m_mesic->currentText().isEmpty());
}

void StatistikaObdobiDialog::spocitej()
{
    const int mesic = m_mesic ? Kniha::mesicZNazvu(m_mesic->currentText()) : 0;
    if (m_mesic && mesic == 0)
        return; // a month that is none of the twelve computes nothing
    const std::optional<int> r = Kniha::rokZTextu(m_rok->currentText());
    if (!r) {
        Zpravy::vystraha(Kniha::kNeniRok.arg(m_rok->currentText()));
        return;
    }
    DataError chyba;
    const auto s = statistika(mesic, *r, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukaz(*s);
}

void StatistikaObdobiDialog::pripravVstupy()
{
    const QDate dnes = Hodiny::dnes();
    if (m_mesic) {
        m_mesic->setCurrentIndex(dnes.month() - 1);
        m_mesic->setEditText(Kniha::nazvyMesicu().value(dnes.month() - 1));
    }
    m_rok->setEditText(QString::number(dnes.year()));
    ukaz({});
    (m_mesic ? m_mesic : m_rok)->setFocus();
}

QStringList StatistikaObdobiDialog::vysledky() const
{
    return {m_hodnoty[0]->text(), m_hodnoty[1]->text(), m_hodnoty[2]->text()};
}

void StatistikaObdobiDialog::ukaz(const Kniha::Statistika& s)
{
    m_hodnoty[0]->setText(s.prijmy);
    m_hodnoty[1]->setText(s.vydaje);
    m_hodnoty[2]->setText(s.zustatek);
}

void StatistikaObdobiDialog::aktualizuj()
{
    m_zobrazit->setEnabled(vyplneno());
}

void StatistikaObdobiDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    if (!event->spontaneous())
        pripravVstupy();
    aktualizuj();
}
