/*
 * Lets the user choose movements by date, amount and text, each part switched on by its own box. A
 * change of a box or a group runs aktualizuj, which collects the criteria with kriteria() and
 * enables the button only when lzeVybrat accepts them. vyber turns the same criteria into a Vyber
 * and passes it on by the vybrano signal; the dialog applies no filter itself.
 */
#include "TUctyKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "ObdobiSkupina.h"
#include "PorovnaniSkupina.h"
#include "TextSkupina.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TUctyKDialog::TUctyKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TUctyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));
    m_podleData = new QCheckBox(QStringLiteral("Výběr data"), this);
    m_skupinaData = new ObdobiSkupina(this);
    m_podleCastky = new QCheckBox(QStringLiteral("Výběr částky"), this);
    m_skupinaCastky = new PorovnaniSkupina(QStringLiteral("Částka"), this);
    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = new TextSkupina(this);
    auto* telo = new QVBoxLayout;
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleCastky, m_skupinaCastky,
                                                      m_podleTextu, m_skupinaTextu})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Vybrat"));
    // The comparison keeps its choice between showings; "=" the first time.
    m_skupinaCastky->rovno()->setChecked(true);

    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu})
        connect(c, &QCheckBox::toggled, this, &TUctyKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TUctyKDialog::aktualizuj);
    connect(m_skupinaCastky, &PorovnaniSkupina::zmeneno, this, &TUctyKDialog::aktualizuj);
    connect(m_skupinaTextu, &TextSkupina::zmeneno, this, &TUctyKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TUctyKDialog::vyber);
    // No signal has come yet, so the initial enabled state is set by hand.
    aktualizuj();
}

QComboBox* TUctyKDialog::text() const
{
    return m_skupinaTextu->seznam();
}

void TUctyKDialog::otevri(Dataset* u, Dataset* u1)
{
    Q_UNUSED(u); // the page applies the filter it is handed
    if (!u1->isOpen())
        return;
    DataError chyba;
    // The lists are read anew at each opening, so they follow the movements in U1; if that fails
    // the dialog does not open.
    const std::optional<Ucty::Seznamy> s = Ucty::seznamy(*u1, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    VyberovySeznam::nabidni(m_skupinaCastky->castka(), s->castky);
    VyberovySeznam::nabidni(text(), s->popisy);
    m_skupinaData->vynuluj();
    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu})
        c->setChecked(false);
    // setChecked(false) signals nothing for a box that was already clear, so the state is brought
    // up to date explicitly.
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

// Values are copied for unticked parts too; the three podle flags say which of them count.
Ucty::Kriteria TUctyKDialog::kriteria() const
{
    Ucty::Kriteria k;
    k.podleData = m_podleData->isChecked();
    m_skupinaData->zapis(k);
    k.podleCastky = m_podleCastky->isChecked();
    k.op = m_skupinaCastky->op();
    k.castka = m_skupinaCastky->castka()->currentText();
    k.podleTextu = m_podleTextu->isChecked();
    k.text = m_skupinaTextu->text();
    return k;
}

void TUctyKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaCastky->setEnabled(m_podleCastky->isChecked());
    m_skupinaTextu->setEnabled(m_podleTextu->isChecked());
    m_vybrat->setEnabled(Ucty::lzeVybrat(kriteria()));
}

void TUctyKDialog::vyber()
{
    const Ucty::Kriteria k = kriteria();
    if (!Ucty::lzeVybrat(k))
        return;
    QString chyba;
    // Criteria that pass lzeVybrat can still be refused here; the reason is shown and the dialog
    // stays open for correction.
    const std::optional<Vyber> v = Ucty::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(*v);
    accept();
}
