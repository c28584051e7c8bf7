/*
 * Shows the logbook of one car and switches between cars. A choice arrives from the list through
 * vyberAuto, or from the saved default through vstupModulu, and both end in otevriAuto, which
 * redirects and opens A and A1, fills the labels and lifts the cover. The plate label doubles as
 * the state: spz() reads it back, and the total and the statistics dialogs depend on it. Record
 * dialogs announce their changes by a signal that recomputes the total over A1.
 */
#include "AutaPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "AutaLogika.h"
#include "AutaStranka.h"
#include "Dataset.h"
#include "MrizkaZaznamu.h"
#include "KlavesovyFiltr.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Soubory.h"
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaODialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"
#include "TDataModule1.h"
#include "Zrcadla.h"
#include "Zpravy.h"
#include "AutaData.h"
#include "Cile.h"

namespace {
// Set by the constructor and cleared by the destructor; it does not own the page.
AutaPanel* g_stranka = nullptr;
const QString kA = QStringLiteral("A");
const QString kA1 = QStringLiteral("A1");
} // namespace

AutaPanel::AutaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(autaStranka(), data, parent)
{
    g_stranka = this;
    setTextRazeni(QStringLiteral("řazeno dle datumu"));
    m_seznam = new QComboBox(this);
    m_seznam->setObjectName(QStringLiteral("seznamAut"));
    m_seznam->setMinimumWidth(160);
    KlavesovyFiltr::zakazPsani(m_seznam);
    m_vybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    m_vybrat->setObjectName(QStringLiteral("vybratAuto"));
    m_spz = new QLabel(this);
    m_spz->setObjectName(QStringLiteral("spz"));
    m_druh = new QLabel(this);
    m_druh->setObjectName(QStringLiteral("druh"));
    m_celkem = new QLabel(this);
    m_celkem->setObjectName(QStringLiteral("celkemKm"));
    m_celkem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* volba = new QHBoxLayout;
    volba->addWidget(new QLabel(QStringLiteral("Vybrat automobil :"), this));
    volba->addWidget(m_seznam);
    volba->addWidget(m_vybrat);
    volba->addStretch();
    auto* radky = new QGridLayout;
    radky->addWidget(new QLabel(QStringLiteral("SPZ"), this), 0, 0);
    radky->addWidget(m_spz, 0, 1);
    radky->addWidget(new QLabel(QStringLiteral("Název automobilu"), this), 1, 0);
    radky->addWidget(m_druh, 1, 1);
    radky->addWidget(new QLabel(QStringLiteral("Celkový počet ujetých km"), this), 2, 0);
    radky->addWidget(m_celkem, 2, 1);
    radky->addWidget(new QLabel(QStringLiteral("km"), this), 2, 2);
    radky->setColumnStretch(3, 1);
    horniOblast()->addLayout(volba);
    horniOblast()->addLayout(radky);

    connect(m_seznam, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_vybrat->setEnabled(!text.isEmpty()); });
    connect(m_vybrat, &QPushButton::clicked, this, &AutaPanel::vyberAuto);
    // The list is still empty and has sent no signal, so the starting state must be set by hand.
    m_vybrat->setEnabled(false);
    // Another program replaced the logbook (a restore): the total is that of the table as it is now.
    connect(mrizka(), &MrizkaZaznamu::znovuNacteno, this, [this] { obnovCelkem(); });
}

AutaPanel::~AutaPanel()
{
    // If a second page was created before this one is destroyed, the pointer already belongs to
    // the newer page and must stay.
    if (g_stranka == this)
        g_stranka = nullptr;
}

AutaPanel* AutaPanel::stranka()
{
    return g_stranka;
}

QString AutaPanel::spz() const
{
    return m_spz->text();
}

QString AutaPanel::druh() const
{
    return m_druh->text();
}

QString AutaPanel::celkem() const
{
    return m_celkem->text();
}

void AutaPanel::naplnSeznam()
{
    DataError chyba;
    const QStringList auta = Zrcadla::spzAut(data()->dataFolder(), &chyba);
    // An error is shown, yet the list is still replaced by whatever was returned, so no stale
    // plates remain.
    if (chyba.isError())
        Zpravy::obecnaChyba(chyba.message);
    m_seznam->clear();
    m_seznam->addItems(auta);
    // Adding items to an empty combo box makes the first one current. Removing the selection
    // empties the text again, which also disables "Vybrat".
    m_seznam->setCurrentIndex(-1);
}

void AutaPanel::vstupModulu()
{
    // Everything is reset before the early returns below: without a usable default the page stays
    // covered, spz() is empty and obnovCelkem does nothing.
    setKryta(true);
    m_spz->clear();
    m_druh->clear();
    m_celkem->clear();
    naplnSeznam();
    const QString vychozi = Nastaveni::text(Auta::kDefault);
    const std::optional<QString> soubor = Auta::souborKnihy(vychozi);
    // No saved car, no file name for it or no such file all end quietly with the covered page. The
    // test of soubor must precede its dereference.
    if (vychozi.isEmpty() || !soubor || !QFileInfo::exists(najdiSoubor(data()->dataFolder(), *soubor)))
        return;
    Dataset& auta = data()->sada(QStringLiteral("Auta"));
    auta.setFolder(data()->dataFolder());
    DataError chyba;
    if (!auta.open(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // A default car missing from the register is still opened, just with an empty name; vyberAuto
    // refuses such a car instead.
    const QString druh = auta.locate("SPZ", vychozi) ? auta.text("DRUH") : QString();
    if (otevriAuto(vychozi, druh))
        m_seznam->setCurrentText(vychozi);
}

void AutaPanel::vyberAuto()
{
    const QString spz = m_seznam->currentText();
    if (spz.isEmpty())
        return;
    Dataset& auta = data()->sada(QStringLiteral("Auta"));
    auta.setFolder(data()->dataFolder());
    DataError chyba;
    if (!auta.open(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // A successful locate leaves the register on this car, and DRUH is read from that record
    // below.
    if (!auta.locate("SPZ", spz)) {
        Zpravy::vystraha(Auta::kAutoChybi);
        return;
    }
    // Covered first, because otevriAuto uncovers the page only at its end; if it fails halfway,
    // the grid stays hidden.
    setKryta(true);
    if (otevriAuto(spz, auta.text("DRUH")))
        m_seznam->setCurrentIndex(-1);
}

bool AutaPanel::otevriAuto(const QString& spz, const QString& druh)
{
    DataError chyba;
    const std::optional<QString> soubor = Auta::souborKnihy(spz, &chyba);
    if (!soubor) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    Dataset* a = mrizkaDataset();
    Dataset* a1 = prohledavaciDataset();
    // Both cursors are closed before they are pointed at another file.
    a->close();
    a1->close();
    data()->nasmeruj({kA, kA1}, *soubor, Cile::poleKnihyJizd());
    // The default is stored before the logbook opens, so the choice is remembered even when the
    // opening then fails.
    if (!Nastaveni::nastav(Auta::kDefault, spz, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    // A saved value that matches no order leaves both the order and its text as they were. Just A
    // is sorted here; A1 serves for reading totals and lists.
    if (const RazeniVolba* r = Stranka::najdiRazeni(popis(), Nastaveni::text(*popis().razeniKlic))) {
        a->setOrder(r->pole);
        setTextRazeni(r->text);
    }
    for (Dataset* d : {a, a1}) {
        d->setFolder(data()->dataFolder());
        d->clearFilter();
        if (!d->open(&chyba)) {
            Zpravy::obecnaChyba(chyba.message);
            return false;
        }
    }
    a->last();
    vynulujVyber();
    // The plate must be set before obnovCelkem, which returns at once while spz() is empty;
    // otherwise the first car chosen after entry would show no total.
    m_spz->setText(spz);
    m_druh->setText(druh);
    obnovCelkem();
    setKryta(false);
    obnovMrizku();
    return true;
}

void AutaPanel::obnovCelkem()
{
    // Without a car there is no logbook to add up. If the sum fails further down, the previous
    // total stays on the label.
    if (spz().isEmpty())
        return;
    DataError chyba;
    const std::optional<QString> km = Auta::celkemKm(*prohledavaciDataset(), &chyba);
    if (!km) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_celkem->setText(*km);
}

template <class D> D* AutaPanel::sledovany()
{
    // The same dialog can be asked for many times. The unique connection keeps one link: without
    // it, after three openings one change would recompute the total three times. Qt supports this
    // flag for member functions but not for lambdas.
    D* d = Okna::dej<D>();
    if (d)
        connect(d, &ZaznamDialog::zmeneno, this, &AutaPanel::obnovCelkem, Qt::UniqueConnection);
    return d;
}

ZaznamDialog* AutaPanel::dialogNovy()
{
    return sledovany<TAutaZDialog>();
}

ZaznamDialog* AutaPanel::dialogEditace()
{
    return sledovany<TAutaEDialog>();
}

ZaznamDialog* AutaPanel::dialogOdstraneni()
{
    return sledovany<TAutaODialog>();
}

VyberDialog* AutaPanel::dialogVyberu()
{
    return Okna::dej<TAutaKDialog>();
}

KvDialog* AutaPanel::dialogCtvrty(const QString& prikaz)
{
    // A nullptr from this method means an unknown command, a dialog that could not be obtained, or
    // a consumption that could not be computed.
    if (prikaz == AutaPrikaz::kMesicni)
        return Okna::dej<TAutaSDialog>();
    if (prikaz == AutaPrikaz::kRocni) {
        TAutaSRDialog* d = Okna::dej<TAutaSRDialog>();
        // The plate is passed at every request, since the car may have changed since the last one.
        if (d)
            d->nastavSpz(spz());
        return d;
    }
    if (prikaz == AutaPrikaz::kSpotreba) {
        TAutaPSDialog* d = Okna::dej<TAutaPSDialog>();
        // Computed when the command is chosen, before the dialog shows.
        if (d && !d->spocitej(spz()))
            return nullptr;
        return d;
    }
    if (prikaz == Stranka::Id::kNahled || prikaz == Stranka::Id::kTisk) {
        TAutaTDialog* d = Okna::dej<TAutaTDialog>();
        // Preview and print share one dialog, so its kind is set anew each time.
        if (d)
            d->nastavDruh(prikaz == Stranka::Id::kTisk ? Sestava::Druh::Tisk : Sestava::Druh::Nahled);
        return d;
    }
    return nullptr;
}
