/*
 * Lets the user build a filter for the readings from three groups, each switched on by its check
 * box. otevri fills the value lists and resets the form; changes go to aktualizuj, which enables
 * the groups from their boxes and the button from kriteria(). vyber turns the same criteria into a
 * filter with its description and emits them, leaving the applying to the page.
 */
#include "TEnergieKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "DatumEdit.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TEnergieKDialog::TEnergieKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TEnergieKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data odečtu"), this);
    m_skupinaData = new ObdobiSkupina(this);
    m_podleSpotreby = new QCheckBox(QStringLiteral("Výběr spotřeby"), this);
    m_skupinaSpotreby = new PorovnaniSkupina(QStringLiteral("Spotřeba"), this);

    m_podleEnergie = new QCheckBox(QStringLiteral("Výběr energie"), this);
    m_skupinaEnergie = new TextSkupina(this);
    m_druh = m_skupinaEnergie->seznam();

    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleSpotreby, m_skupinaSpotreby,
                                                      m_podleEnergie, m_skupinaEnergie})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Energie"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleSpotreby, m_podleEnergie})
        connect(c, &QCheckBox::toggled, this, &TEnergieKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TEnergieKDialog::aktualizuj);
    connect(m_skupinaSpotreby, &PorovnaniSkupina::zmeneno, this, &TEnergieKDialog::aktualizuj);
    connect(m_skupinaEnergie, &TextSkupina::zmeneno, this, &TEnergieKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TEnergieKDialog::vyber);
    // The boxes start unticked, so this first call disables the three groups; it needs m_vybrat,
    // which rozvrhni has created above.
    aktualizuj();
}

void TEnergieKDialog::otevri(Dataset* e, Dataset* e1)
{
    Q_UNUSED(e); // the page applies the filter it is handed
    DataError chyba;
    QStringList stavy;
    if (e1->open(&chyba))
        stavy = e1->ruzneHodnoty("SPOTREBA", &chyba);
    // Closed even when opening or reading failed. The kinds are then read only if there was no
    // error, so the first message is the one shown.
    e1->close();
    QStringList druhy = chyba.isError() ? QStringList() : Energie::seznamDruhu(*e1, false, &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    stavy.sort();
    druhy.sort();
    VyberovySeznam::nabidni(spotreba(), stavy);
    VyberovySeznam::nabidni(m_druh, druhy);
    m_skupinaData->vynuluj();
    for (QCheckBox* c : {m_podleData, m_podleSpotreby, m_podleEnergie})
        c->setChecked(false);
    // toggled fires only on a real change, so boxes that were already unticked would not refresh
    // the button.
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Energie::Kriteria TEnergieKDialog::kriteria() const
{
    Energie::Kriteria k;
    // Values of unticked groups are copied too; the podle flags record which groups are switched
    // on.
    k.podleData = m_podleData->isChecked();
    m_skupinaData->zapis(k);
    k.podleSpotreby = m_podleSpotreby->isChecked();
    k.op = m_skupinaSpotreby->op();
    k.spotreba = spotreba()->currentText();
    k.podleEnergie = m_podleEnergie->isChecked();
    k.druh = m_druh->currentText();
    return k;
}

void TEnergieKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaSpotreby->setEnabled(m_podleSpotreby->isChecked());
    m_skupinaEnergie->setEnabled(m_podleEnergie->isChecked());
    m_vybrat->setEnabled(Energie::lzeVybrat(kriteria()));
}

void TEnergieKDialog::vyber()
{
    const Energie::Kriteria k = kriteria();
    if (!Energie::lzeVybrat(k))
        return;
    QString chyba;
    const auto v = Energie::sestavVyber(k, &chyba);
    // A value that cannot be turned into a filter brings a warning and leaves the dialog open for
    // correction; vybrano goes out only with a finished filter.
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(::Vyber{v->filtr, v->popis});
    accept();
}
