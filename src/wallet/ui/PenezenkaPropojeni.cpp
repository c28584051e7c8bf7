/*
 * Lets a wallet entry be tied to an account and to a car. priprav has to succeed before the form
 * is shown: it reads both registers, fills the lists and resets the choices. propojeni then takes
 * a snapshot of the controls for the write, and zapamatuj stores the targets that were found,
 * which priprav offers as presets next time.
 */
#include "PenezenkaPropojeni.h"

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
#include "Spoje.h"
#include "PenezenkaData.h"

namespace {

QComboBox* seznam(QWidget* rodic, int delka)
{
    auto* c = VyberovySeznam::novy(rodic);
    c->lineEdit()->setMaxLength(delka);
    c->setMinimumWidth(160);
    return c;
}

void nabidni(QComboBox* c, const QStringList& polozky, const QString& text)
{
    c->clear();
    c->addItems(polozky);
    // Adding items to an empty combo box selects the first of them. Index -1 undoes that and
    // empties the edit line, so the text must be set last. With items A and B and a remembered C,
    // the line shows C and no item is selected.
    c->setCurrentIndex(-1);
    c->setEditText(text);
}

} // namespace

PenezenkaPropojeni::PenezenkaPropojeni(QWidget* parent) : QWidget(parent)
{
    m_ucet = new QCheckBox(QStringLiteral("Propojit s účtem číslo"), this);
    m_cislo = seznam(this, 20);
    m_automobil = new QCheckBox(QStringLiteral("Propojit s automobilem SPZ"), this);
    m_spz = seznam(this, 15);
    m_pohonne = new QRadioButton(QStringLiteral("pohonné hmoty"), this);
    m_ostatni = new QRadioButton(QStringLiteral("ostatní náklady"), this);
    m_pohonne->setChecked(true);
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_ucet, 0, 0);
    l->addWidget(m_cislo, 0, 1);
    l->addWidget(m_automobil, 1, 0);
    l->addWidget(m_spz, 1, 1);
    auto* druh = new QHBoxLayout;
    druh->addWidget(m_pohonne);
    druh->addWidget(m_ostatni);
    druh->addStretch(1);
    l->addLayout(druh, 2, 1);
}

bool PenezenkaPropojeni::priprav()
{
    TDataModule1* data = Okna::data();
    if (!data)
        return false;
    DataError chyba;
    const QStringList ucty = Zrcadla::cislaUctu(data->dataFolder(), &chyba);
    // The second register is skipped once the first has failed, so chyba still holds the first
    // error.
    const QStringList auta = chyba.isError() ? QStringList() : Zrcadla::spzAut(data->dataFolder(), &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    nabidni(m_cislo, ucty, Nastaveni::text(Penezenka::kPosledniUcet));
    nabidni(m_spz, auta, Nastaveni::text(Spoje::kAutoPenezenky));
    m_ucet->setChecked(false);
    m_automobil->setChecked(false);
    m_pohonne->setChecked(true);
    return true;
}

Penezenka::Propojeni PenezenkaPropojeni::propojeni() const
{
    Penezenka::Propojeni p;
    // The texts are copied even when their boxes are not ticked; whoever uses the result has to
    // look at ucet and automobil first.
    p.ucet = m_ucet->isChecked();
    p.cislo = m_cislo->currentText();
    p.automobil = m_automobil->isChecked();
    p.spz = m_spz->currentText();
    p.naklad = m_ostatni->isChecked() ? Zrcadla::Naklad::Ostatni : Zrcadla::Naklad::PohonneHmoty;
    return p;
}

void PenezenkaPropojeni::zapamatuj(Penezenka::Kontrola kontrola) const
{
    // A settings file that cannot be written only loses the preset.
    const bool vse = kontrola == Penezenka::Kontrola::Vse;
    // Vse stores each ticked target, ChybiAuto the account alone, and any other value neither.
    // With both ticked and an unknown plate, the account is stored and the old plate preset stays.
    if (m_ucet->isChecked() && (vse || kontrola == Penezenka::Kontrola::ChybiAuto))
        Nastaveni::nastav(Penezenka::kPosledniUcet, m_cislo->currentText());
    if (m_automobil->isChecked() && vse)
        Nastaveni::nastav(Spoje::kAutoPenezenky, m_spz->currentText());
}
