/*
 * Collects the filter criteria for the wallet page and hands over a finished filter. The
 * constructor pairs each tick box with the group it governs and routes their change signals to
 * aktualizuj(), which disables unticked groups and decides whether the main button works. otevri()
 * refills the lists, unticks the boxes and shows the dialog; a click on the button runs vyber(),
 * which turns kriteria() into a filter, emits it and closes. The widgets hold the choices, so
 * kriteria() reads them afresh on each call.
 */
#include "TPenezenkaKDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "DatumEdit.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TPenezenkaKDialog::TPenezenkaKDialog(QWidget* parent) : VyberDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaKDialog"));
    setWindowTitle(QStringLiteral("Výběr záznamu"));

    m_podleData = new QCheckBox(QStringLiteral("Výběr data"), this);
    m_skupinaData = new ObdobiSkupina(this);
    m_podleCastky = new QCheckBox(QStringLiteral("Výběr částky"), this);
    m_skupinaCastky = new PorovnaniSkupina(QStringLiteral("Částka"), this);

    m_podleTextu = new QCheckBox(QStringLiteral("Výběr textu"), this);
    m_skupinaTextu = new TextSkupina(this);
    m_text = m_skupinaTextu->seznam();
    m_podleOsoby = new QCheckBox(QStringLiteral("Výběr osoby"), this);
    m_skupinaOsoby = new TextSkupina(this);
    m_osoba = m_skupinaOsoby->seznam();

    auto* telo = new QVBoxLayout;
    // The list type is spelled out because the pointers have different types, from which none
    // could be deduced. The order is that of the screen, each tick box above its group.
    for (QWidget* w : std::initializer_list<QWidget*>{m_podleData, m_skupinaData, m_podleCastky, m_skupinaCastky,
                                                      m_podleTextu, m_skupinaTextu, m_podleOsoby, m_skupinaOsoby})
        telo->addWidget(w);
    m_vybrat = rozvrhni(QStringLiteral("Peněženka"), telo, QStringLiteral("Vybrat"));

    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu, m_podleOsoby})
        connect(c, &QCheckBox::toggled, this, &TPenezenkaKDialog::aktualizuj);
    connect(m_skupinaData, &ObdobiSkupina::zmeneno, this, &TPenezenkaKDialog::aktualizuj);
    connect(m_skupinaCastky, &PorovnaniSkupina::zmeneno, this, &TPenezenkaKDialog::aktualizuj);
    for (TextSkupina* t : {m_skupinaTextu, m_skupinaOsoby})
        connect(t, &TextSkupina::zmeneno, this, &TPenezenkaKDialog::aktualizuj);
    connect(m_vybrat, &QPushButton::clicked, this, &TPenezenkaKDialog::vyber);
    // Nothing has been toggled yet, so the first enabled states are set by hand. This needs
    // m_vybrat, which exists only after rozvrhni().
    aktualizuj();
}

void TPenezenkaKDialog::otevri(Dataset* p, Dataset* p1)
{
    Q_UNUSED(p); // the page applies the filter it is handed
    DataError chyba;
    // Read before any widget is touched: on failure the old choices stay and the dialog is not
    // shown.
    const std::optional<Penezenka::Seznamy> s = Penezenka::seznamyVyberu(*p1, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    VyberovySeznam::nabidni(castka(), s->castky);
    VyberovySeznam::nabidni(m_text, s->popisy);
    VyberovySeznam::nabidni(m_osoba, s->osoby);
    m_skupinaData->vynuluj();
    rovno()->setChecked(true);
    for (QCheckBox* c : {m_podleData, m_podleCastky, m_podleTextu, m_podleOsoby})
        c->setChecked(false);
    // A box that was already clear emits no toggled signal, so the update cannot be left to the
    // loop above.
    aktualizuj();
    ukaz();
    m_podleData->setFocus();
}

Penezenka::Kriteria TPenezenkaKDialog::kriteria() const
{
    // Values of unticked groups are copied too; the podle flags tell which of them count.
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
    // A complete choice can still be refused here; the dialog then stays open with the input
    // intact.
    const auto v = Penezenka::sestavVyber(k, &chyba);
    if (!v) {
        Zpravy::vystraha(chyba);
        return;
    }
    Q_EMIT vybrano(::Vyber{v->filtr, v->popis});
    accept();
}
