#include "TEnergieKDialog.h"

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
#include "Zpravy.h"

namespace {

QComboBox* seznam(QWidget* rodic)
{
    auto* c = new QComboBox(rodic);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    return c;
}

// Keys reach the combo box first, which hands them to its line edit past any filter there.
void povol(QComboBox* c, const QString& znaky)
{
    KlavesovyFiltr::povol(c, znaky);
    KlavesovyFiltr::povol(c->lineEdit(), znaky);
}

} // namespace

TEnergieKDialog::TEnergieKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data odečtu"), this);
    m_skupinaData = new QGroupBox(this);
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), m_skupinaData);
    m_volbaDen = new QRadioButton(QStringLiteral("Vybrat datum"), m_skupinaData);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), m_skupinaData);
    m_rok = seznam(m_skupinaData);
    for (int r = Energie::kPrvniRok; r <= Energie::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    m_rok->lineEdit()->setMaxLength(4);
    povol(m_rok, QString::fromLatin1(KlavesovyFiltr::kCislice));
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

    m_podleSpotreby = new QCheckBox(QStringLiteral("Výběr spotřeby"), this);
    m_skupinaSpotreby = new QGroupBox(this);
    m_vetsi = new QRadioButton(QStringLiteral(">"), m_skupinaSpotreby);
    m_rovno = new QRadioButton(QStringLiteral("="), m_skupinaSpotreby);
    m_mensi = new QRadioButton(QStringLiteral("<"), m_skupinaSpotreby);
    m_rovno->setChecked(true);
    m_spotreba = seznam(m_skupinaSpotreby);
    povol(m_spotreba, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    auto* spotreby = new QHBoxLayout(m_skupinaSpotreby);
    spotreby->addWidget(new QLabel(QStringLiteral("Spotřeba"), m_skupinaSpotreby));
    for (QRadioButton* r : {m_vetsi, m_rovno, m_mensi})
        spotreby->addWidget(r);
    spotreby->addWidget(m_spotreba, 1);
    spotreby->addWidget(new QLabel(QStringLiteral("Kč"), m_skupinaSpotreby));

    m_podleEnergie = new QCheckBox(QStringLiteral("Výběr energie"), this);
    m_skupinaEnergie = new QGroupBox(this);
    m_druh = seznam(m_skupinaEnergie);
    m_druh->lineEdit()->setMaxLength(50);
    auto* energie = new QHBoxLayout(m_skupinaEnergie);
    energie->addWidget(new QLabel(QStringLiteral("Text"), m_skupinaEnergie));
    energie->addWidget(m_druh, 1);

    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleSpotreby, m_skupinaSpotreby,
                                                      m_podleEnergie, m_skupinaEnergie})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Energie"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleSpotreby, m_podleEnergie})
        connect(c, &QCheckBox::toggled, this, &TEnergieKDialog::aktualizuj);
    for (QRadioButton* r : {m_volbaRok, m_volbaDen, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &TEnergieKDialog::aktualizuj);
    for (QComboBox* c : {m_rok, m_spotreba, m_druh})
        connect(c, &QComboBox::editTextChanged, this, &TEnergieKDialog::aktualizuj);
    for (DatumEdit* d : {m_den, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &TEnergieKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TEnergieKDialog::vyber);
    aktualizuj();
}

void TEnergieKDialog::otevri(Dataset* e, Dataset* e1)
{
    Q_UNUSED(e); // the page applies the filter it is handed
    DataError chyba;
    QStringList stavy;
    if (e1->open(&chyba))
        stavy = e1->ruzneHodnoty("SPOTREBA", &chyba);
    e1->close();
    QStringList druhy = chyba.isError() ? QStringList() : Energie::seznamDruhu(*e1, false, &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    stavy.sort();
    druhy.sort();
    for (auto [c, polozky] : {std::pair{m_spotreba, stavy}, std::pair{m_druh, druhy}}) {
        c->clear();
        c->addItems(polozky);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_volbaRok->setChecked(true);
    m_rok->setCurrentIndex(-1);
    m_rok->setEditText(QString());
    for (DatumEdit* d : {m_den, m_od, m_do})
        d->clear();
    for (QCheckBox* c : {m_podleData, m_podleSpotreby, m_podleEnergie})
        c->setChecked(false);
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Energie::Kriteria TEnergieKDialog::kriteria() const
{
    Energie::Kriteria k;
    k.podleData = m_podleData->isChecked();
    if (m_volbaDen->isChecked())
        k.volba = Energie::Kriteria::Datum::Den;
    else if (m_volbaRozmezi->isChecked())
        k.volba = Energie::Kriteria::Datum::Rozmezi;
    k.rok = m_rok->currentText();
    k.den = m_den->text();
    k.od = m_od->text();
    k.do_ = m_do->text();
    k.podleSpotreby = m_podleSpotreby->isChecked();
    if (m_vetsi->isChecked())
        k.op = Energie::Kriteria::Operator::Vetsi;
    else if (m_mensi->isChecked())
        k.op = Energie::Kriteria::Operator::Mensi;
    k.spotreba = m_spotreba->currentText();
    k.podleEnergie = m_podleEnergie->isChecked();
    k.druh = m_druh->currentText();
    return k;
}

void TEnergieKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaSpotreby->setEnabled(m_podleSpotreby->isChecked());
    m_skupinaEnergie->setEnabled(m_podleEnergie->isChecked());
    m_vybrat->setEnabled(Energie::lzeVybrat(kriteria()));
}

void TEnergieKDialog::vyber()
{
    const Energie::Kriteria k = kriteria();
    if (!Energie::lzeVybrat(k))
        return;
    QString chyba;
    const auto v = Energie::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(::Vyber{v->filtr, v->popis});
    accept();
}
