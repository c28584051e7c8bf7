/*
 * Asks for a year, and in the monthly form also a month, and shows the computed figures in rows of
 * labels. The button runs spocitej, which turns the inputs into numbers, gets the texts from
 * hodnoty and hands them to ukaz. Values and row captions are matched by position alone, so both
 * lists must keep the same order. Editing an input clears the figures and decides anew whether the
 * button is enabled.
 */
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
                                               bool mesicni, QWidget* parent, const QStringList& popisky)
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
    // The default captions stand in the order in which hodnoty returns its three texts; other
    // captions need values in their own order.
    const QStringList radkyHodnot = popisky.isEmpty() ? QStringList{QStringLiteral("Příjmy"), QStringLiteral("Výdaje"),
                                                                    QStringLiteral("Konečný zůstatek")}
                                                      : popisky;
    for (const QString& popisek : radkyHodnot) {
        auto* hodnota = new QLabel(this);
        hodnota->setMinimumWidth(160);
        hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The number of labels stored so far serves as the row number, so the label is appended
        // only after both cells are placed.
        radky->addWidget(new QLabel(popisek, this), int(m_hodnoty.size()), 0);
        radky->addWidget(hodnota, int(m_hodnoty.size()), 1);
        m_hodnoty << hodnota;
    }
    auto* telo = new QVBoxLayout;
    telo->addLayout(m_vstupy);
    telo->addSpacing(8);
    if (!nadpis.isEmpty())
        telo->addWidget(new QLabel(nadpis, this));
    telo->addLayout(radky);
    m_zobrazit = rozvrhni(titulek, telo, QStringLiteral("Zobrazit"));
    connect(m_zobrazit, &QPushButton::clicked, this, [this]() {
        if (m_zobrazit->isEnabled())
            spocitej();
    });
    // The inputs come last because their change handler uses m_zobrazit, which exists only after
    // rozvrhni. The month is added first and so stands above the year.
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
        // The figures belong to the previous inputs, so they go as soon as a text changes.
        ukaz({});
        aktualizuj();
    });
}

// Checks only that something is entered; whether it is a real month and year is found out in
// spocitej.
bool StatistikaObdobiDialog::vyplneno() const
{
    return !m_rok->currentText().isEmpty() && (!m_mesic || !m_mesic->currentText().isEmpty());
}

void StatistikaObdobiDialog::spocitej()
{
    // A dialog without a month passes 0 on to hodnoty, so 0 means an unknown name only when there
    // is a month field.
    const int mesic = m_mesic ? Kniha::mesicZNazvu(m_mesic->currentText()) : 0;
    if (m_mesic && mesic == 0)
        return; // a month that is none of the twelve computes nothing
    const std::optional<int> r = rokVstupu();
    // rokVstupu has already warned the user.
    if (!r)
        return;
    DataError chyba;
    const std::optional<QStringList> h = hodnoty(mesic, *r, &chyba);
    if (!h) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukaz(*h);
}

std::optional<int> StatistikaObdobiDialog::rokVstupu() const
{
    const std::optional<int> r = Kniha::rokZTextu(m_rok->currentText());
    if (!r)
        Zpravy::vystraha(Kniha::kNeniRok.arg(m_rok->currentText()));
    return r;
}

// Has no figures of its own and ends in an error, which spocitej shows to the user.
std::optional<Kniha::Statistika> StatistikaObdobiDialog::statistika(int, int, DataError* error)
{
    fail(error, DataError::NotFound, QStringLiteral("Statistika tohoto okna není k dispozici."));
    return std::nullopt;
}

std::optional<QStringList> StatistikaObdobiDialog::hodnoty(int mesic, int rok, DataError* error)
{
    const std::optional<Kniha::Statistika> s = statistika(mesic, rok, error);
    if (!s)
        return std::nullopt;
    return QStringList{s->prijmy, s->vydaje, s->zustatek};
}

void StatistikaObdobiDialog::pripravVstupy()
{
    const QDate dnes = Hodiny::dnes();
    if (m_mesic) {
        // Months count from 1 and the list from 0: March is month 3 and entry 2.
        m_mesic->setCurrentIndex(dnes.month() - 1);
        m_mesic->setEditText(Kniha::nazvyMesicu().value(dnes.month() - 1));
    }
    m_rok->setEditText(QString::number(dnes.year()));
    // Needed although editing clears the figures too: reopened in the same month and year, the
    // texts do not change, no handler runs and the old figures would stay.
    ukaz({});
    (m_mesic ? m_mesic : m_rok)->setFocus();
}

QStringList StatistikaObdobiDialog::vysledky() const
{
    QStringList out;
    for (const QLabel* l : m_hodnoty)
        out << l->text();
    return out;
}

void StatistikaObdobiDialog::ukaz(const QStringList& hodnoty)
{
    // value gives an empty text past the end of the list, so an empty list clears all rows and two
    // values for three rows leave the third blank.
    for (int i = 0; i < m_hodnoty.size(); ++i)
        m_hodnoty[i]->setText(hodnoty.value(i));
}

void StatistikaObdobiDialog::aktualizuj()
{
    m_zobrazit->setEnabled(vyplneno());
}

void StatistikaObdobiDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // inputs and figures are then kept.
    if (!event->spontaneous())
        pripravVstupy();
    // Called in any case, since the button's state is otherwise updated only when a text changes.
    aktualizuj();
}
