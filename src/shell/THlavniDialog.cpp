/*
 * Runs the main window for a whole session: login, moving between the home page and the module
 * pages, and shutdown. One fixed-size area holds the home panel, which exists from the start, and
 * above it the pages and the manual, which are made on demand. Commands arrive as captions in
 * prikazListy, which passes them to the page switch, a dialog or the assistant. An empty
 * m_uzivatel means nobody is logged in, and nastavUzivatele opens or closes the home tables when
 * that changes. Whatever shows or hides a page must call obnovCasovac afterwards, because the
 * timer follows the visible page.
 */
#include "THlavniDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "HlavniPanel.h"
#include "ManualPanel.h"
#include "Modul.h"
#include "ModulovaStranka.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "Pomocnik.h"
#include "Pomocne.h"
#include "Poskozeni.h"
#include "PrechodStranek.h"
#include "TDataModule1.h"
#include "TOProgramuDialog.h"
#include "TObnoveniDialog.h"
#include "TPrihlaseniDialog.h"
#include "TVybratDialog.h"
#include "TZalohaDialog.h"
#include "TZmenaDialog.h"
#include "Vzhled.h"
#include "Zpravy.h"

namespace {

template <class T> void ukaz()
{
    if (T* okno = Okna::dej<T>()) {
        okno->show();
        okno->raise();
        okno->activateWindow();
    }
}

} // namespace

// The modules must be registered before this runs: deklaruj, the button handlers and the
// napojDomov loop all read the registry. data must not be null, since its folder is read in the
// initializer list. No table is opened here; that waits for a login.
THlavniDialog::THlavniDialog(const QString& appFolder, TDataModule1* data, QWidget* parent)
    : QMainWindow(parent), m_appFolder(appFolder), m_data(data), m_tabulky(data->dataFolder())
{
    setObjectName(QStringLiteral("THlavniDialog"));
    setWindowTitle(Vzhled::kProgram);
    m_dnes = kratkeDatum(Hodiny::dnes());

    QMenu* napoveda = menuBar()->addMenu(QStringLiteral("Nápověda"));
    QAction* napovedaAkce = napoveda->addAction(Vzhled::ikona("help-browser"), QStringLiteral("Nápověda"));
    connect(napovedaAkce, &QAction::triggered, this, [this]() { prikazListy(QStringLiteral("Nápověda")); });

    auto* plocha = new QWidget(this);
    // The status bar lies outside the central widget, so the area gets 523 - 19 = 504 pixels of
    // height.
    plocha->setFixedSize(kSirka, kVyska - kStavovyRadek);
    setCentralWidget(plocha);
    // The home datasets are declared before the panel that receives them is built.
    m_tabulky.deklaruj();
    m_domov = new HlavniPanel(m_tabulky, plocha);
    m_domov->setGeometry(plocha->rect());
    // The module pages are built when first entered.
    m_plocha = plocha;
    // So is the manual panel, when first opened.

    QStatusBar* radek = statusBar();
    radek->setSizeGripEnabled(false);
    radek->setFixedHeight(kStavovyRadek);
    auto* internet =
        new QLabel(QStringLiteral("Internet : <a href=\"https://www.orvanta.cz\">www.orvanta.cz</a>"), radek);
    internet->setOpenExternalLinks(true);
    internet->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    radek->addWidget(internet, 1);
    radek->addWidget(new QLabel(QStringLiteral("Přihlášený uživatel :"), radek));
    m_stavUzivatel = new QLabel(radek);
    m_stavUzivatel->setObjectName(QStringLiteral("stavUzivatel"));
    m_stavUzivatel->setMinimumWidth(120);
    radek->addWidget(m_stavUzivatel);
    auto* datum = new QLabel(QStringLiteral("Dnešní datum : ") + m_dnes, radek);
    datum->setObjectName(QStringLiteral("dnesniDatum"));
    radek->addWidget(datum);

    connect(m_domov, &HlavniPanel::prikaz, this, &THlavniDialog::prikazListy);
    connect(m_domov, &HlavniPanel::oznameniZvoleno, this, &THlavniDialog::otevriOznameni);
    // The home lists' buttons do what their module says.
    auto akceSeznamu = [this](HlavniPanel::Seznam s, SeznamDomova::Akce SeznamDomova::*akce) {
        for (const SeznamDomova* seznam : Moduly::seznamyDomova()) {
            Dataset* d = m_tabulky.dataset(seznam->dataset);
            // akce is a pointer to a member, so this tests whether this list has a function for
            // the button; calling an empty std::function would throw. The isOpen test makes the
            // buttons do nothing while the home tables are closed, as they are before a login.
            if (seznam->pozice == s && seznam->*akce && d && d->isOpen())
                (seznam->*akce)(*d, m_uzivatel);
        }
    };
    connect(m_domov, &HlavniPanel::podrobnostiSeznamu, this,
            [akceSeznamu](HlavniPanel::Seznam s) { akceSeznamu(s, &SeznamDomova::naPodrobnosti); });
    connect(m_domov, &HlavniPanel::pridatDoSeznamu, this,
            [akceSeznamu](HlavniPanel::Seznam s) { akceSeznamu(s, &SeznamDomova::naPridat); });
    connect(m_domov, &HlavniPanel::odstranitZeSeznamu, this,
            [akceSeznamu](HlavniPanel::Seznam s) { akceSeznamu(s, &SeznamDomova::naOdstranit); });
    // The desktop's usual key for ending a program does what "Konec programu" does.
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &QWidget::close);
    // The panel is passed twice, as the page to write to and as the context object, so a module's
    // connection ends together with the panel.
    for (const Modul* m : Moduly::vsechny()) {
        if (m->napojDomov)
            m->napojDomov(*m_domov, m_domov);
    }

    // The assistant carries every message from now on; F1 opens its guide.
    m_pomocnik = new Pomocnik(m_appFolder + QStringLiteral("/Pomocnik"), this, this);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, m_pomocnik, &Pomocnik::otevriPruvodce);
    nastavPomocnika();
    // A missing key counts as sliding.
    m_animace = Nastaveni::cislo(Nastaveni::Klic::Nabidky) != 0 ? 5 : 0;

    // Only the interval is set here. obnovCasovac does the starting, once a page is visible and
    // the program is active.
    m_casovac.setInterval(kIntervalMs);
    connect(&m_casovac, &QTimer::timeout, this, &THlavniDialog::tik);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &THlavniDialog::obnovCasovac);

    // kVyska counts the client area without the menu bar, so the menu's height is added to keep
    // the central area at its full size.
    setFixedSize(kSirka, kVyska + menuBar()->sizeHint().height());
    // Centres the window by subtracting its own middle from the screen's. With 1920 available
    // pixels starting at 0, the middle is 959, the window's is 370, and the left edge lands at
    // 589. Without a primary screen the window is not moved.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

THlavniDialog::~THlavniDialog() = default;

void THlavniDialog::nastavPomocnika()
{
    m_pomocnik->nastavTlacitko(tlacitkoPomocnika());
}

QToolButton* THlavniDialog::tlacitkoPomocnika() const
{
    // Found by its name: its caption changes between showing and hiding.
    return m_domov->findChild<QToolButton*>(Pomocnik::kZobrazit);
}

// Hidden when made, so a caller that wants it seen has to open it. The parent m_plocha owns it,
// and m_manual stays null until the first call, which is why other methods test the pointer
// instead of calling this.
ManualPanel* THlavniDialog::manual()
{
    if (!m_manual) {
        // Made over every page built so far; a page built later goes under it.
        m_manual = new ManualPanel(m_plocha);
        m_manual->setSlozka(m_appFolder + QStringLiteral("/Manual"));
        m_manual->setGeometry(0, 0, 200, m_plocha->height());
        m_manual->hide();
    }
    return m_manual;
}

// Looks only among the pages already built, so asking never creates one.
ModulovaStranka* THlavniDialog::existujiciStranka(StrankaId id) const
{
    for (ModulovaStranka* s : m_stranky) {
        if (s->popis().id == id)
            return s;
    }
    return nullptr;
}

// Every page enters m_stranky here, at most once per id, hidden and with the current animation
// setting. An id that no module has, or a module without a page builder, gives nullptr and adds
// nothing. Qt places a new child above its siblings, hence the restacking when the manual already
// exists.
ModulovaStranka* THlavniDialog::stranka(StrankaId id)
{
    if (ModulovaStranka* s = existujiciStranka(id))
        return s;
    const Modul* m = Moduly::podleId(id);
    if (!m || !m->stranka)
        return nullptr;
    ModulovaStranka* s = m->stranka(m_data, m_plocha);
    s->setGeometry(m_plocha->rect());
    s->hide();
    s->setAnimace(m_animace);
    // Under the manual panel, as a page built at the start would be.
    if (m_manual)
        s->stackUnder(m_manual);
    m_stranky.append(s);
    return s;
}

// isVisibleTo asks whether the page would show if the central widget did, so the answer stays the
// same while the main window itself is hidden or minimised.
ModulovaStranka* THlavniDialog::viditelnaStranka() const
{
    for (ModulovaStranka* s : m_stranky) {
        if (s->isVisibleTo(centralWidget()))
            return s;
    }
    return nullptr;
}

// The old state is read before the name is overwritten, because only the step from nobody to
// somebody opens the home tables. Going from one name straight to another just updates the two
// places that show it. m_uzivatel has to be set before otevriDomov, whose notices depend on it.
void THlavniDialog::nastavUzivatele(const QString& jmeno)
{
    const bool nikdoNebyl = m_uzivatel.isEmpty();
    m_uzivatel = jmeno;
    m_domov->setUzivatel(jmeno);
    m_stavUzivatel->setText(jmeno);
    // The household's records show only to someone who logged in.
    if (jmeno.isEmpty())
        skryjZaznamy();
    else if (nikdoNebyl)
        otevriDomov();
}

// A window can receive several show events, for example when it is hidden and shown again; the
// flag lets the splash removal and the login prompt happen once.
void THlavniDialog::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        prvniZobrazeni();
    }
}

void THlavniDialog::prvniZobrazeni()
{
    // m_splash is a QPointer, so it reads as null if the splash has already been destroyed.
    if (m_splash) {
        m_splash->hide();
        m_splash->deleteLater();
    }
    // Whatever happens later, nobody works in the program without logging in;
    // the home tables open once somebody has.
    if (TPrihlaseniDialog* prihlaseni = Okna::dej<TPrihlaseniDialog>())
        prihlaseni->show();
}

// A table that fails to open does not stop the login: the lists are refreshed with whatever did
// open, the error is shown, and the modules' own computations and notices still run.
void THlavniDialog::otevriDomov()
{
    DataError chyba;
    const bool ok = m_tabulky.otevri(DomovskeTabulky::Kam::Posledni, &chyba);
    m_domov->obnovSeznamy();
    if (!ok)
        Zpravy::obecnaChyba(chyba.message);
    for (const Dataset* d : m_tabulky.vsechny())
        ohlasPoskozeni(*d);
    poPrihlaseni();
    obnovOznameni();
    Dataset::pustStrankyTabulek();
}

// The pages are hidden, not destroyed, so the next login reuses them. The order matters: the timer
// is checked after the pages are hidden, and the lists are refreshed after their tables are
// closed, so that they no longer draw from open data.
void THlavniDialog::skryjZaznamy()
{
    if (m_manual)
        m_manual->hide();
    for (ModulovaStranka* s : m_stranky) {
        s->setKryta(true);
        s->hide();
    }
    obnovCasovac();
    m_tabulky.zavri();
    m_data->zavriVse();
    m_domov->obnovSeznamy();
    m_domov->skryjOznameni();
    m_domov->setNarozeniny(QString(), QString(), QString(), QString());
}

// Each module gets its own error object, and a failure is reported without keeping the remaining
// modules from their turn.
void THlavniDialog::poPrihlaseni()
{
    for (const Modul* m : Moduly::vsechny()) {
        DataError chyba;
        if (m->poPrihlaseni && !m->poPrihlaseni(*m_data, &chyba))
            Zpravy::obecnaChyba(chyba.message);
    }
}

// Without a user the notices are hidden and the data folder is not read at all.
void THlavniDialog::obnovOznameni()
{
    if (m_uzivatel.isEmpty()) {
        m_domov->skryjOznameni();
        return;
    }
    DataError chyba;
    if (!m_domov->obnovOznameni(m_data->dataFolder(), &chyba))
        Zpravy::obecnaChyba(chyba.message);
}

void THlavniDialog::otevriOznameni(const StrankaId& id)
{
    const Modul* m = Moduly::podleId(id);
    if (!m || !m->oznameni || !m->oznameni->vyber)
        return;
    ukazStranku(id);
    ModulovaStranka* s = stranka(id);
    if (!s || viditelnaStranka() != s)
        return; // the page could not be entered; its error has been shown
    // Entering switched the filter off; the notice's filter replaces it as "Provést výběr" would.
    const Vyber vyber = m->oznameni->vyber();
    DataError chyba;
    const bool ok = s->mrizkaDataset()->setFilter(vyber.filtr, &chyba);
    // Criteria the notice does not describe are reset to the "no selection" text. With three
    // criteria and one description line, the first gets that line and the other two get
    // kBezVyberu.
    for (int i = 0; i < s->popis().kriteria.size(); ++i)
        s->setPopisVyberu(i, vyber.popis.value(i, Stranka::kBezVyberu));
    s->mrizkaDataset()->last();
    s->obnovMrizku();
    if (!ok)
        Zpravy::obecnaChyba(chyba.message);
}

// Refreshes counts and notices only; poObnoveni also repeats what the modules compute after a
// login.
void THlavniDialog::obnovPocty()
{
    m_domov->obnovSeznamy();
    obnovOznameni();
}

// The modules' computations are skipped when nobody is logged in; obnovOznameni makes the same
// check for itself.
void THlavniDialog::poObnoveni()
{
    m_domov->obnovSeznamy();
    if (!m_uzivatel.isEmpty())
        poPrihlaseni();
    obnovOznameni();
}

// The lists and notices are refreshed after PrechodStranek::domu has reopened the home tables, and
// before the pages covering them are hidden. An error is shown last, when the home page is already
// in view, and does not prevent the return to it.
void THlavniDialog::ukazUvod()
{
    if (m_manual)
        m_manual->hide();
    DataError chyba;
    const bool ok = PrechodStranek::domu(*m_data, m_tabulky, &chyba);
    m_domov->obnovSeznamy();
    obnovOznameni();
    for (ModulovaStranka* s : m_stranky) {
        s->setKryta(true);
        s->hide();
    }
    obnovCasovac();
    Dataset::pustStrankyTabulek();
    if (!ok)
        Zpravy::obecnaChyba(chyba.message);
}

// An unknown id returns before anything on screen changes. Otherwise the other pages are hidden
// first, while the target is left as it is, so entering the page already shown does not hide it in
// between.
void THlavniDialog::ukazStranku(StrankaId id)
{
    ModulovaStranka* cil = stranka(id);
    if (!cil)
        return;
    if (m_manual)
        m_manual->hide();
    Zpravy::provedu();
    for (ModulovaStranka* s : m_stranky) {
        s->setKryta(true);
        if (s != cil)
            s->hide();
    }
    // The other pages are hidden by now, so the timer has to be checked again even when the entry
    // fails.
    if (!cil->vstup(m_tabulky)) {
        obnovCasovac();
        return;
    }
    cil->show();
    cil->raise();
    // The page's keys (F5-F8, Insert, ...) work from the grid at once.
    cil->mrizka()->setFocus();
    cil->obnovStav();
    obnovCasovac();
    Dataset::pustStrankyTabulek();
}

void THlavniDialog::ukazManual(StrankaId id)
{
    manual()->otevri(id);
}

// Pages already built get the new value here, and later ones take m_animace from stranka(). The
// change applies to this session even if storing it fails; then only the error is shown.
void THlavniDialog::setVysouvat(bool vysouvat)
{
    m_animace = vysouvat ? 5 : 0;
    for (ModulovaStranka* s : m_stranky)
        s->setAnimace(m_animace);
    DataError chyba;
    if (!Nastaveni::nastav(Nastaveni::Klic::Nabidky, vysouvat ? 1 : 0, &chyba))
        Zpravy::obecnaChyba(chyba.message);
}

// Commands are recognised by their visible caption, so a caption changed on a button or menu must
// be changed here too. Page captions are tried first, and a text that matches nothing is silently
// ignored.
void THlavniDialog::prikazListy(const QString& popisek)
{
    StrankaId id;
    if (Stranka::stranka(popisek, &id)) {
        ukazStranku(id);
    } else if (popisek == QStringLiteral("Vysouvat nabídky")) {
        setVysouvat(true);
    } else if (popisek == QStringLiteral("Nevysouvat nabídky")) {
        setVysouvat(false);
    } else if (popisek == QStringLiteral("Vybrat pomocníka")) {
        Zpravy::provedu();
        ukaz<TVybratDialog>();
    } else if (popisek == QStringLiteral("Záloha databází")) {
        Zpravy::provedu();
        ukaz<TZalohaDialog>();
    } else if (popisek == QStringLiteral("Obnovení databází")) {
        Zpravy::provedu();
        ukaz<TObnoveniDialog>();
    } else if (popisek == QStringLiteral("Upravit uživatele")) {
        ukaz<TZmenaDialog>();
    } else if (popisek == QStringLiteral("Odhlásit uživatele")) {
        ukaz<TPrihlaseniDialog>();
    } else if (popisek == QLatin1String("O programu")) {
        Zpravy::provedu();
        ukaz<TOProgramuDialog>();
    } else if (popisek == Pomocnik::kZobrazit) {
        m_pomocnik->prepni(tlacitkoPomocnika());
    } else if (popisek == QStringLiteral("Nápověda")) {
        m_pomocnik->otevriPruvodce();
    }
}

// Safe to call repeatedly: it compares the wanted state with the actual one.
void THlavniDialog::obnovCasovac()
{
    // The timer only serves a visible module page, and never while the program is in the background.
    const bool bezi = viditelnaStranka() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    // Calling start() on a running QTimer begins its interval anew, so the check keeps frequent
    // calls from delaying the next tick.
    if (bezi && !m_casovac.isActive())
        m_casovac.start();
    else if (!bezi)
        m_casovac.stop();
}

// Finding no visible page stops the timer, as a fallback for a page hidden without a call to
// obnovCasovac.
void THlavniDialog::tik()
{
    if (ModulovaStranka* s = viditelnaStranka()) {
        s->obnovStav();
        s->tik();
    } else {
        m_casovac.stop();
    }
}

// The clean-up runs once even if further close events arrive, while accepting and quitting happen
// each time. quit() is explicit because other top-level windows may still be open, and they would
// otherwise keep the program running.
void THlavniDialog::closeEvent(QCloseEvent* event)
{
    if (!m_zavreno) {
        m_zavreno = true;
        m_casovac.stop();
        m_tabulky.zavri();
        m_data->zavriVse();
        m_pomocnik->ukonci();
        if (TPrihlaseniDialog* prihlaseni = Okna::dej<TPrihlaseniDialog>())
            prihlaseni->hide();
        DataError chyba;
        // The program ends even when the file refuses the key.
        if (!Nastaveni::nastav(Nastaveni::Klic::Kontrola, 0, &chyba))
            Zpravy::obecnaChyba(chyba.message);
    }
    event->accept();
    QCoreApplication::quit();
}
