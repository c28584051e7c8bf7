#include "TankovaniDialog.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "AutaLogika.h"
#include "KlavesovyFiltr.h"
#include "Kniha.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TankovaniDialog::TankovaniDialog(const QString& jmeno, QWidget* parent) : KvDialog(parent)
{
    setObjectName(jmeno);
    setWindowTitle(QStringLiteral("Statistika"));
    m_rok = new QComboBox(this);
    m_rok->setEditable(true);
    m_rok->setInsertPolicy(QComboBox::NoInsert);
    m_rok->setCompleter(nullptr);
    for (int r = Kriterium::kPrvniRok; r <= Kriterium::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    // The list takes the keys first and hands them to its line; both filter.
    const QString znaky = QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-");
    KlavesovyFiltr::povol(m_rok, znaky);
    KlavesovyFiltr::povol(m_rok->lineEdit(), znaky);
    m_soucet = new QLabel(this);
    m_soucet->setObjectName(QStringLiteral("soucet"));
    m_cena = new QLabel(this);
    m_cena->setObjectName(QStringLiteral("cena"));
    m_vstupy = new QFormLayout;
    auto* telo = new QFormLayout;
    telo->addRow(m_vstupy);
    telo->addRow(QStringLiteral("Měsíční tankování"), m_soucet);
    telo->addRow(QStringLiteral("Průměrná cena za 1 litr :"), m_cena);
    m_zobrazit = rozvrhni(QStringLiteral("Automobil"), telo, QStringLiteral("Zobrazit"));
    connect(m_zobrazit, &QPushButton::clicked, this, &TankovaniDialog::spocitej);
}

void TankovaniDialog::pridejVstup(const QString& popisek, QComboBox* vstup)
{
    m_vstupy->addRow(popisek, vstup);
    propojVstup(vstup);
}

void TankovaniDialog::propojVstup(QComboBox* vstup)
{
    connect(vstup, &QComboBox::currentTextChanged, this, &TankovaniDialog::aktualizuj);
}

QString TankovaniDialog::soucet() const
{
    return m_soucet->text();
}

QString TankovaniDialog::cena() const
{
    return m_cena->text();
}

bool TankovaniDialog::vyplneno() const
{
    return !m_rok->currentText().isEmpty();
}

std::optional<int> TankovaniDialog::zadanyRok() const
{
    const std::optional<int> r = Kniha::rokZTextu(m_rok->currentText());
    if (!r)
        Zpravy::vystraha(Kniha::kNeniRok.arg(m_rok->currentText()));
    return r;
}

void TankovaniDialog::aktualizuj()
{
    m_soucet->clear();
    m_cena->clear();
    m_zobrazit->setEnabled(vyplneno());
}

void TankovaniDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // After the base has shown the window, so the focus stays where nastavDnes() put it.
    if (!event->spontaneous()) {
        nastavDnes();
        aktualizuj();
    }
}

void TankovaniDialog::spocitej()
{
    TDataModule1* data = Okna::data();
    if (!data || !vyplneno())
        return;
    const std::optional<QPair<QDate, QDate>> o = obdobi();
    if (!o)
        return;
    DataError chyba;
    const std::optional<Auta::Tankovani> t = Auta::tankovani(*data, o->first, o->second, &chyba);
    if (!t) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_soucet->setText(t->soucet);
    m_cena->setText(t->cena);
}
