/*
 * Builds the filter form of the warranties and turns its state into a filter for the page. Each of
 * the three check boxes switches its own group on, and changes in the form run aktualizuj, which
 * also decides whether the main button can be pressed. otevri refills the lists and clears the
 * choices; vyber reads the form through kriteria, builds the filter and emits it.
 */
#include "TZarukyKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "DatumEdit.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TZarukyKDialog::TZarukyKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data pořízení"), this);
    m_skupinaData = new ObdobiSkupina(this);
    m_podleCeny = new QCheckBox(QStringLiteral("Výběr pořizovací ceny"), this);
    m_skupinaCeny = new PorovnaniSkupina(QStringLiteral("Částka"), this);

    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = new TextSkupina(this);
    m_text = m_skupinaTextu->seznam();

    auto* telo = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleCeny, m_skupinaCeny,
                                                      m_podleTextu, m_skupinaTextu})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Záruky"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleCeny, m_podleTextu})
        connect(c, &QCheckBox::toggled, this, &TZarukyKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TZarukyKDialog::aktualizuj);
    connect(m_skupinaCeny, &PorovnaniSkupina::zmeneno, this, &TZarukyKDialog::aktualizuj);
    connect(m_skupinaTextu, &TextSkupina::zmeneno, this, &TZarukyKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TZarukyKDialog::vyber);
    // No signal has fired since the connections were made, so the groups and the button get their
    // first state here.
    aktualizuj();
}

void TZarukyKDialog::otevri(Dataset* z, Dataset* z1)
{
    Q_UNUSED(z); // the page applies the filter it is handed
    DataError chyba;
    // The amounts are text and are sorted as text below, so "1000" stands before "200".
    QStringList ceny = Zaruky::ruzneHodnoty(*z1, "CENA", &chyba);
    // Skipped after a failed first read, so chyba keeps that error and one check covers both
    // reads.
    const QStringList nazvy = chyba.isError() ? QStringList() : Zaruky::ruzneHodnoty(*z1, "NAZEV", &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // Both lists keep alphabetical text order; the descriptions come in it already.
    ceny.sort();
    VyberovySeznam::nabidni(cena(), ceny);
    VyberovySeznam::nabidni(m_text, nazvy);
    m_skupinaData->vynuluj();
    for (QCheckBox* c : {m_podleData, m_podleCeny, m_podleTextu})
        c->setChecked(false);
    // Unticking a box that was already off sends no signal, so the state is refreshed explicitly.
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Zaruky::Kriteria TZarukyKDialog::kriteria() const
{
    // Values of switched-off groups are copied too; the three flags tell which ones count.
    Zaruky::Kriteria k;
    k.podleData = m_podleData->isChecked();
    m_skupinaData->zapis(k);
    k.podleCeny = m_podleCeny->isChecked();
    k.op = m_skupinaCeny->op();
    k.cena = cena()->currentText();
    k.podleTextu = m_podleTextu->isChecked();
    k.text = m_text->currentText();
    return k;
}

void TZarukyKDialog::aktualizuj()
{
    m_skupinaData->setEnabled(m_podleData->isChecked());
    m_skupinaCeny->setEnabled(m_podleCeny->isChecked());
    m_skupinaTextu->setEnabled(m_podleTextu->isChecked());
    m_vybrat->setEnabled(Zaruky::lzeVybrat(kriteria()));
}

void TZarukyKDialog::vyber()
{
    const Zaruky::Kriteria k = kriteria();
    if (!Zaruky::lzeVybrat(k))
        return;
    QString chyba;
    // A form complete enough for the button can still be refused here; the dialog then stays open
    // with the input kept.
    const std::optional<Vyber> v = Zaruky::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(*v);
    accept();
}
