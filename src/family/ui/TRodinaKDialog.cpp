#include "TRodinaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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
    m_skupinaData = new QGroupBox(this);
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), m_skupinaData);
    m_volbaDen = new QRadioButton(QStringLiteral("Vybrat datum"), m_skupinaData);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), m_skupinaData);
    m_rok = new QComboBox(m_skupinaData);
    m_rok->setEditable(true);
    m_rok->setInsertPolicy(QComboBox::NoInsert);
    for (int r = Rodina::kPrvniRok; r <= Rodina::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    m_rok->setCompleter(nullptr); // a year is typed digit by digit, never completed
    m_rok->lineEdit()->setMaxLength(4);
    // Keys reach the combo box first, which hands them to its line edit past any filter there.
    KlavesovyFiltr::povol(m_rok, QString::fromLatin1(KlavesovyFiltr::kCislice));
    KlavesovyFiltr::povol(m_rok->lineEdit(), QString::fromLatin1(KlavesovyFiltr::kCislice));
    m_den = new DatumEdit(m_skupinaData);
    m_od = new DatumEdit(m_skupinaData);
    m_do = new DatumEdit(m_skupinaData);
    auto* datumy = new QGridLayout(m_skupinaData);
    datumy->addWidget(m_volbaRok, 0, 0);
    datumy->addWidget(m_rok, 0, 1, 1, 3);
    datumy->addWidget(m_volbaDen, 1, 0);
    datumy->addWidget(m_den, 1, 1, 1, 3);
    datumy->addWidget(m_volbaRozmezi, 2, 0);
    datumy->addWidget(new QLabel(QStringLiteral("od"), m_skupinaData), 2, 1);
    datumy->addWidget(m_od, 2, 2);
    datumy->addWidget(new QLabel(QStringLiteral("do"), m_skupinaData), 3, 1);
    datumy->addWidget(m_do, 3, 2);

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
    for (QRadioButton* r : {m_volbaRok, m_volbaDen, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &TRodinaKDialog::aktualizuj);
    connect(m_rok, &QComboBox::editTextChanged, this, &TRodinaKDialog::aktualizuj);
    for (DatumEdit* d : {m_den, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &TRodinaKDialog::aktualizuj);
    connect(m_osoba, &QComboBox::currentIndexChanged, this, &TRodinaKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TRodinaKDialog::vyber);
    aktualizuj();
}

void TRodinaKDialog::otevri(Dataset* r, Dataset* r1)
{
    m_r = r;
    HlavniOkno* hlavni = Okna::hlavni();
    const QString uzivatel = hlavni ? hlavni->uzivatel() : QString();
    m_uzivatel = uzivatel;
    m_osoba->clear();
    DataError chyba;
    if (!r1->open(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_osoba->addItems(r1->ruzneHodnoty("OSOBA"));
    r1->close();

    m_volbaRok->setChecked(true);
    m_rok->setCurrentIndex(-1);
    m_rok->setEditText(QString());
    m_osoba->setCurrentIndex(-1);
    for (DatumEdit* d : {m_den, m_od, m_do})
        d->clear();
    m_podleData->setChecked(false);
    m_podleOsoby->setChecked(false);
    m_podleOsoby->setEnabled(Rodina::smiVybratOsobu(uzivatel));
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Rodina::Kriteria TRodinaKDialog::kriteria() const
{
    Rodina::Kriteria k;
    k.podleData = m_podleData->isChecked();
    if (m_volbaDen->isChecked())
        k.volba = Rodina::Kriteria::Datum::Den;
    else if (m_volbaRozmezi->isChecked())
        k.volba = Rodina::Kriteria::Datum::Rozmezi;
    bool cislo = false;
    const int rok = m_rok->currentText().toInt(&cislo);
    k.rok = cislo ? rok : 0; // lzeVybrat() bounds it
    k.den = m_den->datum();
    k.od = m_od->datum();
    k.do_ = m_do->datum();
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
    Q_EMIT vybrano(::Vyber{v.filtr, {v.jmeno, v.datumNarozeni}});
    accept();
}
