/*
 * Puts a tick box in front of an ObdobiSkupina and lets it decide whether the period counts.
 * Ticking enables the group, and obdobi joins the group's choice with the state of the box.
 * Changes from the box and from the group leave through the same zmeneno.
 */
#include "ObdobiVolba.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ObdobiSkupina.h"

ObdobiVolba::ObdobiVolba(QWidget* parent) : QWidget(parent)
{
    m_vybrat = new QCheckBox(QStringLiteral("Vybrat specifické datum"), this);
    auto* napoveda = new QLabel(QStringLiteral("Zde si můžete vybrat jen určité časové rozmezí"), this);
    m_skupina = new ObdobiSkupina(this);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(m_vybrat);
    svisle->addWidget(napoveda);
    svisle->addWidget(m_skupina);
    // The box starts unticked without emitting toggled, so the group is disabled here by hand.
    m_skupina->setEnabled(false);

    connect(m_vybrat, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        m_skupina->setEnabled(zaskrtnuto);
        Q_EMIT zmeneno();
    });
    connect(m_skupina, &ObdobiSkupina::zmeneno, this, &ObdobiVolba::zmeneno);
}

Kriterium::Obdobi ObdobiVolba::obdobi() const
{
    // The group's values come along even while the box is unticked; vybrano tells whether they
    // apply.
    Kriterium::Obdobi o = m_skupina->obdobi();
    o.vybrano = m_vybrat->isChecked();
    return o;
}

void ObdobiVolba::vynuluj()
{
    // Unticking a ticked box emits zmeneno at once, while the dates still hold their old text.
    m_vybrat->setChecked(false);
    m_skupina->vymazDatumy();
}

QRadioButton* ObdobiVolba::volbaRok() const
{
    return m_skupina->volbaRok();
}

QRadioButton* ObdobiVolba::volbaDatum() const
{
    return m_skupina->volbaDatum();
}

QRadioButton* ObdobiVolba::volbaRozmezi() const
{
    return m_skupina->volbaRozmezi();
}

QComboBox* ObdobiVolba::rok() const
{
    return m_skupina->rok();
}

DatumEdit* ObdobiVolba::datum() const
{
    return m_skupina->datum();
}

DatumEdit* ObdobiVolba::od() const
{
    return m_skupina->od();
}

DatumEdit* ObdobiVolba::do_() const
{
    return m_skupina->do_();
}
