/*
 * Collects selection criteria for the family grid and turns them into a filter. otevri() resets
 * the choices and loads the names; changes run aktualizuj(), which rereads the widgets through
 * kriteria() and enables the button when Rodina::lzeVybrat() agrees. vyber() gathers them once
 * more, lets Rodina::sestavVyber() build the result and emits it, leaving its use to the receiver.
 */
#include "TRodinaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "Pomocne.h"
#include "Zpravy.h"

TRodinaKDialog::TRodinaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data narození"), this);
    m_skupinaData = new ObdobiSkupina(this, Rodina::kPrvniRok, Rodina::kPosledniRok);

    m_podleOsoby = new QCheckBox(QStringLiteral("Výběr osoby"), this);
    m_skupinaOsoby = new QGroupBox(this);
    m_osoba = new QComboBox(m_skupinaOsoby);
    KlavesovyFiltr::zakazPsani(m_osoba);
    auto* osoby = new QHBoxLayout(m_skupinaOsoby);
    osoby->addWidget(new QLabel(QStringLiteral("Text"), m_skupinaOsoby));
    osoby->addWidget(m_osoba, 1);

    auto* telo = new QVBoxLayout;
    telo->addWidget(m_podleData);
    telo->addWidget(m_skupinaData);
    telo->addWidget(m_podleOsoby);
    telo->addWidget(m_skupinaOsoby);
    m_vybrat = rozvrhni(QStringLiteral("Rodina"), telo, QStringLiteral("Vybrat"));
    m_zpet = tlacitkoZpet();

    for (QCheckBox* c : {m_podleData, m_podleOsoby})
        connect(c, &QCheckBox::toggled, this, &TRodinaKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TRodinaKDialog::aktualizuj);
    connect(m_osoba, &QComboBox::currentIndexChanged, this, &TRodinaKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TRodinaKDialog::vyber);
    aktualizuj();
}

void TRodinaKDialog::otevri(Dataset* r, Dataset* r1)
{
    m_r = r;
    HlavniOkno* hlavni = Okna::hlavni();
    const QString uzivatel = hlavni ? hlavni->uzivatel() : QString();
    // Kept for vyber(), so the selection is built for the user who was logged in at opening.
    m_uzivatel = uzivatel;
    m_osoba->clear();
    DataError chyba;
    // r1 is open just long enough to read the names. If it cannot be opened, the dialog is not
    // shown.
    if (!r1->open(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_osoba->addItems(r1->ruzneHodnoty("OSOBA"));
    r1->close();

    m_skupinaData->vynuluj();
    m_osoba->setCurrentIndex(-1);
    m_podleData->setChecked(false);
    m_podleOsoby->setChecked(false);
    // Set after unchecking, so a user without this right starts with an unchecked, disabled box.
    m_podleOsoby->setEnabled(Rodina::smiVybratOsobu(uzivatel));
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Rodina::Kriteria TRodinaKDialog::kriteria() const
{
    Rodina::Kriteria k;
    k.podleData = m_podleData->isChecked();
    // With neither button checked, k.volba keeps the default from Rodina::Kriteria.
    if (volbaDen()->isChecked())
        k.volba = Rodina::Kriteria::Datum::Den;
    else if (volbaRozmezi()->isChecked())
        k.volba = Rodina::Kriteria::Datum::Rozmezi;
    bool cislo = false;
    const int rok = this->rok()->currentText().toInt(&cislo);
    // Text that is not a number counts as year 0: "1985" gives 1985, an empty box 0.
    k.rok = cislo ? rok : 0; // lzeVybrat() bounds it
    k.den = den()->datum();
    k.od = od()->datum();
    k.do_ = do_()->datum();
    // A checked box counts only while enabled, so a user denied the choice of person gets false
    // here.
    k.podleOsoby = m_podleOsoby->isChecked() && m_podleOsoby->isEnabled();
    k.osoba = m_osoba->currentText();
    return k;
}

void TRodinaKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaOsoby->setEnabled(m_podleOsoby->isChecked());
    m_vybrat->setEnabled(Rodina::lzeVybrat(kriteria()));
}

void TRodinaKDialog::vyber()
{
    const Rodina::Kriteria k = kriteria();
    if (!m_r || !Rodina::lzeVybrat(k))
        return;
    const Rodina::Vyber v = Rodina::sestavVyber(k, m_uzivatel);
    // Rodina::Vyber is repacked into the global Vyber of the signal: the filter, then the two
    // texts for name and birth date.
    Q_EMIT vybrano(::Vyber{v.filtr, {v.jmeno, v.datumNarozeni}});
    accept();
}
