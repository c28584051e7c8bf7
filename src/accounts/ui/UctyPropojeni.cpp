/*
 * Collects which links a movement should have and passes them with the movement to Ucty::proved.
 * priprav resets the controls before each use, propojeni turns their state into a plain value, and
 * proved runs the write and translates its result into messages and two answers: whether all is
 * done, and whether the tables changed.
 */
#include "UctyPropojeni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"
#include "UctyData.h"
#include "Spoje.h"

UctyPropojeni::UctyPropojeni(QWidget* parent) : QWidget(parent)
{
    m_penezenka = new QCheckBox(QStringLiteral("Propojit s peněženkou"), this);
    m_automobil = new QCheckBox(QStringLiteral("Propojit s automobilem SPZ"), this);
    m_spz = VyberovySeznam::novy(this);
    m_spz->lineEdit()->setMaxLength(15);
    m_spz->setMinimumWidth(160);
    m_pohonne = new QRadioButton(QStringLiteral("pohonné hmoty"), this);
    m_ostatni = new QRadioButton(QStringLiteral("ostatní náklady"), this);
    // Radio buttons with the same parent exclude each other, so checking one is enough to clear
    // the other.
    m_pohonne->setChecked(true);
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_penezenka, 0, 0);
    l->addWidget(m_automobil, 1, 0);
    l->addWidget(m_spz, 1, 1);
    auto* druh = new QHBoxLayout;
    druh->addWidget(m_pohonne);
    druh->addWidget(m_ostatni);
    druh->addStretch(1);
    l->addLayout(druh, 2, 1);
}

// The car list is read before any control is touched, so a failure leaves them as they were.
// Success is judged by chyba, because an empty list is a valid register without cars.
bool UctyPropojeni::priprav()
{
    TDataModule1* data = Okna::data();
    if (!data)
        return false;
    DataError chyba;
    const QStringList auta = Zrcadla::spzAut(data->dataFolder(), &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    VyberovySeznam::nabidni(m_spz, auta);
    m_spz->setEditText(Nastaveni::text(Spoje::kAutoPenezenky));
    m_penezenka->setChecked(false);
    m_automobil->setChecked(false);
    m_pohonne->setChecked(true);
    return true;
}

// Plate and cost kind are filled in even when the car box is unticked; p.automobil alone says
// whether the car link was asked for.
Ucty::Propojeni UctyPropojeni::propojeni() const
{
    Ucty::Propojeni p;
    p.penezenka = m_penezenka->isChecked();
    p.automobil = m_automobil->isChecked();
    p.spz = m_spz->currentText();
    p.naklad = m_ostatni->isChecked() ? Zrcadla::Naklad::Ostatni : Zrcadla::Naklad::PohonneHmoty;
    return p;
}

// Call it only after priprav has succeeded, which requires Okna::data(); zmeneno must not be null.
bool UctyPropojeni::proved(Spoje::Operace operace, Dataset& u, const QString& cisloUctu, const Ucty::Pohyb& stary,
                           const Ucty::Pohyb& novy, bool* zmeneno) const
{
    const Spoje::Vysledek v = Ucty::proved(Okna::data()->dataFolder(), operace, u, propojeni(), cisloUctu, stary, novy);
    // Only a missing car before a new movement is stored leaves the tables
    // as they were; otherwise the page shows what they now hold.
    *zmeneno = v.stav != Spoje::Stav::ChybiCil || v.zaznamUlozen;
    // The return value and *zmeneno are independent: an error returns false yet reports a change,
    // and so does a missing car once the movement is stored. A missing car with nothing stored
    // gives false for both.
    switch (v.stav) {
    case Spoje::Stav::Chyba:
        Zpravy::obecnaChyba(v.chyba.message);
        return false;
    case Spoje::Stav::ChybiCil:
        Zpravy::vystraha(Ucty::varovani(operace));
        return false;
    case Spoje::Stav::Hotovo:
        break;
    }
    // A settings file that cannot be written only loses a value nothing reads.
    if (m_automobil->isChecked())
        Nastaveni::nastav(Ucty::kPosledniAuto, m_spz->currentText());
    return true;
}
