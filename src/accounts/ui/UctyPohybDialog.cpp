/*
 * Lets the user fill in one account movement and writes it together with its linked records. A
 * derived dialog calls zobraz, which loads the lists, binds the dataset and shows the form; each
 * edit of date or amount then runs aktualizuj. The action button leads to proved, which checks the
 * form and hands the old and new values to UctyPropojeni for the writing. The form closes only
 * when that reports full success, but zmeneno is emitted whenever the tables changed.
 */
#include "UctyPohybDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyPropojeni.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

UctyPohybDialog::UctyPohybDialog(Spoje::Operace operace, const QString& titulek, const QString& akce,
                                 QWidget* parent)
    : ZaznamDialog(parent), m_operace(operace)
{
    setWindowTitle(titulek);
    m_datum = new DatumEdit(this);
    m_castka = new QLineEdit(this);
    m_castka->setMaxLength(16);
    KlavesovyFiltr::povol(m_castka, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    m_znamenko = new QLabel(this);
    m_popis = VyberovySeznam::novy(this);
    m_popis->lineEdit()->setMaxLength(50);
    m_popis->setMinimumWidth(260);
    m_propojeni = new UctyPropojeni(this);

    auto* castka = new QHBoxLayout;
    castka->addWidget(m_castka);
    castka->addWidget(new QLabel(QStringLiteral("Kč"), this));
    castka->addWidget(m_znamenko, 1);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum"), m_datum);
    telo->addRow(QStringLiteral("Částka"), castka);
    telo->addRow(QStringLiteral("Popis"), m_popis);
    telo->addRow(m_propojeni);
    m_akce = rozvrhni(QStringLiteral("Účty"), telo, akce);

    // The description is not watched, because it affects neither the button nor the sign. The cast
    // gives both pointers one type, which the braced list needs.
    for (QLineEdit* l : {static_cast<QLineEdit*>(m_datum), m_castka})
        connect(l, &QLineEdit::textChanged, this, &UctyPohybDialog::aktualizuj);
    // m_u is null until zobraz binds a dataset, and proved dereferences it.
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled() && m_u)
            proved();
    });
    aktualizuj();
}

Ucty::Pohyb UctyPohybDialog::pohyb() const
{
    return {m_datum->text(), m_castka->text(), m_popis->currentText()};
}

// Everything that can fail comes before m_u is set, so a failed read leaves the earlier binding
// alone and opens nothing.
bool UctyPohybDialog::zobraz(Dataset* u, const Ucty::Pohyb& p)
{
    TDataModule1* data = Okna::data();
    if (!data || !m_propojeni->priprav())
        return false;
    DataError chyba;
    const std::optional<Ucty::Seznamy> s = Ucty::seznamy(data->sada(QStringLiteral("U1")), &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    m_u = u;
    zrusPriZavreni(u);
    VyberovySeznam::nabidni(m_popis, s->popisy);
    m_popis->setEditText(p.popis);
    m_datum->setText(p.datum);
    m_castka->setText(p.castka);
    aktualizuj();
    ukaz();
    m_datum->setFocus();
    return true;
}

// A spontaneous hide comes from the window system, for example on minimising, while the dialog is
// still in use; only a hide by the program refreshes the counts.
void UctyPohybDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops what was not posted
    // A wallet mirror changes the home page's wallet list and count.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}

void UctyPohybDialog::aktualizuj()
{
    const Ucty::Pohyb p = pohyb();
    m_akce->setEnabled(Ucty::lzeUlozit(p));
    const QString z = Ucty::znamenko(p.castka);
    m_znamenko->setText(z);
    // Half-typed text that cannot be read falls back to a default Castka, so the colour is always
    // defined. "-12,50" gives red, "12,50" green.
    const Castka c = Castka::cti(p.castka).value_or(Castka());
    const char* barva = c.jeNula() ? "black" : (c.jeZaporna() ? "red" : "green");
    m_znamenko->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(barva)));
}

void UctyPohybDialog::proved()
{
    const Ucty::Pohyb p = pohyb();
    // The button's condition is weaker than this check, so an enabled button does not yet mean a
    // valid movement.
    const QString odmitnuti = Ucty::overPohyb(p);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    bool zmena = false;
    const bool hotovo = m_propojeni->proved(m_operace, *m_u, m_cislo, m_stary, p, &zmena);
    // Tested apart from hotovo: the movement may be stored although a link failed, and the page
    // must then redraw while the dialog stays open.
    if (zmena)
        Q_EMIT zmeneno();
    if (!hotovo)
        return;
    m_stary = p; // the mirrors now carry the new values
    accept();
}
