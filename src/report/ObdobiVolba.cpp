/*
 * Builds the controls for picking a period and reads them into a Sestava::Obdobi on request. No
 * choice is stored beside the controls: a change sends zmeneno() without details, and the listener
 * calls obdobi() for the current state. Whether that state is complete is left to
 * Sestava::jeUplne().
 */
#include "ObdobiVolba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DatumEdit.h"
#include "KlavesovyFiltr.h"

ObdobiVolba::ObdobiVolba(QWidget* parent) : QWidget(parent)
{
    m_vybrat = new QCheckBox(QStringLiteral("Vybrat specifické datum"), this);
    auto* napoveda = new QLabel(QStringLiteral("Zde si můžete vybrat jen určité časové rozmezí"), this);
    m_skupina = new QGroupBox(this);
    m_volbaRok = new QRadioButton(QStringLiteral("Vybrat rok"), m_skupina);
    m_volbaDatum = new QRadioButton(QStringLiteral("Vybrat datum"), m_skupina);
    m_volbaRozmezi = new QRadioButton(QStringLiteral("Vybrat rozmezí"), m_skupina);
    m_volbaRok->setChecked(true);
    m_rok = new QComboBox(m_skupina);
    m_rok->setEditable(true);
    // A typed year outside the list, such as 1998, stays as text and is not added to the list.
    m_rok->setInsertPolicy(QComboBox::NoInsert);
    for (int r = Sestava::kPrvniRok; r <= Sestava::kPosledniRok; ++r)
        m_rok->addItem(QString::number(r));
    m_rok->setCompleter(nullptr); // a year is typed digit by digit, never completed
    m_rok->lineEdit()->setMaxLength(4);
    // Filling the list selected its first year; the field has to start empty, which counts as no
    // year.
    m_rok->setCurrentIndex(-1);
    m_rok->setEditText(QString());
    // Keys reach the combo box first, which hands them to its line edit past any filter there.
    KlavesovyFiltr::povol(m_rok, QString::fromLatin1(KlavesovyFiltr::kCislice));
    KlavesovyFiltr::povol(m_rok->lineEdit(), QString::fromLatin1(KlavesovyFiltr::kCislice));
    m_datum = new DatumEdit(m_skupina);
    m_od = new DatumEdit(m_skupina);
    m_do = new DatumEdit(m_skupina);
    auto* mrizka = new QGridLayout(m_skupina);
    mrizka->addWidget(m_volbaRok, 0, 0);
    mrizka->addWidget(m_rok, 0, 1, 1, 2);
    mrizka->addWidget(m_volbaDatum, 1, 0);
    mrizka->addWidget(m_datum, 1, 1, 1, 2);
    mrizka->addWidget(m_volbaRozmezi, 2, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("od"), m_skupina), 2, 1);
    mrizka->addWidget(m_od, 2, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), m_skupina), 3, 1);
    mrizka->addWidget(m_do, 3, 2);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(m_vybrat);
    svisle->addWidget(napoveda);
    svisle->addWidget(m_skupina);
    // Matches the unticked box; set here because toggled comes only with a change.
    m_skupina->setEnabled(false);

    connect(m_vybrat, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        m_skupina->setEnabled(zaskrtnuto);
        Q_EMIT zmeneno();
    });
    // Changing the option sends zmeneno() twice, once for the button going off and once for the
    // one going on.
    for (QRadioButton* r : {m_volbaRok, m_volbaDatum, m_volbaRozmezi})
        connect(r, &QRadioButton::toggled, this, &ObdobiVolba::zmeneno);
    connect(m_rok, &QComboBox::editTextChanged, this, &ObdobiVolba::zmeneno);
    for (DatumEdit* d : {m_datum, m_od, m_do})
        connect(d, &QLineEdit::textChanged, this, &ObdobiVolba::zmeneno);
}

Sestava::Obdobi ObdobiVolba::obdobi() const
{
    Sestava::Obdobi o;
    o.vybrano = m_vybrat->isChecked();
    // The year needs no branch, being the value a new Obdobi starts with.
    if (m_volbaDatum->isChecked())
        o.volba = Sestava::Obdobi::Volba::Datum;
    else if (m_volbaRozmezi->isChecked())
        o.volba = Sestava::Obdobi::Volba::Rozmezi;
    // The fields are filled whatever the option; volba tells which of them count.
    o.rok = m_rok->currentText();
    o.datum = m_datum->datum();
    o.od = m_od->datum();
    o.do_ = m_do->datum();
    return o;
}

void ObdobiVolba::vynuluj()
{
    // Unticking also disables the group through toggled. Each control that really changes sends
    // its own zmeneno(), so a listener may see the box unticked with dates still filled.
    m_vybrat->setChecked(false);
    for (DatumEdit* d : {m_datum, m_od, m_do})
        d->clear();
}
