/*
 * Runs the form in which a wallet entry is added or edited. zobraz loads the lists, binds the
 * dataset and fills the fields; each change of date or amount goes through aktualizuj, which sets
 * the button and the sign. The button starts proved, which checks the values, gathers the entry
 * and its links into one job for Spoje::proved and acts on the outcome. Derived classes supply the
 * operation and, for editing, the old values. hideEvent ends each use, whether confirmed or
 * cancelled.
 */
#include "PohybDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "PenezenkaPropojeni.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

PohybDialog::PohybDialog(const Sluzby& sluzby, const QString& titulek, const QString& akce, QWidget* parent)
    : ZaznamDialog(parent), m_sluzby(sluzby)
{
    setWindowTitle(titulek);
    m_datum = new DatumEdit(this);
    m_castka = new QLineEdit(this);
    m_castka->setMaxLength(Penezenka::delkaCastky());
    KlavesovyFiltr::povol(m_castka, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    m_znamenko = new QLabel(Penezenka::kNezadana, this);
    m_popis = VyberovySeznam::novy(this);
    m_popis->lineEdit()->setMaxLength(50);
    m_popis->setMinimumWidth(260);
    m_poznamka = new QLineEdit(this);
    m_poznamka->setMaxLength(200);
    m_osoba = new QLineEdit(this);
    m_osoba->setReadOnly(true);
    m_vyberOsoby = new QPushButton(QStringLiteral("..."), this);
    // Push buttons in a dialog are autoDefault unless told otherwise, and Enter in a field could
    // then open the person picker instead of pressing the action button.
    m_vyberOsoby->setAutoDefault(false);
    m_propojeni = new PenezenkaPropojeni(this);

    auto* castka = new QHBoxLayout;
    castka->addWidget(m_castka);
    castka->addWidget(new QLabel(QStringLiteral("Kč"), this));
    castka->addWidget(m_znamenko, 1);
    auto* osoba = new QHBoxLayout;
    osoba->addWidget(m_osoba, 1);
    osoba->addWidget(m_vyberOsoby);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum"), m_datum);
    telo->addRow(QStringLiteral("Částka"), castka);
    telo->addRow(QStringLiteral("Popis"), m_popis);
    telo->addRow(QStringLiteral("Podrobný popis"), m_poznamka);
    telo->addRow(QStringLiteral("Osoba"), osoba);
    telo->addRow(m_propojeni);
    m_akce = rozvrhni(QStringLiteral("Peněženka"), telo, akce);

    for (QLineEdit* l : {static_cast<QLineEdit*>(m_datum), m_castka})
        connect(l, &QLineEdit::textChanged, this, &PohybDialog::aktualizuj);
    connect(m_vyberOsoby, &QPushButton::clicked, this, [this]() {
        if (m_sluzby.osoby)
            m_sluzby.osoby->vyber(this, [this](const QString& jmeno) { m_osoba->setText(jmeno); });
    });
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            proved();
    });
    aktualizuj();
}

Penezenka::Zaznam PohybDialog::zaznam() const
{
    // The values go in by position, with the person before the detailed description. All five are
    // strings, so a swapped pair would compile without complaint.
    return {m_datum->text(), m_castka->text(), m_popis->currentText(), m_osoba->text(), m_poznamka->text()};
}

bool PohybDialog::zobraz(Dataset* p, Puvod puvod, const Penezenka::Zaznam& z)
{
    TDataModule1* data = Okna::data();
    // The reads that can fail come before m_p and the entry fields are touched, so a failed start
    // leaves those as they were.
    if (!data || !m_propojeni->priprav())
        return false;
    Dataset& p1 = data->sada(QStringLiteral("P1"));
    p1.setFolder(data->dataFolder());
    DataError chyba;
    const QStringList popisy = Penezenka::seznamPopisu(p1, &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    m_p = p;
    m_puvod = puvod;
    zrusPriZavreni(p);
    m_popis->clear();
    m_popis->addItems(popisy);
    m_popis->setCurrentIndex(-1);
    m_popis->setEditText(z.popis);
    m_datum->setText(z.datum);
    m_castka->setText(z.castka);
    m_poznamka->setText(z.poznamka);
    m_osoba->setText(z.osoba);
    // Setting a text equal to the present one sends no textChanged, so the button and the sign are
    // refreshed explicitly.
    aktualizuj();
    ukaz();
    m_datum->setFocus();
    return true;
}

void PohybDialog::aktualizuj()
{
    const Penezenka::Zaznam z = zaznam();
    m_akce->setEnabled(Penezenka::lzeUlozit(z.datum, z.castka));
    const Penezenka::Znamenko s = Penezenka::znamenko(z.datum, z.castka);
    m_znamenko->setText(Penezenka::textZnamenka(s));
    const char* barva =
        s == Penezenka::Znamenko::Prijem ? "green" : (s == Penezenka::Znamenko::Vydaj ? "red" : "black");
    m_znamenko->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(barva)));
}

void PohybDialog::proved()
{
    TDataModule1* data = Okna::data();
    if (!m_p || !data)
        return;
    const Penezenka::Zaznam z = zaznam();
    const QString odmitnuti = Penezenka::overZaznam(z);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    const Penezenka::Propojeni p = m_propojeni->propojeni();
    Spoje::Zadani zadani;
    zadani.operace = operace();
    zadani.zaznam = m_p;
    // The values are captured by copy, so the filling function depends neither on the form nor on
    // this local variable.
    zadani.vypln = [z](Dataset& d, DataError* e) { return Penezenka::vyplnZaznam(d, z, e); };
    zadani.odkazy = Penezenka::odkazy(p, zadani.operace, stary(), z);
    const Spoje::Vysledek v = Spoje::proved(data->dataFolder(), zadani);
    if (v.zaznamUlozen || v.stav == Spoje::Stav::Chyba) // the page shows what the tables now hold
        Q_EMIT zmeneno();
    switch (v.stav) {
    case Spoje::Stav::Chyba:
        // The entry's own amount fits its field; only a negated mirror can outgrow one.
        Zpravy::obecnaChyba(Penezenka::zpravaChyby(v.chyba, !zadani.odkazy.isEmpty()));
        return;
    // There is no accept on this path, so the form stays open with its text. Say an entry is added
    // with both links ticked and just the plate unknown: the entry is stored, zmeneno has already
    // gone out, the account number is remembered and the warning follows.
    case Spoje::Stav::ChybiCil: {
        const Penezenka::Kontrola k = Penezenka::kontrola(p, v);
        m_propojeni->zapamatuj(k);
        Zpravy::vystraha(Penezenka::varovani(k, zadani.operace));
        return;
    }
    case Spoje::Stav::Hotovo:
        break;
    }
    m_propojeni->zapamatuj();
    accept();
}

void PohybDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops what was not posted
    // A spontaneous hide comes from the window system, for instance on minimising, and the entry
    // is still being edited then. m_p is null until zobraz has bound a dataset.
    if (event->spontaneous() || !m_p)
        return;
    // An entry opened from the home list leaves its dataset in date order again. The counts in the
    // main window are refreshed after a cancel as well.
    if (m_puvod == Puvod::Domov)
        m_p->setOrder(QStringLiteral("DATUM"));
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
