#include "TZarukyKDialog.h"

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

TZarukyKDialog::TZarukyKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data pořízení"), this);
    m_skupinaData = new QGroupBox(this);
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), m_skupinaData);
    m_volbaDen = new QRadioButton(QStringLiteral("Vybrat datum"), m_skupinaData);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), m_skupinaData);
    m_rok = seznam(m_skupinaData);
    for (int r = Zaruky::kPrvniRok; r <= Zaruky::kPosledniRok; ++r)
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

    m_podleCeny = new QCheckBox(QStringLiteral("Výběr pořizovací ceny"), this);
    m_skupinaCeny = new QGroupBox(this);
    m_vetsi = new QRadioButton(QStringLiteral(">"), m_skupinaCeny);
    m_rovno = new QRadioButton(QStringLiteral("="), m_skupinaCeny);
    m_mensi = new QRadioButton(QStringLiteral("<"), m_skupinaCeny);
    m_rovno->setChecked(true);
    m_cena = seznam(m_skupinaCeny);
    povol(m_cena, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    auto* ceny = new QHBoxLayout(m_skupinaCeny);
    ceny->addWidget(new QLabel(QStringLiteral("Částka"), m_skupinaCeny));
    for (QRadioButton* r : {m_vetsi, m_rovno, m_mensi})
        ceny->addWidget(r);
    ceny->addWidget(m_cena, 1);
    ceny->addWidget(new QLabel(QStringLiteral("Kč"), m_skupinaCeny));

    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = new QGroupBox(this);
    m_text = seznam(m_skupinaTextu);
    m_text->lineEdit()->setMaxLength(50);
    auto* texty = new QHBoxLayout(m_skupinaTextu);
    texty->addWidget(new QLabel(QStringLiteral("Text"), m_skupinaTextu));
    texty->addWidget(m_text, 1);

    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleCeny, m_skupinaCeny,
                                                      m_podleTextu, m_skupinaTextu})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Záruky"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleCeny, m_podleTextu})
        connect(c, &QCheckBox::toggled, this, &TZarukyKDialog::aktualizuj);
    for (QRadioButton* r : {m_volbaRok, m_volbaDen, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &TZarukyKDialog::aktualizuj);
    for (QComboBox* c : {m_rok, m_cena, m_text})
        connect(c, &QComboBox::editTextChanged, this, &TZarukyKDialog::aktualizuj);
    for (DatumEdit* d : {m_den, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &TZarukyKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TZarukyKDialog::vyber);
    aktualizuj();
}

void TZarukyKDialog::otevri(Dataset* z, Dataset* z1)
{
    Q_UNUSED(z); // the page applies the filter it is handed
    DataError chyba;
    QStringList ceny = Zaruky::ruzneHodnoty(*z1, "CENA", &chyba);
    const QStringList nazvy = chyba.isError() ? QStringList() : Zaruky::ruzneHodnoty(*z1, "NAZEV", &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // Both lists keep alphabetical text order; the descriptions come in it already.
    ceny.sort();
    for (auto [c, polozky] : {std::pair{m_cena, ceny}, std::pair{m_text, nazvy}}) {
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
    for (QCheckBox* c : {m_podleData, m_podleCeny, m_podleTextu})
        c->setChecked(false);
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Zaruky::Kriteria TZarukyKDialog::kriteria() const
{
    Zaruky::Kriteria k;
    k.podleData = m_podleData->isChecked();
    if (m_volbaDen->isChecked())
        k.volba = Zaruky::Kriteria::Datum::Den;
    else if (m_volbaRozmezi->isChecked())
        k.volba = Zaruky::Kriteria::Datum::Rozmezi;
    k.rok = m_rok->currentText();
    k.den = m_den->text();
    k.od = m_od->text();
    k.do_ = m_do->text();
    k.podleCeny = m_podleCeny->isChecked();
    if (m_vetsi->isChecked())
        k.op = Zaruky::Kriteria::Operator::Vetsi;
    else if (m_mensi->isChecked())
        k.op = Zaruky::Kriteria::Operator::Mensi;
    k.cena = m_cena->currentText();
    k.podleTextu = m_podleTextu->isChecked();
    k.text = m_text->currentText();
    return k;
}

void TZarukyKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaCeny->setEnabled(m_podleCeny->isChecked());
    m_skupinaTextu->setEnabled(m_podleTextu->isChecked());
    m_vybrat->setEnabled(Zaruky::lzeVybrat(kriteria()));
}

void TZarukyKDialog::vyber()
{
    const Zaruky::Kriteria k = kriteria();
    if (!Zaruky::lzeVybrat(k))
        return;
    QString chyba;
    const std::optional<Vyber> v = Zaruky::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(*v);
    accept();
}
