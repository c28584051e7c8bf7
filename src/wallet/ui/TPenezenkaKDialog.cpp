#include "TPenezenkaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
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

// A list model takes a hundred thousand amounts at once; the combo box's
// own item model would build an item object for each of them.
void nabidni(QComboBox* c, const QStringList& polozky)
{
    auto* model = qobject_cast<QStringListModel*>(c->model());
    if (!model) {
        model = new QStringListModel(c);
        c->setModel(model);
    }
    model->setStringList(polozky);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

QGroupBox* textovaSkupina(QWidget* rodic, QComboBox** seznamOut)
{
    auto* g = new QGroupBox(rodic);
    *seznamOut = seznam(g);
    (*seznamOut)->lineEdit()->setMaxLength(50);
    auto* l = new QHBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Text"), g));
    l->addWidget(*seznamOut, 1);
    return g;
}

} // namespace

TPenezenkaKDialog::TPenezenkaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data"), this);
    m_skupinaData = new QGroupBox(this);
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), m_skupinaData);
    m_volbaDen = new QRadioButton(QStringLiteral("Vybrat datum"), m_skupinaData);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), m_skupinaData);
    m_rok = seznam(m_skupinaData);
    for (int r = Penezenka::kPrvniRok; r <= Penezenka::kPosledniRok; ++r)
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

    m_podleCastky = new QCheckBox(QStringLiteral("Výběr částky"), this);
    m_skupinaCastky = new QGroupBox(this);
    m_vetsi = new QRadioButton(QStringLiteral(">"), m_skupinaCastky);
    m_rovno = new QRadioButton(QStringLiteral("="), m_skupinaCastky);
    m_mensi = new QRadioButton(QStringLiteral("<"), m_skupinaCastky);
    m_castka = seznam(m_skupinaCastky);
    povol(m_castka, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    auto* castky = new QHBoxLayout(m_skupinaCastky);
    castky->addWidget(new QLabel(QStringLiteral("Částka"), m_skupinaCastky));
    for (QRadioButton* r : {m_vetsi, m_rovno, m_mensi})
        castky->addWidget(r);
    castky->addWidget(m_castka, 1);
    castky->addWidget(new QLabel(QStringLiteral("Kč"), m_skupinaCastky));

    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = textovaSkupina(this, &m_text);
    m_podleOsoby = new QCheckBox(QStringLiteral("Výběr osoby"), this);
    m_skupinaOsoby = textovaSkupina(this, &m_osoba);

    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleCastky, m_skupinaCastky,
                                                      m_podleTextu, m_skupinaTextu, m_podleOsoby, m_skupinaOsoby})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Peněženka"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu, m_podleOsoby})
        connect(c, &QCheckBox::toggled, this, &TPenezenkaKDialog::aktualizuj);
    for (QRadioButton* r : {m_volbaRok, m_volbaDen, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &TPenezenkaKDialog::aktualizuj);
    for (QComboBox* c : {m_rok, m_castka, m_text, m_osoba})
        connect(c, &QComboBox::editTextChanged, this, &TPenezenkaKDialog::aktualizuj);
    for (DatumEdit* d : {m_den, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &TPenezenkaKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TPenezenkaKDialog::vyber);
    aktualizuj();
}

void TPenezenkaKDialog::otevri(Dataset* p, Dataset* p1)
{
    Q_UNUSED(p); // the page applies the filter it is handed
    DataError chyba;
    const std::optional<Penezenka::Seznamy> s = Penezenka::seznamyVyberu(*p1, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    nabidni(m_castka, s->castky);
    nabidni(m_text, s->popisy);
    nabidni(m_osoba, s->osoby);
    m_volbaRok->setChecked(true);
    m_rovno->setChecked(true);
    m_rok->setCurrentIndex(-1);
    m_rok->setEditText(QString());
    for (DatumEdit* d : {m_den, m_od, m_do})
        d->clear();
    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu, m_podleOsoby})
        c->setChecked(false);
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Penezenka::Kriteria TPenezenkaKDialog::kriteria() const
{
    Penezenka::Kriteria k;
    k.podleData = m_podleData->isChecked();
    if (m_volbaDen->isChecked())
        k.volba = Penezenka::Kriteria::Datum::Den;
    else if (m_volbaRozmezi->isChecked())
        k.volba = Penezenka::Kriteria::Datum::Rozmezi;
    k.rok = m_rok->currentText();
    k.den = m_den->text();
    k.od = m_od->text();
    k.do_ = m_do->text();
    k.podleCastky = m_podleCastky->isChecked();
    if (m_vetsi->isChecked())
        k.op = Penezenka::Kriteria::Operator::Vetsi;
    else if (m_mensi->isChecked())
        k.op = Penezenka::Kriteria::Operator::Mensi;
    k.castka = m_castka->currentText();
    k.podleTextu = m_podleTextu->isChecked();
    k.text = m_text->currentText();
    k.podleOsoby = m_podleOsoby->isChecked();
    k.osoba = m_osoba->currentText();
    return k;
}

void TPenezenkaKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaCastky->setEnabled(m_podleCastky->isChecked());
    m_skupinaTextu->setEnabled(m_podleTextu->isChecked());
    m_skupinaOsoby->setEnabled(m_podleOsoby->isChecked());
    m_vybrat->setEnabled(Penezenka::lzeVybrat(kriteria()));
}

void TPenezenkaKDialog::vyber()
{
    const Penezenka::Kriteria k = kriteria();
    if (!Penezenka::lzeVybrat(k))
        return;
    QString chyba;
    const auto v = Penezenka::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(::Vyber{v->filtr, v->popis});
    accept();
}
