/*
 * Collects the options of a car printout and hands them to one of three report objects. The
 * choices are reset when the program shows the dialog, and running is allowed only with a complete
 * period. spust then packs the options, the car currently selected on the page and the output kind
 * into one Uloha for the chosen report.
 */
#include "TAutaTDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AutaPanel.h"
#include "ObdobiVolba.h"
#include "Okna.h"
#include "TAutaT1Dialog.h"
#include "TAutaT2Dialog.h"
#include "TAutaT3Dialog.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TAutaTDialog::TAutaTDialog(QWidget* parent) : TiskDialog(parent)
{
    setObjectName(QStringLiteral("TAutaTDialog"));
    auto* polozky = new QGroupBox(QStringLiteral("Vyberte si položky, které se budou tisknout"), this);
    auto* mrizka = new QGridLayout(polozky);
    int i = 0;
    // These three items are ticked and disabled; no member keeps them and spust does not read
    // them.
    for (const char* pevna : {"Datum cesty", "Popis cesty", "Ujeté km"}) {
        auto* c = new QCheckBox(QString::fromUtf8(pevna), polozky);
        c->setChecked(true);
        c->setEnabled(false);
        // The grid fills by columns of four rows: i = 5 lands in row 1, column 1. The counter runs
        // on into the next loop, so the optional boxes continue where the fixed ones end.
        mrizka->addWidget(c, i % 4, i / 4);
        ++i;
    }
    m_ridic = new QCheckBox(QStringLiteral("Jméno řidiče"), polozky);
    m_cas = new QCheckBox(QStringLiteral("Čas cesty"), polozky);
    m_tankovani = new QCheckBox(QStringLiteral("Tankování"), polozky);
    m_ostatni = new QCheckBox(QStringLiteral("Ostatní náklady"), polozky);
    for (QCheckBox* c : {m_ridic, m_cas, m_tankovani, m_ostatni}) {
        mrizka->addWidget(c, i % 4, i / 4);
        ++i;
    }
    // Radio buttons with the same parent exclude one another in Qt, so this box keeps the report
    // choice to one.
    auto* sestavy = new QGroupBox(this);
    auto* volba = new QVBoxLayout(sestavy);
    m_denik = new QRadioButton(QStringLiteral("Cestovní deník"), sestavy);
    m_phm = new QRadioButton(QStringLiteral("Výdaje na pohonné hmoty"), sestavy);
    m_vydaje = new QRadioButton(QStringLiteral("Ostatní výdaje"), sestavy);
    for (QRadioButton* r : {m_denik, m_phm, m_vydaje})
        volba->addWidget(r);
    m_obdobi = new ObdobiVolba(this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(polozky);
    telo->addWidget(sestavy);
    telo->addWidget(m_obdobi);
    postav(QStringLiteral("Automobil"), telo);
    connect(m_obdobi, &ObdobiVolba::zmeneno, this, &TAutaTDialog::aktualizuj);
}

bool TAutaTDialog::lzeSpustit() const
{
    return Kriterium::jeUplne(m_obdobi->obdobi());
}

void TAutaTDialog::showEvent(QShowEvent* event)
{
    // The reset belongs here and not in the constructor because one dialog can be shown many
    // times. It precedes the base handler, which therefore meets the cleared inputs.
    if (!event->spontaneous()) {
        for (QCheckBox* c : {m_ridic, m_cas, m_tankovani, m_ostatni})
            c->setChecked(false);
        m_denik->setChecked(true);
        m_obdobi->vynuluj();
        m_obdobi->rok()->setEditText(QString());
    }
    TiskDialog::showEvent(event);
}

bool TAutaTDialog::spust()
{
    const AutaPanel* stranka = AutaPanel::stranka();
    // The travel log is the fallback of the chain. Only the chosen branch asks Okna for its
    // dialog, and the casts give the three pointer types the common type that the conditional
    // operator needs.
    SestavaAuta* sestava = m_phm->isChecked()      ? static_cast<SestavaAuta*>(Okna::dej<TAutaT2Dialog>())
                           : m_vydaje->isChecked() ? static_cast<SestavaAuta*>(Okna::dej<TAutaT3Dialog>())
                                                   : static_cast<SestavaAuta*>(Okna::dej<TAutaT1Dialog>());
    // Without a page, a report or a selected car the run ends silently; a message appears only
    // when the report itself fails.
    if (!stranka || !sestava || stranka->spz().isEmpty())
        return false;
    SestavaAuta::Uloha u;
    u.data = Okna::data();
    u.spz = stranka->spz();
    u.radekAuta = Auta::radekAuta(stranka->druh(), stranka->spz());
    u.obdobi = m_obdobi->obdobi();
    u.volby = {m_ridic->isChecked(), m_cas->isChecked(), m_tankovani->isChecked(), m_ostatni->isChecked()};
    u.druh = druh();
    u.nad = this;
    DataError chyba;
    if (!sestava->spust(u, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
