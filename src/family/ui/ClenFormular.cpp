/*
 * Builds the member form and moves a Rodina::Clen in and out of it. The constructor creates the
 * fields, mostly through radek(), which registers each editor in m_pole under its table field
 * name; setClen() and clen() then look editors up by those same names. Changes to a text field or
 * the combo box are relayed as zmeneno, so an owner can ask vyplneno() again. The mode given at
 * construction decides whether the fields can be edited and how the rows are arranged.
 */
#include "ClenFormular.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "DatumEdit.h"
#include "Katalog.h"
#include "KlavesovyFiltr.h"
#include "RodinaData.h"

namespace {

// Finds the width by a linear search of the table definition, so the form follows a changed field
// length by itself. An unknown name asserts in debug builds; otherwise it yields 0, and an editor
// with that limit takes no text.
int sirkaPole(const QByteArray& nazev)
{
    for (const DbfFieldDef& p : Rodina::pole()) {
        if (nazev == p.name)
            return p.length;
    }
    Q_ASSERT_X(false, "sirkaPole", "every field of the form is a field of rodina.dbf");
    return 0;
}

} // namespace

ClenFormular::ClenFormular(Rezim rezim, QWidget* parent) : QWidget(parent), m_rezim(rezim)
{
    const bool upravy = rezim == Rezim::Upravy;
    m_jmeno = radek("OSOBA");
    m_jmeno->setObjectName(QStringLiteral("jmeno"));

    m_pohlavi = new QComboBox(this);
    m_pohlavi->setObjectName(QStringLiteral("pohlavi"));
    m_pohlavi->addItems({Rodina::kMuz, Rodina::kZena});
    // Filling an empty combo box selects its first entry; -1 undoes that, so no sex is preset for
    // a new member.
    m_pohlavi->setCurrentIndex(-1);
    // Chosen from the list only: typed letters would otherwise pick an entry.
    KlavesovyFiltr::zakazPsani(m_pohlavi);
    m_pohlavi->setEnabled(upravy);

    m_narozeniny = new DatumEdit(this);
    m_narozeniny->setObjectName(QStringLiteral("narozeniny"));
    m_narozeniny->setReadOnly(!upravy);
    if (!upravy) {
        // A shown date is not picked from the calendar.
        for (QAction* a : m_narozeniny->actions())
            a->setVisible(false);
    }
    // This editor is not made by radek(), so its registration and change signal are added by hand.
    m_pole.insert("NAROZENINY", m_narozeniny);
    connect(m_narozeniny, &QLineEdit::textChanged, this, &ClenFormular::zmeneno);

    m_svatek = radek("SVATEK");
    m_svatek->setObjectName(QStringLiteral("svatek"));
    KlavesovyFiltr::povol(m_svatek, QStringLiteral("0123456789."));

    QLineEdit* poznamka = radek("POZNAMKY");
    poznamka->setObjectName(QStringLiteral("poznamka"));

    auto* osobni = new QFormLayout;
    osobni->setVerticalSpacing(4);
    osobni->addRow(QStringLiteral("Jméno"), m_jmeno);
    // This condition and its opposite below put the combo box into the layout exactly once: second
    // row when editing, last when reading.
    if (upravy)
        osobni->addRow(QStringLiteral("Pohlaví"), m_pohlavi);
    osobni->addRow(QStringLiteral("Datum narození"), m_narozeniny);
    osobni->addRow(QStringLiteral("Datum svátku"), m_svatek);
    if (!upravy)
        osobni->addRow(QStringLiteral("Pohlaví"), m_pohlavi);

    auto* doklady = new QFormLayout;
    doklady->setVerticalSpacing(4);
    doklady->addRow(QStringLiteral("Rodné číslo"), radek("RODNE"));
    doklady->addRow(QStringLiteral("Číslo OP"), radek("OP"));
    doklady->addRow(QStringLiteral("Číslo pasu"), radek("PAS"));
    doklady->addRow(QStringLiteral("Číslo ŘP"), radek("RIDICAK"));

    auto* karty = new QGridLayout;
    karty->setVerticalSpacing(4);
    for (int i = 0; i < 4; ++i) {
        // Rows count from 0 but field names from 1: i = 2 fills grid row 2 with KARTA3 and PIN3.
        const QByteArray n = QByteArray::number(i + 1);
        karty->addWidget(new QLabel(QStringLiteral("Číslo plat. karty %1").arg(i + 1), this), i, 0);
        karty->addWidget(radek("KARTA" + n), i, 1);
        karty->addWidget(new QLabel(upravy ? QStringLiteral("Pin karta %1").arg(i + 1) : QStringLiteral("PIN"), this),
                         i, 2);
        QLineEdit* pin = radek("PIN" + n);
        pin->setMaximumWidth(90);
        karty->addWidget(pin, i, 3);
    }
    karty->setColumnStretch(1, 1);

    auto* horni = new QHBoxLayout;
    horni->setSpacing(16);
    horni->addLayout(osobni, 1);
    horni->addLayout(doklady, 1);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addLayout(horni);
    svisle->addLayout(karty);
    auto* poznamky = new QFormLayout;
    poznamky->addRow(QStringLiteral("Poznámka"), poznamka);
    svisle->addLayout(poznamky);

    connect(m_pohlavi, &QComboBox::currentIndexChanged, this, &ClenFormular::zmeneno);
}

QLineEdit* ClenFormular::radek(const QByteArray& nazev)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMaxLength(sirkaPole(nazev));
    e->setReadOnly(m_rezim == Rezim::Cteni);
    connect(e, &QLineEdit::textChanged, this, &ClenFormular::zmeneno);
    m_pole.insert(nazev, e);
    return e;
}

// The names looked up here must have been registered by the constructor, because m_pole[...] gives
// a null pointer for an unknown one.
void ClenFormular::setClen(const Rodina::Clen& c)
{
    m_jmeno->setText(c.osoba);
    // A value from an older table stays what it was unless the user picks another.
    if (!c.pohlavi.isEmpty() && m_pohlavi->findText(c.pohlavi) < 0)
        m_pohlavi->addItem(c.pohlavi);
    // Looked up after the possible addItem(), so an unlisted value is found too; an empty one
    // gives -1 and clears the selection.
    m_pohlavi->setCurrentIndex(m_pohlavi->findText(c.pohlavi));
    m_narozeniny->setText(c.narozeniny);
    m_svatek->setText(c.svatek);
    m_pole["POZNAMKY"]->setText(c.poznamky);
    m_pole["RODNE"]->setText(c.rodne);
    m_pole["OP"]->setText(c.op);
    m_pole["PAS"]->setText(c.pas);
    m_pole["RIDICAK"]->setText(c.ridicak);
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        m_pole["KARTA" + n]->setText(c.karta[i]);
        m_pole["PIN" + n]->setText(c.pin[i]);
    }
}

Rodina::Clen ClenFormular::clen() const
{
    Rodina::Clen c;
    c.osoba = m_jmeno->text();
    c.pohlavi = m_pohlavi->currentText();
    c.narozeniny = m_narozeniny->text();
    c.svatek = m_svatek->text();
    c.poznamky = m_pole["POZNAMKY"]->text();
    c.rodne = m_pole["RODNE"]->text();
    c.op = m_pole["OP"]->text();
    c.pas = m_pole["PAS"]->text();
    c.ridicak = m_pole["RIDICAK"]->text();
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        c.karta[i] = m_pole["KARTA" + n]->text();
        c.pin[i] = m_pole["PIN" + n]->text();
    }
    return c;
}

void ClenFormular::vymaz()
{
    setClen(Rodina::Clen());
    // Entries added by setClen() sit from index 2 on, behind the two fixed ones. With 3 entries
    // the loop runs once, and the next record is not offered a value that belonged to the previous
    // one.
    while (m_pohlavi->count() > 2)
        m_pohlavi->removeItem(2);
}

bool ClenFormular::vyplneno() const
{
    return Rodina::jeVyplnen(clen());
}
