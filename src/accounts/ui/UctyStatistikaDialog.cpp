/*
 * Computes and shows income, expenses and balances for a typed or chosen period. One class serves
 * both dialogs: m_mesic exists only in the monthly one, and the other methods test that pointer to
 * tell the two apart. Each showing starts from today's period with empty values, any edit empties
 * them again through vymaz, and spocitej fills them when the button is pressed.
 */
#include "UctyStatistikaDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Hodiny.h"
#include "KlavesovyFiltr.h"
#include "Obdobi.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

UctyStatistikaDialog::UctyStatistikaDialog(const QString& objekt, bool mesicni, QWidget* parent) : KvDialog(parent)
{
    setObjectName(objekt);
    setWindowTitle(QStringLiteral("Statistika"));
    auto* telo = new QVBoxLayout;
    auto* vstupy = new QGridLayout;
    if (mesicni) {
        m_mesic = VyberovySeznam::novy(this);
        m_mesic->addItems(Ucty::nazvyMesicu());
        vstupy->addWidget(new QLabel(QStringLiteral("Měsíc"), this), 0, 0);
        vstupy->addWidget(m_mesic, 0, 1);
        // editTextChanged reports typing as well as choosing from the list, so either way the old
        // values disappear.
        connect(m_mesic, &QComboBox::editTextChanged, this, &UctyStatistikaDialog::vymaz);
    }
    m_rok = VyberovySeznam::novy(this);
    for (int r = Kriterium::kPrvniRok; r <= Kriterium::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    KlavesovyFiltr::povol(m_rok, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    vstupy->addWidget(new QLabel(QStringLiteral("Rok"), this), 1, 0);
    vstupy->addWidget(m_rok, 1, 1);
    vstupy->setColumnStretch(2, 1);
    connect(m_rok, &QComboBox::editTextChanged, this, &UctyStatistikaDialog::vymaz);
    telo->addLayout(vstupy);

    auto* nadpis = new QLabel(QStringLiteral("Měsíční statistika"), this);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    telo->addWidget(nadpis);
    // The order of these captions is tied to the array in spocitej, which fills the labels by
    // position. Change both together.
    const QStringList radky = mesicni ? QStringList{QStringLiteral("Příjmy"), QStringLiteral("Výdaje"),
                                                    QStringLiteral("Měsíční bilance"),
                                                    QStringLiteral("Zústatek ke konci měsíce")}
                                      : QStringList{QStringLiteral("Příjmy"), QStringLiteral("Výdaje"),
                                                    QStringLiteral("Konečný zůstatek")};
    auto* vysledky = new QGridLayout;
    for (const QString& r : radky) {
        auto* hodnota = new QLabel(this);
        hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The current size of m_hodnoty is the next free grid row, so the label is appended only
        // after both widgets are placed.
        vysledky->addWidget(new QLabel(r, this), int(m_hodnoty.size()), 0);
        vysledky->addWidget(hodnota, int(m_hodnoty.size()), 1);
        m_hodnoty << hodnota;
    }
    telo->addLayout(vysledky);
    m_zobrazit = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Zobrazit"));
    connect(m_zobrazit, &QPushButton::clicked, this, [this]() {
        if (m_zobrazit->isEnabled())
            spocitej();
    });
    aktualizuj();
}

QStringList UctyStatistikaDialog::vysledky() const
{
    QStringList out;
    for (const QLabel* l : m_hodnoty)
        out << l->text();
    return out;
}

void UctyStatistikaDialog::showEvent(QShowEvent* event)
{
    // Skipped when the window system shows the dialog again, for example after minimising, so the
    // user's period and results survive.
    if (!event->spontaneous()) {
        const QDate dnes = Hodiny::dnes();
        if (m_mesic) {
            // List positions start at 0 and months at 1: March is month 3 and position 2. The text
            // is set too, because the calculation reads the text and not the position.
            m_mesic->setCurrentIndex(dnes.month() - 1);
            m_mesic->setEditText(Ucty::nazvyMesicu().value(dnes.month() - 1));
        }
        m_rok->setEditText(QString::number(dnes.year()));
        // Called directly because setting an unchanged text emits no signal; reopened in the same
        // month, the dialog would otherwise still show the old results.
        vymaz();
        (m_mesic ? m_mesic : m_rok)->setFocus();
    }
    KvDialog::showEvent(event);
}

// The yearly dialog has no month list, so there only the year must hold text.
void UctyStatistikaDialog::aktualizuj()
{
    m_zobrazit->setEnabled((!m_mesic || !m_mesic->currentText().isEmpty()) && !m_rok->currentText().isEmpty());
}

void UctyStatistikaDialog::vymaz()
{
    for (QLabel* l : m_hodnoty)
        l->clear();
    aktualizuj();
}

void UctyStatistikaDialog::spocitej()
{
    TDataModule1* data = Okna::data();
    // mesicZNazvu gives 0 for an unknown name. The yearly dialog also gets 0 here, but the test
    // below rejects it only when a month list exists.
    const int mesic = m_mesic ? Ucty::mesicZNazvu(m_mesic->currentText()) : 0;
    if (!data || (m_mesic && mesic == 0))
        return; // a month that is none of the twelve computes nothing
    // The list can be typed into, so the year is checked here and the message quotes the text as
    // entered.
    const std::optional<int> rok = Ucty::rokZTextu(m_rok->currentText());
    if (!rok) {
        Zpravy::vystraha(QStringLiteral("„%1“ není rok o čtyřech číslicích.").arg(m_rok->currentText()));
        return;
    }
    DataError chyba;
    const std::optional<Ucty::Statistika> s =
        m_mesic ? Ucty::mesicni(*data, mesic, *rok, &chyba) : Ucty::rocni(*data, *rok, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    const QString hodnoty[4] = {s->prijmy, s->vydaje, s->bilance, s->zustatek};
    // The loop runs over the labels, not the array: four in the monthly dialog, three in the
    // yearly one. More than four captions would read past the array.
    for (int i = 0; i < m_hodnoty.size(); ++i)
        m_hodnoty[i]->setText(hodnoty[i]);
}
