#include "TPenezenkaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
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
    m_skupinaData = new ObdobiSkupina(this);
    m_podleCastky = new QCheckBox(QStringLiteral("Výběr částky"), this);
    m_skupinaCastky = new PorovnaniSkupina(QStringLiteral("Částka"), this);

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
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TPenezenkaKDialog::aktualizuj);
    connect(m_skupinaCastky, &PorovnaniSkupina::zmeneno, this, &TPenezenkaKDialog::aktualizuj);
    for (QComboBox* c : {m_text, m_osoba})
        connect(c, &QComboBox::editTextChanged, this, &TPenezenkaKDialog::aktualizuj);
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
    nabidni(castka(), s->castky);
    nabidni(m_text, s->popisy);
    nabidni(m_osoba, s->osoby);
    m_skupinaData->vynuluj();
    rovno()->setChecked(true);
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
    m_skupinaData->zapis(k);
    k.podleCastky = m_podleCastky->isChecked();
    k.op = m_skupinaCastky->op();
    k.castka = castka()->currentText();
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
