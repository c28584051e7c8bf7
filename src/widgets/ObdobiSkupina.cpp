/*
 * Lets the user pick a period as a year, a single day or a range, and hands the choice over in two
 * forms: obdobi takes the dates from DatumEdit::datum, while zapis passes on the texts as typed.
 * Both read the controls at the moment of the call; no copy of the choice is kept. Changes to the
 * controls come out as one signal, zmeneno, after which an owner can ask for the choice again.
 */
#include "ObdobiSkupina.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "VyberovySeznam.h"

ObdobiSkupina::ObdobiSkupina(QWidget* parent, int prvniRok, int posledniRok) : QGroupBox(parent)
{
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), this);
    m_volbaDatum = new QRadioButton(QStringLiteral("Vybrat datum"), this);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), this);
    m_rok = VyberovySeznam::novy(this);
    // Both ends are included: 2000 and 2002 give three entries.
    for (int r = prvniRok; r <= posledniRok; ++r)
        m_rok->addItem(QString::number(r));
    m_rok->lineEdit()->setMaxLength(4);
    // Keys reach the combo box first, which hands them to its line edit past any filter there.
    KlavesovyFiltr::povol(m_rok, QString::fromLatin1(KlavesovyFiltr::kCislice));
    KlavesovyFiltr::povol(m_rok->lineEdit(), QString::fromLatin1(KlavesovyFiltr::kCislice));
    m_datum = new DatumEdit(this);
    m_od = new DatumEdit(this);
    m_do = new DatumEdit(this);
    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(m_volbaRok, 0, 0);
    mrizka->addWidget(m_rok, 0, 1, 1, 2);
    mrizka->addWidget(m_volbaDatum, 1, 0);
    mrizka->addWidget(m_datum, 1, 1, 1, 2);
    mrizka->addWidget(m_volbaRozmezi, 2, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("od"), this), 2, 1);
    mrizka->addWidget(m_od, 2, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), this), 3, 1);
    mrizka->addWidget(m_do, 3, 2);
    // The empty state is set before the signals are connected, so building the group emits no
    // zmeneno.
    vynuluj();

    // Choosing another option emits zmeneno twice, once for the button going off and once for the
    // one going on.
    for (QRadioButton* r : {m_volbaRok, m_volbaDatum, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &ObdobiSkupina::zmeneno);
    connect(m_rok, &QComboBox::editTextChanged, this, &ObdobiSkupina::zmeneno);
    for (DatumEdit* d : {m_datum, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &ObdobiSkupina::zmeneno);
}

Kriterium::Obdobi ObdobiSkupina::obdobi() const
{
    // The year and all three dates are copied whichever option is chosen; the reader has to go by
    // volba.
    Kriterium::Obdobi o;
    o.volba = volba();
    o.rok = m_rok->currentText();
    o.datum = m_datum->datum();
    o.od = m_od->datum();
    o.do_ = m_do->datum();
    return o;
}

// Rok is the answer left over when neither of the other two buttons is checked.
Kriterium::Obdobi::Volba ObdobiSkupina::volba() const
{
    if (m_volbaDatum->isChecked())
        return Kriterium::Obdobi::Volba::Datum;
    if (m_volbaRozmezi->isChecked())
        return Kriterium::Obdobi::Volba::Rozmezi;
    return Kriterium::Obdobi::Volba::Rok;
}

void ObdobiSkupina::zapis(Kriterium::ObdobiTexty& texty) const
{
    using Datum = Kriterium::ObdobiTexty::Datum;
    texty.volba = m_volbaDatum->isChecked() ? Datum::Den : m_volbaRozmezi->isChecked() ? Datum::Rozmezi : Datum::Rok;
    texty.rok = m_rok->currentText();
    texty.den = m_datum->text();
    texty.od = m_od->text();
    texty.do_ = m_do->text();
}

void ObdobiSkupina::vynuluj()
{
    m_volbaRok->setChecked(true);
    // A typed year need not be an entry of the list, so the text is reset as well as the index.
    m_rok->setCurrentIndex(-1);
    m_rok->setEditText(QString());
    vymazDatumy();
}

void ObdobiSkupina::vymazDatumy()
{
    for (DatumEdit* d : {m_datum, m_od, m_do})
        d->clear();
}
