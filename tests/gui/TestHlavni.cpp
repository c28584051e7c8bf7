/*
 * Drives the whole program through its real widgets with Qt Test and checks the visible page,
 * command states, datasets, stored settings and messages. Each test gets its own temporary folder
 * from init(), optionally seeds the member table with pridejCleny(), and then calls start(), which
 * builds the program on that folder and gets past the login. Seeding has to come before start(),
 * because it writes the table file directly rather than through the running program. Tests reach
 * everything through m_program, and a second start() within one test acts as a restart over the
 * same data and settings. The data-driven tests take their expected command sets and menu layouts
 * from the matching _data functions.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Dataset.h"
#include "HlavniPanel.h"
#include "ManualPanel.h"
#include "ModulovaStranka.h"
#include "RodinaLogika.h"
#include "MrizkaZaznamu.h"
#include "SkupinaPanel.h"
#include "Spusteny.h"
#include "TPrihlaseniDialog.h"
#include "TRodinaEDialog.h"
#include "TRodinaNDialog.h"
#include "ZpravySkript.h"
#include "RodinaData.h"

// The main window and the module pages as a user drives them.
class TestHlavni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees records or settings left by another.
    void init();
    void cleanup();

    void prepinaniStranekAKryty();
    void popupPrechodZKazdeStranky();
    void stavPrikazu_data();
    void stavPrikazu();
    void popupRozvrh_data();
    void popupRozvrh();
    void popupSpoustiPrikazyBocnihoPanelu();
    void klavesyPopupuVMrizce();
    void razeniPrezijeRestart();
    void vysouvatNabidky();
    void akordeonSkupin();
    void konecProgramuZapiseKontrolu();
    void chybaTabulkyUkonciAkci();
    void poskozenaTabulkaJenProCteni();
    void tlacitkaSeznamuClenu();
    void vyprazdnenySeznamZakazeTlacitka();
    void sloupceSeznamuVyplniSirku();
    void dialogBlokujeHlavniOkno();

private:
    // ini is handed to the program as its initial settings text; the default passes none, which
    // lets a restart keep what the previous run stored.
    void start(const QByteArray& ini = {});
    // Takes 0 to 3, since the names and dates come from lists of three. Zero still creates the
    // installation with an empty member table.
    void pridejCleny(int pocet);
    QToolButton* tlacitkoListy(const QString& text) const;

    // Declared before m_program so that implicit destruction, which runs in reverse order, also
    // ends the program before its folder is deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Spusteny> m_program;
};

void TestHlavni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHlavni::cleanup()
{
    // The program works on files inside the folder, so it must be gone before the folder is
    // removed.
    m_program.reset();
    m_dir.reset();
}

// Leaves the main window shown, enabled and logged in. A failed check returns from this helper
// only, so the calling test goes on with its next statement although it is already marked as
// failed.
void TestHlavni::start(const QByteArray& ini)
{
    // Assigning the new program alone would construct it while the old one still lives, leaving
    // two programs on the same files. The explicit reset ends the old one first.
    m_program.reset();
    m_program = std::make_unique<Spusteny>(m_dir->path(), ini);
    m_program->hlavni()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_program->hlavni()));
    // The first showing asks for a login; these tests work as the administrator.
    auto* prihlaseni = Okna::dej<TPrihlaseniDialog>();
    // The login must be up and must block the main window before the test moves past it; otherwise
    // the final check for an enabled window would prove nothing.
    QVERIFY(prihlaseni->isVisible());
    QVERIFY(!m_program->hlavni()->isEnabled());
    // Sets the user directly instead of filling in the dialog. Hiding the dialog is then what
    // gives the main window back.
    m_program->hlavni()->nastavUzivatele(QStringLiteral("administrátor"));
    prihlaseni->hide();
    QVERIFY(m_program->hlavni()->isEnabled());
}

void TestHlavni::pridejCleny(int pocet)
{
    // Written straight into the table before the start, in name order Adam < Bára < Cyril.
    DataError chyba;
    // Creates the table files that the dataset below opens, so it has to come first.
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    Dataset r(QStringLiteral("R"), Rodina::kSoubor);
    r.setFolder(Katalog::slozkaDat(m_dir->path()));
    QVERIFY(r.open(&chyba));
    // File order, name order and birth order all differ. The file holds Cyril, Adam, Bára; by name
    // it is Adam, Bára, Cyril; by birth it is Bára 1960, Cyril 1970, Adam 1980. A test can
    // therefore tell from the rows which order is active. With pocet 1 the only member is Cyril.
    const QStringList jmena{QStringLiteral("Cyril"), QStringLiteral("Adam"), QStringLiteral("Bára")};
    const QList<QDate> narozeni{QDate(1970, 3, 1), QDate(1980, 1, 5), QDate(1960, 7, 9)};
    for (int i = 0; i < pocet; ++i) {
        // append() starts a new record, the two setValue() calls fill it, and post() stores it. A
        // failed post reports the table's own message.
        QVERIFY(r.append(&chyba));
        QVERIFY(r.setValue("OSOBA", jmena[i], &chyba));
        QVERIFY(r.setValue("NAROZENINY", narozeni[i], &chyba));
        QVERIFY2(r.post(&chyba), qPrintable(chyba.message));
    }
}

// Finds a home page button by its caption, so the tests depend on the exact Czech wording.
QToolButton* TestHlavni::tlacitkoListy(const QString& text) const
{
    return m_program->hlavni()->domov()->tlacitko(text);
}

void TestHlavni::prepinaniStranekAKryty()
{
    start();
    THlavniDialog* h = m_program->hlavni();
    // A null visible page stands for the home page, here and in the later checks.
    QCOMPARE(h->viditelnaStranka(), nullptr);
    // Button caption paired with page id. They are not interchangeable: "Automobil" opens "Auta",
    // and the ids carry no diacritics.
    const QList<QPair<QString, StrankaId>> moduly{{QStringLiteral("Rodina"), QStringLiteral("Rodina")},
                                                  {QStringLiteral("Automobil"), QStringLiteral("Auta")},
                                                  {QStringLiteral("Účty"), QStringLiteral("Ucty")},
                                                  {QStringLiteral("Záruky"), QStringLiteral("Zaruky")},
                                                  {QStringLiteral("Peněženka"), QStringLiteral("Penezenka")},
                                                  {QStringLiteral("Energie"), QStringLiteral("Energie")}};
    for (const auto& [text, id] : moduly) {
        // The buttons belong to the home page, so it is brought back before each click.
        h->ukazUvod();
        QTest::mouseClick(tlacitkoListy(text), Qt::LeftButton);
        QCOMPARE(h->viditelnaStranka(), h->stranka(id));
        ModulovaStranka* s = h->stranka(id);
        const bool kryta = id == QStringLiteral("Ucty") || id == QStringLiteral("Auta");
        QCOMPARE(s->jeKryta(), kryta);
        // The timer has to run only while the application is active. A test window that is left in
        // the background satisfies the check through the second condition.
        QCOMPARE(h->casovac().isActive() || QGuiApplication::applicationState() != Qt::ApplicationActive, true);
        if (kryta) {
            // Nothing but switching pages and the manual until an account or car is chosen.
            for (const QString& p : s->prikazy()) {
                // On a covered page this is the full set of enabled commands; every other command
                // has to be disabled.
                const bool prechod = Stranka::prechody().contains(p) || p == ModulovaStranka::kManual;
                QCOMPARE(s->akce(p)->isEnabled(), prechod);
            }
            for (SkupinaPanel* g : s->skupiny())
                QCOMPARE(g->isEnabled(), g->titulek() == QStringLiteral("Přechod do jiného modulu"));
        }
    }

    // A chosen account uncovers the page; leaving it covers it again.
    ModulovaStranka* ucty = h->stranka(QStringLiteral("Ucty"));
    h->ukazStranku(QStringLiteral("Ucty"));
    // Uncovers the page directly in place of choosing an account, so no account data is needed.
    ucty->setKryta(false);
    QVERIFY(ucty->akce(QStringLiteral("Nový záznam"))->isEnabled());
    // spust() runs a page command by its name. This one is a switch to another module, so the
    // accounts page is left by the same path a user takes.
    ucty->spust(QStringLiteral("Rodina"));
    QCOMPARE(h->viditelnaStranka(), h->stranka(QStringLiteral("Rodina")));
    QVERIFY(ucty->jeKryta());

    h->stranka(QStringLiteral("Rodina"))->spust(QStringLiteral("Úvodní strana"));
    QCOMPARE(h->viditelnaStranka(), nullptr);
    QVERIFY(h->domov()->isVisible());
    QVERIFY(h->stranka(QStringLiteral("Auta"))->jeKryta());
    QVERIFY(!h->casovac().isActive()); // nothing to watch on the home page
    // Going home also closes the member table that the family page had opened.
    QVERIFY(!m_program->data()->sada(QStringLiteral("R")).isOpen());
}

void TestHlavni::popupPrechodZKazdeStranky()
{
    start();
    THlavniDialog* h = m_program->hlavni();
    // Each page after the first is entered straight from Energie, where the previous round ended.
    // Energie is in the list too, so choosing the page already shown must leave it visible.
    for (StrankaId id : {QStringLiteral("Rodina"), QStringLiteral("Ucty"), QStringLiteral("Penezenka"),
                         QStringLiteral("Auta"), QStringLiteral("Zaruky"), QStringLiteral("Energie")}) {
        h->ukazStranku(id);
        // The submenu is looked up by its caption; null after the loop means that the page's popup
        // lacks it.
        QMenu* prechod = nullptr;
        for (QAction* a : h->stranka(id)->popupMenu()->actions()) {
            if (a->menu() && a->text() == QStringLiteral("Přechod"))
                prechod = a->menu();
        }
        QVERIFY(prechod);
        for (QAction* a : prechod->actions()) {
            if (a->text() == QStringLiteral("Energie"))
                a->trigger();
        }
        QCOMPARE(h->viditelnaStranka(), h->stranka(QStringLiteral("Energie")));
    }
}

// Each row names the commands that must be enabled. Commands left out of the list must be
// disabled, apart from the page switches and the manual, which the test expects to be enabled at
// all times.
void TestHlavni::stavPrikazu_data()
{
    QTest::addColumn<int>("clenu");
    QTest::addColumn<QString>("pohyb");       // a command run after entering the page, or none
    QTest::addColumn<QStringList>("zapnute"); // of the page's record and sort commands

    const QString prvni = QStringLiteral("První záznam"), predchozi = QStringLiteral("Předchozí záznam"),
                  nasledujici = QStringLiteral("Následující záznam"), posledni = QStringLiteral("Poslední záznam"),
                  novy = QStringLiteral("Nový záznam"), odstranit = QStringLiteral("Odstranit záznam"),
                  editovat = QStringLiteral("Editovat záznam"), jmeno = QStringLiteral("Řadit dle jména"),
                  narozeniny = QStringLiteral("Řadit dle narozenin"), zrusit = QStringLiteral("Zrušit výběr"),
                  provest = QStringLiteral("Provést výběr");
    const QStringList vzdy{novy, zrusit, provest, Stranka::kExportCsv}; // an empty grid exports its header
    // These need a current record, so they are added only in the rows with at least one member.
    const QStringList zaznam{odstranit, editovat, jmeno, narozeniny};

    QTest::newRow("empty") << 0 << QString() << vzdy;
    // Moving in an empty table must change nothing, so the expected set equals that of the row
    // before.
    QTest::newRow("empty, Poslední") << 0 << posledni << vzdy;
    // A page is entered on its last record, so only the backward moves are enabled. With one
    // record the first and last are the same, and the state follows the last move: after entering,
    // První and Předchozí are enabled, while after První it is Následující and Poslední.
    QTest::newRow("one, entered at its end") << 1 << QString() << vzdy + zaznam + QStringList{prvni, predchozi};
    QTest::newRow("one, První") << 1 << prvni << vzdy + zaznam + QStringList{nasledujici, posledni};
    QTest::newRow("three, entered at the end") << 3 << QString() << vzdy + zaznam + QStringList{prvni, predchozi};
    // From the last of three records one step back lands on the middle one, the only place where
    // all four moves are enabled.
    QTest::newRow("three, Předchozí") << 3 << predchozi
                                      << vzdy + zaznam + QStringList{prvni, predchozi, nasledujici, posledni};
    QTest::newRow("three, První") << 3 << prvni << vzdy + zaznam + QStringList{nasledujici, posledni};
}

void TestHlavni::stavPrikazu()
{
    QFETCH(int, clenu);
    QFETCH(QString, pohyb);
    QFETCH(QStringList, zapnute);

    pridejCleny(clenu);
    start();
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Rodina"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Rodina"));
    // Confirms that the seeded rows reached the grid before any command state is judged.
    QCOMPARE(s->mrizka()->model()->rowCount(), clenu);
    if (!pohyb.isEmpty())
        s->akce(pohyb)->trigger();

    QList<QAction*> popupAkce;
    // A std::function, because the lambda calls itself for submenus. It collects only entries that
    // run something, leaving out separators and the submenu entries themselves.
    std::function<void(QMenu*)> sber = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                sber(a->menu());
            else if (!a->isSeparator())
                popupAkce.append(a);
        }
    };
    sber(s->popupMenu());

    for (const QString& p : s->prikazy()) {
        const bool prechod = Stranka::prechody().contains(p) || p == ModulovaStranka::kManual;
        const bool ocekavane = prechod || zapnute.contains(p);
        QVERIFY2(s->akce(p)->isEnabled() == ocekavane, qPrintable(p));
    }
    // The popup is checked against the same list as the page commands, by caption, so both ways to
    // a command must agree on whether it is enabled.
    for (QAction* a : popupAkce) {
        const bool ocekavane = Stranka::prechody().contains(a->text()) || zapnute.contains(a->text());
        QVERIFY2(a->isEnabled() == ocekavane, qPrintable(a->text()));
    }
    // The current record is the one the grid shows in bold.
    QCOMPARE(s->mrizka()->aktualniRadek(), m_program->data()->sada(QStringLiteral("R")).position());
}

// A layout is written as one string: entries are joined by "|", a separator is "-", and a submenu
// is its caption followed by its entries in square brackets.
void TestHlavni::popupRozvrh_data()
{
    QTest::addColumn<StrankaId>("id");
    QTest::addColumn<QString>("rozvrh");

    // Every page's own tools and the export follow the record commands.
    const QString navigace = QStringLiteral(
        "První záznam|Předchozí záznam|Následující záznam|Poslední záznam|-|Nový záznam|Odstranit záznam|"
        "Editovat záznam|");
    const QString zacatek = navigace + QStringLiteral("Exportovat do CSV…|-|");
    const QString prechod =
        QStringLiteral("|-|Přechod[Úvodní strana|-|Automobil|Energie|Peněženka|Rodina|Účty|Záruky]");
    QTest::newRow("Rodina") << QStringLiteral("Rodina")
                            << zacatek +
                                   QStringLiteral("Řazení a výběry[Řadit dle jména|Řadit dle narozenin|-|Zrušit výběr|"
                                                  "Provést výběr]") +
                                   prechod;
    // Built from navigace rather than zacatek, because the accounts page puts its import between
    // the record commands and the export.
    QTest::newRow("Účty") << QStringLiteral("Ucty")
                          << navigace + QStringLiteral("Importovat výpis…|Exportovat do CSV…|-|") +
                                 QStringLiteral("Řazení a výběry[Řadit dle datumu|Řadit dle částky|Řadit dle textu|-|"
                                                "Zrušit výběr|Provést výběr]|Statistika a tisk[Měsíční pohyby|"
                                                "Roční pohyby|-|Náhled|Tisk]") +
                                 prechod;
    QTest::newRow("Peněženka") << QStringLiteral("Penezenka")
                               << zacatek +
                                      QStringLiteral(
                                          "Řazení a výběry[Řadit dle datumu|Řadit dle částky|Řadit dle textu|"
                                          "Řadit dle osoby|-|Zrušit výběr|Provést výběr]|Statistika a "
                                          "tisk[Měsíční pohyby|Roční pohyby|-|Náhled|Tisk]") +
                                      prechod;
    QTest::newRow("Automobil") << QStringLiteral("Auta")
                               << zacatek +
                                      QStringLiteral("Řazení a výběry[Řadit dle datumu|Řadit dle ujet. km|Řadit dle "
                                                     "řidiče|Řadit dle textu|-|Zrušit výběr|Provést výběr]|Statistika "
                                                     "a tisk[Měsíční tankování|Roční tankování|Průměrná spotřeba|-|"
                                                     "Náhled|Tisk]") +
                                      prechod;
    // The print submenu starts with a separator, as this page has no statistics entries to stand
    // above it.
    QTest::newRow("Záruky") << QStringLiteral("Zaruky")
                            << zacatek +
                                   QStringLiteral("Řazení a výběry[Řadit dle pořízení|Řadit dle popisu|Řadit dle "
                                                  "poř.ceny|-|Zrušit výběr|Provést výběr]|Tisk[-|Náhled|Tisk]") +
                                   prechod;
    QTest::newRow("Energie") << QStringLiteral("Energie")
                             << zacatek +
                                    QStringLiteral("Řazení a výběry[Řadit dle data|Řadit dle energie|Řadit dle "
                                                   "spotřeby|-|Zrušit výběr|Provést výběr]|Statistika[Vybrané období|"
                                                   "-|Měsíční spotřeba|Roční spotřeba]") +
                                    prechod;
}

void TestHlavni::popupRozvrh()
{
    QFETCH(StrankaId, id);
    QFETCH(QString, rozvrh);
    start();
    // Turns a menu into the notation of the data rows, calling itself for submenus. For example, a
    // submenu Tisk holding a separator, Náhled and Tisk becomes "Tisk[-|Náhled|Tisk]". A changed
    // caption, order or separator therefore fails the comparison.
    std::function<QString(QMenu*)> text = [&](QMenu* m) {
        QStringList casti;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                casti << QStringLiteral("-");
            else if (a->menu())
                casti << a->text() + QLatin1Char('[') + text(a->menu()) + QLatin1Char(']');
            else
                casti << a->text();
        }
        return casti.join(QLatin1Char('|'));
    };
    QCOMPARE(text(m_program->hlavni()->stranka(id)->popupMenu()), rozvrh);
}

void TestHlavni::popupSpoustiPrikazyBocnihoPanelu()
{
    start();
    TDataModule1* data = m_program->data();
    DataError chyba;
    // The records are added through the program's own dataset, so it has to be opened here, before
    // the page is shown.
    QVERIFY(data->sada(QStringLiteral("Z")).open(&chyba));
    // Fén comes first and Televize last both by price and by name, while Pračka is first in the
    // order of entry. The rows can show that a sort took place but not which one, so order() is
    // checked as well.
    const QList<QPair<QString, int>> zbozi{
        {QStringLiteral("Pračka"), 9000}, {QStringLiteral("Fén"), 400}, {QStringLiteral("Televize"), 12000}};
    for (const auto& [nazev, cena] : zbozi) {
        QVERIFY(data->sada(QStringLiteral("Z")).append(&chyba));
        QVERIFY(data->sada(QStringLiteral("Z")).setValue("NAZEV", nazev, &chyba));
        QVERIFY(data->sada(QStringLiteral("Z")).setInteger("CENA", cena, &chyba));
        QVERIFY(data->sada(QStringLiteral("Z")).post(&chyba));
    }
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Zaruky"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Zaruky"));

    // Keyed by caption, so that popup entries can be matched with the side panel buttons and
    // triggered by name.
    QHash<QString, QAction*> popup;
    std::function<void(QMenu*)> sber = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                sber(a->menu());
            else if (!a->isSeparator())
                popup.insert(a->text(), a);
        }
    };
    sber(s->popupMenu());

    // Entries spelled like their buttons are the very same commands.
    for (SkupinaPanel* g : s->skupiny()) {
        for (QToolButton* b : g->findChildren<QToolButton*>()) {
            // A matching caption has to mean the same QAction object, not just a similar one. The
            // price sort is spelled "poř.ceny" in the popup and "poř. ceny" on the panel, so it is
            // not matched here; the end of the test compares the two by their effect.
            if (b->defaultAction() && popup.contains(b->defaultAction()->text()))
                QCOMPARE(popup.value(b->defaultAction()->text()), b->defaultAction());
        }
    }

    popup.value(QStringLiteral("Řadit dle poř.ceny"))->trigger();
    QCOMPARE(data->sada(QStringLiteral("Z")).order(), QStringLiteral("CENA"));
    QCOMPARE(s->textRazeni(), QStringLiteral("řazeno dle poř. ceny"));
    // The choice is in the settings as soon as the sort has run, while the page is still open.
    QCOMPARE(Nastaveni::ctiText(QStringLiteral("Zaruky"), QStringLiteral("Razeni"), QString()), QStringLiteral("4"));
    popup.value(QStringLiteral("První záznam"))->trigger();
    QCOMPARE(data->sada(QStringLiteral("Z")).text("NAZEV"), QStringLiteral("Fén"));

    popup.value(QStringLiteral("Řadit dle popisu"))->trigger();
    QCOMPARE(data->sada(QStringLiteral("Z")).order(), QStringLiteral("NAZEV"));
    QCOMPARE(data->sada(QStringLiteral("U")).order(), QString()); // the accounts grid is not touched
    QCOMPARE(s->textRazeni(), QStringLiteral("řazeno dle popisu"));
    QCOMPARE(data->sada(QStringLiteral("Z")).text("NAZEV"), QStringLiteral("Fén")); // the current record stays current
    popup.value(QStringLiteral("Poslední záznam"))->trigger();
    QCOMPARE(data->sada(QStringLiteral("Z")).text("NAZEV"), QStringLiteral("Televize"));
    // At the last record the command that leads there is disabled.
    QVERIFY(!s->akce(QStringLiteral("Poslední záznam"))->isEnabled());

    // The side panel button runs the same sort as its popup twin.
    s->akce(QStringLiteral("Řadit dle poř. ceny"))->trigger();
    QCOMPARE(data->sada(QStringLiteral("Z")).order(), QStringLiteral("CENA"));
}

void TestHlavni::klavesyPopupuVMrizce()
{
    // F5-F8, Insert, Ctrl+Insert and Ctrl+Delete work on every module page
    // while the grid has the focus.
    pridejCleny(3);
    start();
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Rodina"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Rodina"));
    Dataset* r = s->mrizkaDataset();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    s->mrizka()->setFocus();
    // Key and the zero-based position it must lead to among three records. F8 goes to the last
    // (2), F5 to the first (0), F7 steps forward twice (1, 2) and F6 steps back (1). Each step
    // starts where the previous one ended, so their order matters.
    const QList<QPair<Qt::Key, int>> kroky{
        {Qt::Key_F8, 2}, {Qt::Key_F5, 0}, {Qt::Key_F7, 1}, {Qt::Key_F7, 2}, {Qt::Key_F6, 1}};
    for (const auto& [klavesa, pozice] : kroky) {
        QTest::keyClick(s->mrizka(), klavesa);
        QCOMPARE(r->position(), pozice);
    }
    QVERIFY(!s->akce(QStringLiteral("Následující záznam"))->shortcut().isEmpty());

    // The dialogs are told apart by class name, which lets one loop cover three unrelated types.
    const QList<QPair<QKeyCombination, QString>> dialogy{
        {QKeyCombination(Qt::Key_Insert), QStringLiteral("TRodinaNDialog")},
        {QKeyCombination(Qt::CTRL, Qt::Key_Insert), QStringLiteral("TRodinaEDialog")},
        {QKeyCombination(Qt::CTRL, Qt::Key_Delete), QStringLiteral("TRodinaODialog")}};
    for (const auto& [klavesa, trida] : dialogy) {
        // The dialog of the previous round has been open since, so the grid gets the focus back
        // before the next key.
        s->mrizka()->setFocus();
        QTest::keyClick(s->mrizka(), klavesa.key(), klavesa.keyboardModifiers());
        QWidget* dialog = nullptr;
        for (QWidget* w : Okna::vsechna()) {
            if (QString::fromLatin1(w->metaObject()->className()) == trida)
                dialog = w;
        }
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(trida));
        // Hidden rather than accepted, so the insert, edit and delete must leave the record count
        // as it was.
        dialog->hide();
    }
    QCOMPARE(r->recordCount(), 3); // nothing was confirmed
}

void TestHlavni::razeniPrezijeRestart()
{
    pridejCleny(3);
    start();
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Rodina"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Rodina"));
    s->akce(QStringLiteral("Řadit dle narozenin"))->trigger();
    QCOMPARE(s->textRazeni(), QStringLiteral("řazeno dle narození"));
    // Leaving the page and coming back within one run must keep the sort too, not only a restart.
    h->ukazUvod();
    h->ukazStranku(QStringLiteral("Rodina"));
    QCOMPARE(s->textRazeni(), QStringLiteral("řazeno dle narození"));

    start(); // a new program in the same folder
    // The old window and page died with the old program, so both pointers have to be fetched
    // again.
    h = m_program->hlavni();
    s = h->stranka(QStringLiteral("Rodina"));
    // The stored sort is not applied at startup but only when the page is first shown.
    QCOMPARE(s->textRazeni(), QString());
    h->ukazStranku(QStringLiteral("Rodina"));
    QCOMPARE(s->textRazeni(), QStringLiteral("řazeno dle narození"));
    const QAbstractItemModel* m = s->mrizka()->model();
    QCOMPARE(m->data(m->index(0, 0)).toString(), QStringLiteral("Bára")); // born 1960
    QCOMPARE(m->data(m->index(2, 0)).toString(), QStringLiteral("Adam")); // born 1980
}

void TestHlavni::vysouvatNabidky()
{
    start();
    THlavniDialog* h = m_program->hlavni();
    QTest::mouseClick(tlacitkoListy(QStringLiteral("Nevysouvat nabídky")), Qt::LeftButton);
    // The default of -1 tells a missing key from a stored 0.
    QCOMPARE(Nastaveni::ctiCislo(QStringLiteral("Nastaveni"), QStringLiteral("Nabidky"), -1), 0);
    // Zero steps means that a group opens at once. The checks look at groups on two pages that
    // were never shown, so the setting has to reach all the pages checked without a visit.
    QCOMPARE(h->stranka(QStringLiteral("Energie"))->skupiny().first()->animace(), 0);
    QTest::mouseClick(tlacitkoListy(QStringLiteral("Vysouvat nabídky")), Qt::LeftButton);
    QCOMPARE(Nastaveni::ctiCislo(QStringLiteral("Nastaveni"), QStringLiteral("Nabidky"), -1), 1);
    QCOMPARE(h->stranka(QStringLiteral("Rodina"))->skupiny().last()->animace(), 5);
}

void TestHlavni::akordeonSkupin()
{
    start();
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Energie"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Energie"));
    // On entry only the group for switching modules is open.
    for (SkupinaPanel* g : s->skupiny())
        QCOMPARE(g->otevrena(), g->titulek() == QStringLiteral("Přechod do jiného modulu"));

    // Without animation the open and closed states can be compared right after the click.
    h->setVysouvat(false);
    SkupinaPanel* nastroje = s->skupina(QStringLiteral("Nástroje"));
    QTest::mouseClick(nastroje->prepinac(), Qt::LeftButton);
    QVERIFY(nastroje->otevrena());
    QVERIFY(!nastroje->animuje()); // no steps: open at once
    for (SkupinaPanel* g : s->skupiny())
        QCOMPARE(g->otevrena(), g == nastroje);

    // Clicking another group's caption closes the others but opens nothing.
    h->setVysouvat(true);
    SkupinaPanel* statistika = s->skupina(QStringLiteral("Statistika"));
    // The first label found inside the panel is its caption. The click goes there rather than to
    // the toggle button used above.
    QTest::mouseClick(statistika->findChild<QLabel*>(), Qt::LeftButton);
    QVERIFY(!nastroje->otevrena());
    // With sliding on, otevrena() turns false at once while the closing still runs. The next line
    // keeps processing events until the animation ends, or fails on a timeout.
    QVERIFY(nastroje->animuje());
    QTRY_VERIFY(!nastroje->animuje());
    QVERIFY(!statistika->otevrena());
}

void TestHlavni::konecProgramuZapiseKontrolu()
{
    // Starts with a nonzero value, so the 0 read at the end must have been written by the exit
    // command. The default of -1 would give away a missing key.
    start("[Nastaveni]\nKontrola=3\n");
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Penezenka"));
    h->stranka(QStringLiteral("Penezenka"))->spust(QStringLiteral("Konec programu"));
    // The exit command hides the window, but the program object lives on in m_program, so its
    // settings and tables can still be inspected.
    QVERIFY(!h->isVisible());
    QCOMPARE(Nastaveni::ctiCislo(QStringLiteral("Nastaveni"), QStringLiteral("Kontrola"), -1), 0);
    // Exit must close the tables behind the module pages as well as those behind the home page
    // lists.
    QVERIFY(!m_program->data()->sada(QStringLiteral("Ucty")).isOpen());
    QVERIFY(!h->tabulky().dataset(QStringLiteral("Table1"))->isOpen());
}

void TestHlavni::poskozenaTabulkaJenProCteni()
{
    // rodina.dbf lost its last record while its header still counts three:
    // the login names the file, the records stay readable, nothing writes to it.
    pridejCleny(3);
    const QString soubor = m_dir->filePath(QStringLiteral("Data/rodina.dbf"));
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // A DBF record is one flag byte followed by its fields at fixed lengths, so the sum gives the
    // record size.
    qint64 delkaZaznamu = 1; // the deletion flag
    for (const DbfFieldDef& p : Rodina::pole())
        delkaZaznamu += p.length;
    // Cuts off the end-of-file byte and one whole record. The header stays untouched, so it claims
    // three records while only two are present.
    QVERIFY(f.resize(f.size() - 1 - delkaZaznamu));
    f.close();
    // Keeps the damaged file's bytes for the comparison at the end; a failed read gives an empty
    // array, which would not match.
    const QByteArray pred = [&] {
        QFile g(soubor);
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    }();

    // Has to exist before start(), because the message about the damaged file appears during the
    // start and is collected here.
    ZpravySkript zpravy;
    start();
    QStringList texty;
    for (const auto& z : zpravy.zpravy)
        texty << z.text;
    QVERIFY2(texty.join(QLatin1Char('\n')).contains(QStringLiteral("„rodina.dbf“")), qPrintable(texty.join('|')));
    QVERIFY(texty.join(QLatin1Char('\n')).contains(QStringLiteral("jen pro čtení")));
    THlavniDialog* h = m_program->hlavni();
    // The home page counts the records really present, not the number in the header.
    QCOMPARE(h->domov()->pocet(HlavniPanel::VlevoNahore), QStringLiteral("2"));
    h->ukazStranku(QStringLiteral("Rodina"));
    QCOMPARE(h->stranka(QStringLiteral("Rodina"))->mrizkaDataset()->recordCount(), 2);
    // Ends the program before reading the file again, so that anything written while closing would
    // show up as well.
    m_program.reset();
    QFile g(soubor);
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(), pred);
}

void TestHlavni::tlacitkaSeznamuClenu()
{
    // The home list's buttons open the family dialogs on the home table; a
    // member may see and delete only his own record.
    pridejCleny(3);
    start();
    THlavniDialog* h = m_program->hlavni();
    // Returns a visible window of the given class, or null. The cast gives the last return the
    // same type as the first, which a lambda with a deduced return type requires.
    auto ukazany = [](const char* trida) {
        for (QWidget* w : Okna::vsechna()) {
            if (w->isVisible() && QByteArray(w->metaObject()->className()) == trida)
                return w;
        }
        return static_cast<QWidget*>(nullptr);
    };
    // Still the administrator here, so adding a member is allowed.
    h->domov()->pridat(HlavniPanel::VlevoNahore)->click();
    QWidget* novy = ukazany("TRodinaNDialog");
    QVERIFY(novy);
    novy->hide();

    // Logs the administrator out with an empty name before Adam logs in.
    h->nastavUzivatele(QString());
    h->nastavUzivatele(QStringLiteral("Adam"));
    Dataset* seznam = h->tabulky().dataset(QStringLiteral("Table4"));
    QCOMPARE(seznam->text("OSOBA"), QStringLiteral("Cyril")); // the last by name
    ZpravySkript zpravy;
    // The signals are emitted directly, so the test does not depend on whether the buttons are
    // enabled at that moment. The current record is Cyril's, so Adam must be refused both times,
    // with a message in place of a dialog.
    Q_EMIT h->domov()->odstranitZeSeznamu(HlavniPanel::VlevoNahore);
    Q_EMIT h->domov()->podrobnostiSeznamu(HlavniPanel::VlevoNahore);
    QCOMPARE(zpravy.zpravy.size(), 2);
    QCOMPARE(zpravy.zpravy[0].text, Rodina::kNesmiOdstranit);
    QCOMPARE(zpravy.zpravy[1].text, Rodina::kNesmiPodrobnosti);
    QVERIFY(!ukazany("TRodinaODialog") && !ukazany("TRodinaPDialog"));
    // Moves to Adam's own record, where the same request must open the dialog and add no third
    // message.
    QVERIFY(seznam->locate("OSOBA", QStringLiteral("Adam")));
    Q_EMIT h->domov()->podrobnostiSeznamu(HlavniPanel::VlevoNahore);
    QWidget* podrobnosti = ukazany("TRodinaPDialog");
    QVERIFY(podrobnosti);
    podrobnosti->hide();
    QCOMPARE(zpravy.zpravy.size(), 2);
}

void TestHlavni::vyprazdnenySeznamZakazeTlacitka()
{
    // Deleting the last record from the home page leaves nothing to show or delete.
    pridejCleny(1);
    start();
    THlavniDialog* h = m_program->hlavni();
    HlavniPanel* domov = h->domov();
    // The details and delete buttons become enabled once the list has the focus, which needs an
    // active window. Activation is asynchronous, hence the wait.
    h->activateWindow();
    domov->seznam(HlavniPanel::VlevoNahore)->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return domov->podrobnosti(HlavniPanel::VlevoNahore)->isEnabled(); }));
    QVERIFY(domov->odstranit(HlavniPanel::VlevoNahore)->isEnabled());
    DataError chyba;
    // Deletes through the table itself, without the dialog, so the home page learns of it only
    // from the obnovPocty() call that follows.
    QVERIFY2(h->tabulky().dataset(QStringLiteral("Table4"))->remove(&chyba), qPrintable(chyba.message));
    h->obnovPocty();
    QCOMPARE(domov->pocet(HlavniPanel::VlevoNahore), QStringLiteral("0"));
    QVERIFY(!domov->podrobnosti(HlavniPanel::VlevoNahore)->isEnabled());
    QVERIFY(!domov->odstranit(HlavniPanel::VlevoNahore)->isEnabled());
    // Adding stays possible, since it needs no current record.
    QVERIFY(domov->pridat(HlavniPanel::VlevoNahore)->isEnabled());
}

void TestHlavni::sloupceSeznamuVyplniSirku()
{
    // The wallet's home list: date, spacer, amount. The amount column ends at
    // the list's edge, so a long amount is elided rather than cut short.
    start();
    MrizkaZaznamu* seznam = m_program->hlavni()->domov()->seznam(HlavniPanel::VpravoDole);
    // Column widths are final only after the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(seznam));
    const int sloupcu = seznam->model()->columnCount();
    QCOMPARE(sloupcu, 3);
    int soucet = 0;
    for (int i = 0; i < sloupcu; ++i)
        soucet += seznam->columnWidth(i);
    // Any gap or overhang at the right edge would make the sum differ from the visible width.
    QCOMPARE(soucet, seznam->viewport()->width());
    // The amount in column 2 must get more room than the spacer in column 1.
    QVERIFY(seznam->columnWidth(2) > seznam->columnWidth(1));
}

void TestHlavni::chybaTabulkyUkonciAkci()
{
    start();
    ZpravySkript zpravy;
    // Removed only after the start, so that the failure comes up when the page is entered and not
    // during the login.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("Data/zaruky.dbf"))));
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Zaruky"));
    // The failed switch must leave the home page in place instead of showing a page without its
    // data.
    QCOMPARE(h->viditelnaStranka(), nullptr);
    // One failure gives exactly one message. It names the file, is an error, and offers nothing
    // but OK.
    QCOMPARE(zpravy.zpravy.size(), 1);
    QVERIFY2(zpravy.zpravy[0].text.contains(QStringLiteral("zaruky.dbf"), Qt::CaseInsensitive),
             qPrintable(zpravy.zpravy[0].text));
    QCOMPARE(zpravy.zpravy[0].typ, Zpravy::Typ::Chyba);
    QCOMPARE(zpravy.zpravy[0].tlacitka, Zpravy::Tlacitka(Zpravy::OK));
    // The program goes on.
    h->ukazStranku(QStringLiteral("Rodina"));
    QCOMPARE(h->viditelnaStranka(), h->stranka(QStringLiteral("Rodina")));
    // The count is unchanged, so opening another page raised no further error.
    QCOMPARE(zpravy.zpravy.size(), 1);
}

void TestHlavni::dialogBlokujeHlavniOkno()
{
    pridejCleny(1);
    start();
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Rodina"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Rodina"));
    Dataset& r = m_program->data()->sada(QStringLiteral("R"));
    auto* pridani = Okna::dej<TRodinaNDialog>();

    // spust() returns while the dialog is still open, which is why the following checks can look
    // at it and at the blocked window.
    s->spust(QStringLiteral("Nový záznam"));
    QVERIFY(pridani->isVisible());
    QVERIFY(pridani->isEnabled());
    QVERIFY(!h->isEnabled());
    // The new record exists only as a pending insert until the dialog is confirmed.
    QCOMPARE(r.state(), Dataset::State::Insert);
    pridani->reject(); // Esc or the close box
    QVERIFY(h->isEnabled());
    QCOMPARE(r.state(), Dataset::State::Browse); // the unposted record is gone
    QCOMPARE(r.recordCount(), 1);

    // A double click on a grid with records edits; the dialog closes the edit again.
    const QRect radek = s->mrizka()->visualRect(s->mrizka()->model()->index(0, 0));
    // An item view receives mouse events on its viewport, and visualRect() uses the viewport's
    // coordinates, so the click is sent there and not to the grid itself.
    QTest::mouseDClick(s->mrizka()->viewport(), Qt::LeftButton, {}, radek.center());
    QCOMPARE(r.state(), Dataset::State::Edit);
    auto* editace = Okna::dej<TRodinaEDialog>();
    QVERIFY(editace->isVisible());
    QVERIFY(!h->isEnabled());
    // Closing the window must end the edit just as reject() ended the insert above, without
    // leaving the table in Edit state.
    editace->close();
    QVERIFY(h->isEnabled());
    QCOMPARE(r.state(), Dataset::State::Browse);
}

// Supplies main() with an application object and runs all the slots. The .moc include below is
// needed because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestHlavni)
#include "TestHlavni.moc"
