/*
 * Builds a module page from its description and runs its commands. Each command is one QAction,
 * filed by caption in m_akce and by identifier in m_podleId; side panel, popup menu and keys all
 * work through these actions into proved(), which picks the work by identifier. Commands that stay
 * on the page end in obnovMrizku(), which re-reads the grid and recomputes which commands are
 * enabled. obnovStav() does the same work only when a stored fingerprint of the grid dataset has
 * changed. The side panel must be built first, because the popup and the keys look up the actions
 * it creates.
 */
#include "ModulovaStranka.h"

#include <QAction>
#include <functional>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "CsvZapis.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "KvDialog.h"
#include "Modul.h"
#include "MrizkaZaznamu.h"
#include "Okna.h"
#include "Poskozeni.h"
#include "PrechodStranek.h"
#include "SkupinaPanel.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "ZaznamDialog.h"
#include "Zpravy.h"

namespace {

// The first match wins: a page's own icon, then the table by caption, then the icon shared by the
// sort commands, and the calendar for whatever is left.
QIcon ikonaPrikazu(const QString& prikaz, StavPrikazu::Druh druh)
{
    // A switching command shows its module's own icon.
    StrankaId cil;
    if (Stranka::stranka(prikaz, &cil)) {
        if (const Modul* m = Moduly::podleId(cil))
            return Vzhled::ikona(m->ikona.toUtf8().constData());
    }
    // Keyed by the exact caption, so a command whose caption changes must be changed here too or
    // it falls through to the general icons below.
    static const QHash<QString, const char*> ikony{
        {QStringLiteral("První záznam"), "go-first"},
        {QStringLiteral("Předchozí záznam"), "go-previous"},
        {QStringLiteral("Následující záznam"), "go-next"},
        {QStringLiteral("Poslední záznam"), "go-last"},
        {QStringLiteral("Nový záznam"), "document-new"},
        {QStringLiteral("Odstranit záznam"), "edit-delete"},
        {QStringLiteral("Editovat záznam"), "document-properties"},
        {QStringLiteral("Zrušit výběr"), "edit-clear"},
        {QStringLiteral("Provést výběr"), "edit-find"},
        {QStringLiteral("Úvodní strana"), "go-home"},
        {QStringLiteral("Konec programu"), "application-exit"},
        {QStringLiteral("Náhled"), "document-print-preview"},
        {QStringLiteral("Tisk"), "document-print"},
        {QStringLiteral("Manuál"), "help-browser"},
        {Stranka::kExportCsv, "document-save-as"},
        {QStringLiteral("Importovat výpis…"), "document-open"},
    };
    // A caption missing from the table yields a null pointer, so the lookup is also the test.
    if (const char* i = ikony.value(prikaz))
        return Vzhled::ikona(i);
    if (druh == StavPrikazu::Druh::Razeni)
        return Vzhled::ikona("view-sort-ascending");
    return Vzhled::ikona("x-office-calendar");
}

} // namespace

// The datasets are resolved once here and kept for the life of the page; the rest of the class
// uses these pointers without looking the names up again.
ModulovaStranka::ModulovaStranka(const StrankaPopis& popis, TDataModule1* data, QWidget* parent)
    : QWidget(parent), m_popis(popis), m_data(data),
      m_mrizkaDataset(PrechodStranek::dataset(*data, popis.datasetMrizky)),
      m_prohledavaci(PrechodStranek::dataset(*data, popis.datasetProhledavani))
{
    Q_ASSERT(m_mrizkaDataset && m_prohledavaci); // the descriptions name datasets of the data module
    setObjectName(popis.panel);
    // A child widget does not paint its own background by default, so the white palette set next
    // would not show without this.
    setAutoFillBackground(true);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);

    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    svisle->addWidget(Vzhled::titulek(popis.nazev, this));

    auto* vodorovne = new QHBoxLayout;
    vodorovne->setContentsMargins(8, 6, 6, 6);
    vodorovne->setSpacing(8);
    svisle->addLayout(vodorovne, 1);

    auto* levy = new QVBoxLayout;
    levy->setSpacing(4);
    vodorovne->addLayout(levy, 1);
    m_horni = new QVBoxLayout;
    m_horni->setSpacing(2);
    levy->addLayout(m_horni);

    auto* oblast = new QWidget(this);
    auto* vrstvy = new QStackedLayout(oblast);
    // StackAll keeps both layers visible at once, so the cover can lie over the records and hiding
    // it uncovers them. The default mode would show just one layer.
    vrstvy->setStackingMode(QStackedLayout::StackAll);
    levy->addWidget(oblast, 1);

    auto* zaznamy = new QWidget(oblast);
    auto* zSvisle = new QVBoxLayout(zaznamy);
    zSvisle->setContentsMargins(0, 0, 0, 0);
    zSvisle->setSpacing(3);
    auto* popisky = new QGridLayout;
    popisky->setHorizontalSpacing(6);
    popisky->setVerticalSpacing(0);
    auto* razeni = new QLabel(QStringLiteral("Řazení :"), zaznamy);
    QFont tucne = razeni->font();
    tucne.setBold(true);
    razeni->setFont(tucne);
    popisky->addWidget(razeni, 0, 0);
    m_razeni = new QLabel(zaznamy);
    m_razeni->setObjectName(QStringLiteral("textRazeni"));
    popisky->addWidget(m_razeni, 0, 1, 1, 2);
    auto* vyber = new QLabel(QStringLiteral("Použitý výběr :"), zaznamy);
    vyber->setFont(tucne);
    popisky->addWidget(vyber, 1, 0, Qt::AlignTop);
    // Label i sits in grid row 1 + i, below the sort line in row 0, so three criteria fill rows 1
    // to 3. The index in m_vyber equals the index of the criterion, which setPopisVyberu() and
    // pouzijVyber() rely on.
    for (int i = 0; i < popis.kriteria.size(); ++i) {
        popisky->addWidget(new QLabel(popis.kriteria[i] + QStringLiteral(" :"), zaznamy), 1 + i, 1);
        auto* hodnota = new QLabel(Stranka::kBezVyberu, zaznamy);
        m_vyber.append(hodnota);
        popisky->addWidget(hodnota, 1 + i, 2);
    }
    popisky->setColumnStretch(2, 1);
    zSvisle->addLayout(popisky);

    m_mrizka = new MrizkaZaznamu(m_mrizkaDataset, popis.sloupce, MrizkaZaznamu::Styl::Modul, zaznamy);
    m_mrizka->setObjectName(QStringLiteral("mrizka"));
    // With this policy the grid emits customContextMenuRequested instead of handling the menu
    // itself; the connection below opens the popup.
    m_mrizka->setContextMenuPolicy(Qt::CustomContextMenu);
    zSvisle->addWidget(m_mrizka, 1);
    m_podMrizkou = new QVBoxLayout;
    zSvisle->addLayout(m_podMrizkou);
    vrstvy->addWidget(zaznamy);

    // On pages without a cover m_kryt stays null, and jeKryta() and setKryta() test for that.
    if (popis.maKryt) {
        m_kryt = new QWidget(oblast);
        // Cuts the last five characters and adds a new ending: a panel called "XPanel" gets a
        // cover called "XKPanel". The description's name therefore has to end in "Panel" for this
        // to read right.
        m_kryt->setObjectName(popis.panel.left(popis.panel.size() - 5) + QStringLiteral("KPanel"));
        m_kryt->setAutoFillBackground(true);
        m_kryt->setPalette(bila);
        vrstvy->addWidget(m_kryt);
        // The first widget added is the layout's current one and StackAll keeps that on top, so
        // the cover has to be raised above the records explicitly.
        m_kryt->raise();
    }

    auto* bok = new QWidget(this);
    bok->setFixedWidth(190);
    vodorovne->addWidget(bok);
    // This creates the actions. postavPopup() and pridejKlavesy() find them in m_akce, and the
    // latter also needs m_mrizka, so the order of these calls matters.
    postavBok(bok);
    postavPopup();
    pridejKlavesy();

    connect(m_mrizka, &MrizkaZaznamu::presunuto, this, &ModulovaStranka::obnovStav);
    // A double click edits the current record, or starts a new one when the grid has no rows. It
    // calls the methods directly, not through proved(), so it checks the cover and the open
    // dataset itself.
    connect(m_mrizka, &MrizkaZaznamu::dvojklik, this, [this]() {
        if (jeKryta() || !m_mrizkaDataset->isOpen())
            return;
        if (m_mrizkaDataset->isEmpty())
            novyZaznam();
        else
            editovatZaznam();
        obnovMrizku();
    });
    // A scroll area reports the click in viewport coordinates, so the viewport does the mapping;
    // mapping from the grid itself would be off by the height of the header.
    connect(m_mrizka, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& kde) { m_popup->popup(m_mrizka->viewport()->mapToGlobal(kde)); });
    // No fingerprint is stored yet, so this first call always does the full update.
    obnovStav();
}

ModulovaStranka::~ModulovaStranka() = default;

// Creates the action and files it under caption and identifier. The page owns it, so it lives as
// long as the buttons and menus that use it.
QAction* ModulovaStranka::vytvorAkci(const QString& prikaz)
{
    auto* a = new QAction(ikonaPrikazu(prikaz, Stranka::druhPrikazu(m_popis, prikaz)), prikaz, this);
    a->setObjectName(prikaz);
    // The caption is only shown; the command runs by its identifier.
    QString id = prikaz == kManual ? Stranka::Id::kManual : Stranka::idPrikazu(m_popis, prikaz);
    // Identifiers must be unique on the page: a second insert under the same key would replace the
    // first command in m_podleId.
    Q_ASSERT(!id.isEmpty() && !m_podleId.contains(id));
    if (id.isEmpty())
        id = QLatin1Char('?') + prikaz; // runs nothing
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id]() { proved(id); });
    m_akce.insert(prikaz, a);
    m_podleId.insert(id, a);
    // The hashes keep no order, so the order of creation is recorded separately for prikazy().
    m_poradi.append(prikaz);
    return a;
}

void ModulovaStranka::postavBok(QWidget* bok)
{
    auto* svisle = new QVBoxLayout(bok);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(4);
    auto* manual = new QPushButton(bok);
    QAction* manualAkce = vytvorAkci(kManual);
    manual->setText(kManual);
    manual->setIcon(manualAkce->icon());
    // A QPushButton does not take over an action, so the click and the enabled state are tied to
    // it by hand.
    connect(manual, &QPushButton::clicked, manualAkce, &QAction::trigger);
    connect(manualAkce, &QAction::enabledChanged, manual, &QWidget::setEnabled);
    svisle->addWidget(manual);

    auto skupina = [&](const QString& titulek, const QStringList& prikazy) {
        auto* s = new SkupinaPanel(titulek, bok);
        for (const QString& p : prikazy)
            s->pridejPrikaz(vytvorAkci(p));
        // Opening one group folds the others, so the groups behave like an accordion.
        connect(s, &SkupinaPanel::aktivovana, this, &ModulovaStranka::sbalOstatni);
        m_skupiny.append(s);
        svisle->addWidget(s);
    };
    skupina(QStringLiteral("Nástroje"), Stranka::nastrojeStranky(m_popis));
    skupina(QStringLiteral("Řazení a výběry"), m_popis.razeniTlacitka);
    QStringList ctvrte;
    for (const CtvrtyPrikaz& c : m_popis.ctvrte)
        ctvrte << c.text;
    // Without a title there is no fourth group, and its commands then get no action at all.
    if (!m_popis.ctvrtaSkupina.isEmpty())
        skupina(m_popis.ctvrtaSkupina, ctvrte);
    skupina(QStringLiteral("Přechod do jiného modulu"), Stranka::prechody());
    svisle->addStretch(1);

    // The page starts with just the module switching group open. The title has to match the one
    // passed above, and obnovStav() compares with it as well.
    for (SkupinaPanel* s : m_skupiny)
        s->setOtevrena(s->titulek() == QStringLiteral("Přechod do jiného modulu"));
}

void ModulovaStranka::postavPopup()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("popup"));
    // A std::function, because the lambda calls itself for submenus. It captures by reference,
    // which holds since it runs only inside this method.
    std::function<void(QMenu*, const QList<Stranka::PolozkaMenu>&)> napln =
        [&](QMenu* menu, const QList<Stranka::PolozkaMenu>& polozky) {
            for (const Stranka::PolozkaMenu& p : polozky) {
                switch (p.druh) {
                case Stranka::PolozkaMenu::Druh::Oddelovac:
                    menu->addSeparator();
                    break;
                case Stranka::PolozkaMenu::Druh::Podmenu:
                    napln(menu->addMenu(p.text), p.polozky);
                    break;
                case Stranka::PolozkaMenu::Druh::Prikaz: {
                    QAction* prikaz = m_akce.value(p.prikaz);
                    Q_ASSERT(prikaz); // every popup entry has its side panel twin
                    // With the same text the menu shares the action itself, and with it the
                    // enabled state and the shortcut. A different text needs an action of its own
                    // that passes its trigger on.
                    if (p.text == p.prikaz) {
                        menu->addAction(prikaz);
                    } else {
                        QAction* dvojnik = menu->addAction(prikaz->icon(), p.text);
                        connect(dvojnik, &QAction::triggered, prikaz, &QAction::trigger);
                        // Such a twin does not follow the enabled state of its command, so it is
                        // remembered here for obnovStav() to update.
                        m_dvojnici[p.prikaz].append(dvojnik);
                    }
                    break;
                }
                }
            }
        };
    napln(m_popup, Stranka::popup(m_popis));
}

void ModulovaStranka::pridejKlavesy()
{
    // The popup's keys, on every page, while the grid has the focus; a
    // disabled command ignores its key as it ignores its button.
    const struct
    {
        const char* prikaz;
        QKeyCombination klavesa;
    } klavesy[] = {
        {"První záznam", QKeyCombination(Qt::Key_F5)},
        {"Předchozí záznam", QKeyCombination(Qt::Key_F6)},
        {"Následující záznam", QKeyCombination(Qt::Key_F7)},
        {"Poslední záznam", QKeyCombination(Qt::Key_F8)},
        {"Nový záznam", QKeyCombination(Qt::Key_Insert)},
        {"Editovat záznam", QKeyCombination(Qt::CTRL, Qt::Key_Insert)},
        {"Odstranit záznam", QKeyCombination(Qt::CTRL, Qt::Key_Delete)},
    };
    for (const auto& k : klavesy) {
        // A page that lacks one of these commands simply gets no key for it.
        if (QAction* a = m_akce.value(QString::fromUtf8(k.prikaz))) {
            a->setShortcut(QKeySequence(k.klavesa));
            // This context fires only while a widget holding the action has the focus, which is
            // why the action is also added to the grid.
            a->setShortcutContext(Qt::WidgetShortcut);
            m_mrizka->addAction(a);
        }
    }
}

SkupinaPanel* ModulovaStranka::skupina(const QString& titulek) const
{
    for (SkupinaPanel* s : m_skupiny) {
        if (s->titulek() == titulek)
            return s;
    }
    return nullptr;
}

void ModulovaStranka::setAnimace(int kroky)
{
    for (SkupinaPanel* s : m_skupiny)
        s->setAnimace(kroky);
}

void ModulovaStranka::sbalOstatni(SkupinaPanel* otevrena)
{
    for (SkupinaPanel* s : m_skupiny) {
        if (s != otevrena)
            s->setOtevrena(false);
    }
}

bool ModulovaStranka::jeKryta() const
{
    // Asks whether the cover would be visible if the page were shown. isVisible() would report
    // false whenever the page itself is hidden, and the commands would be enabled wrongly.
    return m_kryt && m_kryt->isVisibleTo(const_cast<ModulovaStranka*>(this));
}

void ModulovaStranka::setKryta(bool kryta)
{
    if (!m_kryt)
        return;
    m_kryt->setVisible(kryta);
    if (kryta)
        m_kryt->raise();
    // The cover is part of the fingerprint, so a change of it gets past the early return there.
    obnovStav();
}

QString ModulovaStranka::textRazeni() const
{
    return m_razeni->text();
}

void ModulovaStranka::setTextRazeni(const QString& text)
{
    m_razeni->setText(text);
}

QStringList ModulovaStranka::popisVyberu() const
{
    QStringList texty;
    for (const QLabel* l : m_vyber)
        texty << l->text();
    return texty;
}

void ModulovaStranka::setPopisVyberu(int radek, const QString& text)
{
    // Rows outside the description are ignored, so a caller may pass more texts than the page has
    // lines.
    if (radek >= 0 && radek < m_vyber.size())
        m_vyber[radek]->setText(text);
}

void ModulovaStranka::vynulujVyber()
{
    for (QLabel* l : m_vyber)
        l->setText(Stranka::kBezVyberu);
}

bool ModulovaStranka::vstup(DomovskeTabulky& domov)
{
    QString text;
    DataError chyba;
    // On failure the method stops here, before the sort line, the filter texts or the grid are
    // touched.
    if (!PrechodStranek::vstup(*m_data, domov, m_popis, &text, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    for (const Dataset* d : {m_mrizkaDataset, m_prohledavaci})
        ohlasPoskozeni(*d);
    // An empty text leaves the sort line as it was.
    if (!text.isEmpty())
        setTextRazeni(text);
    vynulujVyber();
    const Filter zaklad = zakladniFiltr();
    if (!zaklad.isEmpty() && m_mrizkaDataset->isOpen()) {
        m_mrizkaDataset->setFilter(zaklad);
        // The filter changes which records are shown, so the position is set afresh after it.
        m_mrizkaDataset->last();
    }
    // The module's steps run before the redraw, so what they change in the grid dataset is shown
    // at once.
    vstupModulu();
    obnovMrizku();
    return true;
}

void ModulovaStranka::obnovStav()
{
    const bool otevrena = m_mrizkaDataset->isOpen();
    // A closed dataset has no position to ask for and counts as standing at both ends.
    const StavPrikazu::Pozice pozice =
        StavPrikazu::pozice(!otevrena || m_mrizkaDataset->naZacatku(), !otevrena || m_mrizkaDataset->naKonci());
    const bool kryta = jeKryta();
    // The timer asks often; nothing is redone while the grid and its dataset stand still.
    const Otisk otisk{otevrena ? m_mrizkaDataset->table() : nullptr,
                      otevrena ? m_mrizkaDataset->table()->version() : 0,
                      m_mrizkaDataset->order(),
                      m_mrizkaDataset->isFiltered(),
                      otevrena ? m_mrizkaDataset->position() : -1,
                      int(pozice),
                      kryta};
    if (m_otisk && *m_otisk == otisk)
        return;
    m_otisk = otisk;
    // The grid does not emit presunuto while it follows the dataset, so this does not call back
    // into obnovStav().
    m_mrizka->obnov();
    for (auto it = m_akce.cbegin(); it != m_akce.cend(); ++it) {
        const StavPrikazu::Druh druh =
            it.key() == kManual ? StavPrikazu::Druh::Manual : Stranka::druhPrikazu(m_popis, it.key());
        const bool povolen = StavPrikazu::povolen(druh, pozice, kryta);
        it.value()->setEnabled(povolen);
        for (QAction* d : m_dvojnici.value(it.key()))
            d->setEnabled(povolen);
    }
    // Under the cover the user can still leave for another module; the other groups are disabled
    // as a whole.
    for (SkupinaPanel* s : m_skupiny)
        s->setEnabled(!kryta || s->titulek() == QStringLiteral("Přechod do jiného modulu"));
}

void ModulovaStranka::obnovMrizku()
{
    // Dropping the fingerprint makes obnovStav() run in full even if the dataset looks unchanged
    // to it.
    m_otisk.reset();
    m_mrizka->obnov(true);
    obnovStav();
}

void ModulovaStranka::spust(const QString& prikaz)
{
    // The caption only leads to the identifier stored in the action, so both ways of starting a
    // command share the check in proved(). An unknown caption does nothing.
    if (const QAction* a = m_akce.value(prikaz))
        proved(a->data().toString());
}

void ModulovaStranka::proved(const QString& id)
{
    namespace Id = Stranka::Id;
    QAction* a = m_podleId.value(id);
    // Callers can come here without a trigger of the action, so the enabled state is tested again.
    if (!a || !a->isEnabled())
        return;
    Dataset* d = m_mrizkaDataset;
    if (id == Id::kPrvni)
        d->first();
    else if (id == Id::kPredchozi)
        d->prior();
    else if (id == Id::kDalsi)
        d->next();
    else if (id == Id::kPosledni)
        d->last();
    else if (id == Id::kNovy)
        novyZaznam();
    else if (id == Id::kOdstranit)
        odstranitZaznam();
    else if (id == Id::kEditovat)
        editovatZaznam();
    else if (id == Id::kZrusitVyber)
        zrusitVyber();
    else if (id == Id::kProvestVyber)
        provestVyber();
    else if (id == Id::kExportCsv)
        exportujCsv();
    else if (id == Id::kManual) {
        if (HlavniOkno* h = Okna::hlavni())
            h->ukazManual(m_popis.id);
    } else if (const QString kod = Id::kodRazeni(id); !kod.isEmpty()) {
        // The fixed identifiers are compared first; sort codes and page identifiers are parsed out
        // only after them. A code the description does not know changes nothing.
        if (const RazeniVolba* r = Stranka::najdiRazeni(m_popis, kod))
            seradit(*r);
    } else if (id == Id::kUvod) {
        if (HlavniOkno* h = Okna::hlavni())
            h->ukazUvod();
        // Commands that leave the page or close the window return at once and skip the redraw at
        // the end.
        return;
    } else if (id == Id::kKonec) {
        if (HlavniOkno* h = Okna::hlavni())
            h->okno()->close();
        return;
    } else if (const StrankaId cil = Id::cilStranky(id); !cil.isEmpty()) {
        if (HlavniOkno* h = Okna::hlavni())
            h->ukazStranku(cil);
        return;
    } else {
        // Whatever no branch above recognised is handed to the module as a fourth group command.
        ctvrtyPrikaz(id);
    }
    obnovMrizku();
}

void ModulovaStranka::seradit(const RazeniVolba& volba)
{
    DataError chyba;
    const bool zapsano = PrechodStranek::seradit(*m_mrizkaDataset, m_popis, volba, &chyba);
    // The sort line and the grid are updated even when the call reports failure, and the message
    // comes last, over a page that is already redrawn.
    setTextRazeni(volba.text);
    obnovMrizku();
    if (!zapsano)
        Zpravy::obecnaChyba(chyba.message);
}

void ModulovaStranka::novyZaznam()
{
    ZaznamDialog* dialog = dialogNovy();
    if (!dialog || !m_mrizkaDataset->isOpen())
        return;
    // The dialog may be the same object each time, and a plain connect would then add another call
    // of poZmene() with every opening. The unique connection works because the slot is a member
    // function, not a lambda.
    connect(dialog, &ZaznamDialog::zmeneno, this, &ModulovaStranka::poZmene, Qt::UniqueConnection);
    dialog->otevri(m_mrizkaDataset, Puvod::Stranka);
}

void ModulovaStranka::editovatZaznam()
{
    ZaznamDialog* dialog = dialogEditace();
    // Unlike a new record, editing needs a current one, so an empty dataset ends here;
    // odstranitZaznam() has the same condition.
    if (!dialog || !m_mrizkaDataset->isOpen() || m_mrizkaDataset->isEmpty())
        return;
    connect(dialog, &ZaznamDialog::zmeneno, this, &ModulovaStranka::poZmene, Qt::UniqueConnection);
    dialog->otevri(m_mrizkaDataset, Puvod::Stranka);
}

void ModulovaStranka::odstranitZaznam()
{
    ZaznamDialog* dialog = dialogOdstraneni();
    if (!dialog || !m_mrizkaDataset->isOpen() || m_mrizkaDataset->isEmpty())
        return;
    connect(dialog, &ZaznamDialog::zmeneno, this, &ModulovaStranka::poZmene, Qt::UniqueConnection);
    dialog->otevri(m_mrizkaDataset, Puvod::Stranka);
}

void ModulovaStranka::provestVyber()
{
    VyberDialog* dialog = dialogVyberu();
    if (!dialog)
        return;
    connect(dialog, &VyberDialog::vybrano, this, &ModulovaStranka::pouzijVyber, Qt::UniqueConnection);
    // The choice comes back through the vybrano signal to pouzijVyber(), not as a result of this
    // call.
    dialog->otevri(m_mrizkaDataset, m_prohledavaci);
}

void ModulovaStranka::pouzijVyber(const Vyber& vyber)
{
    m_mrizkaDataset->setFilter(vyber.filtr);
    for (int i = 0; i < m_vyber.size(); ++i)
        setPopisVyberu(i, vyber.popis.value(i, Stranka::kBezVyberu));
    obnovMrizku();
    poVyberu();
}

void ModulovaStranka::zrusitVyber()
{
    // Goes back to the module's base filter, not to none, so a restriction the page always has
    // survives. The grid is not redrawn here; proved() does that after the command.
    m_mrizkaDataset->setFilter(zakladniFiltr());
    vynulujVyber();
    poVyberu();
}

void ModulovaStranka::poZmene()
{
    // Finds the sort option whose field is the dataset's present order. Options without a code are
    // passed over, and if none matches the sort line keeps its text.
    for (const RazeniVolba& r : m_popis.razeni) {
        if (!r.kod.isEmpty() && r.pole == m_mrizkaDataset->order())
            setTextRazeni(r.text);
    }
    obnovMrizku();
}

QString ModulovaStranka::souborExportu()
{
    const QString navrh = QDir(QDir::homePath()).filePath(m_popis.id + QStringLiteral(".csv"));
    return QFileDialog::getSaveFileName(this, Stranka::kExportCsv, navrh, QStringLiteral("CSV (*.csv)"));
}

bool ModulovaStranka::exportujDo(const QString& cesta, DataError* error) const
{
    // The rows come from the grid's model as last read, not from the dataset, so a caller that
    // needs current data refreshes the grid first, as exportujCsv() does.
    return CsvZapis::zapis(cesta, m_mrizka->zaznamy()->titulky(), m_mrizka->zaznamy()->radky(), error);
}

void ModulovaStranka::exportujCsv()
{
    // Forces a re-read before the file dialog opens, so the export does not write rows read
    // earlier.
    m_mrizka->obnov(true);
    const QString cesta = souborExportu();
    if (cesta.isEmpty())
        return;
    DataError chyba;
    if (!exportujDo(cesta, &chyba))
        Zpravy::obecnaChyba(chyba.message);
}

void ModulovaStranka::ctvrtyPrikaz(const QString& id)
{
    // A module that returns no dialog for the identifier makes the command do nothing; one that
    // needs no dialog can override this method instead.
    if (KvDialog* dialog = dialogCtvrty(id))
        dialog->ukaz();
}
