/*
 * Reads a comparison from three radio buttons and an editable amount list and returns it as an
 * operator and a text. The amount stays as the field shows it: porovnani neither checks nor
 * converts it, so whoever uses the result has to expect an empty or malformed number. A change of
 * the operator or of the text comes out as zmeneno.
 */
#include "PorovnaniSkupina.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "KlavesovyFiltr.h"
#include "VyberovySeznam.h"

PorovnaniSkupina::PorovnaniSkupina(const QString& popisek, QWidget* parent) : QGroupBox(parent)
{
    m_vetsi = new QRadioButton(QStringLiteral(">"), this);
    m_rovno = new QRadioButton(QStringLiteral("="), this);
    m_mensi = new QRadioButton(QStringLiteral("<"), this);
    // Checked before the connections are made, so the default emits no zmeneno.
    m_rovno->setChecked(true);
    m_castka = VyberovySeznam::novy(this);
    const QString znaky = QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-");
    // Keys reach the combo box first, which hands them to its line edit past any filter there.
    KlavesovyFiltr::povol(m_castka, znaky);
    KlavesovyFiltr::povol(m_castka->lineEdit(), znaky);
    auto* radek = new QHBoxLayout(this);
    radek->addWidget(new QLabel(popisek, this));
    for (QRadioButton* r : {m_vetsi, m_rovno, m_mensi})
        radek->addWidget(r);
    // The stretch of 1 gives the amount the width the other controls leave over.
    radek->addWidget(m_castka, 1);
    radek->addWidget(new QLabel(QStringLiteral("Kč"), this));

    for (QRadioButton* r : {m_vetsi, m_rovno, m_mensi})
        connect(r, &QRadioButton::toggled, this, &PorovnaniSkupina::zmeneno);
    // A text set by the owner's code arrives here too, not only typing.
    connect(m_castka, &QComboBox::editTextChanged, this, &PorovnaniSkupina::zmeneno);
}

Kriterium::Porovnani PorovnaniSkupina::porovnani() const
{
    Kriterium::Porovnani p;
    p.op = op();
    p.castka = m_castka->currentText();
    return p;
}

Kriterium::Porovnani::Operator PorovnaniSkupina::op() const
{
    if (m_vetsi->isChecked())
        return Kriterium::Porovnani::Operator::Vetsi;
    if (m_mensi->isChecked())
        return Kriterium::Porovnani::Operator::Mensi;
    // Rovno also covers the case of no button being checked.
    return Kriterium::Porovnani::Operator::Rovno;
}
