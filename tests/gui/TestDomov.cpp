// The home page as a user meets it: the members' buttons and their
// refusals, the counts after work on a module page, the nearest birthday,
// and lists that show every value whole.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "Dataset.h"
#include "HlavniPanel.h"
#include "Hodiny.h"
#include "ModulovaStranka.h"
#include "MrizkaZaznamu.h"
#include "PenezenkaPanel.h"
#include "PohybDialog.h"
#include "RodinaLogika.h"
#include "Spusteny.h"
#include "TPenezenkaNDialog.h"
#include "TPrihlaseniDialog.h"
#include "TRodinaNDialog.h"
#include "ClenFormular.h"
#include "DatumEdit.h"
#include "TestTabulky.h"
#include "ZpravySkript.h"
#include "Cile.h"
#include "PenezenkaData.h"
#include "RodinaData.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// A dialog that exists but is hidden does not count, because the program keeps its windows and
// shows them again. The class name must match exactly; a derived class is not found. Returns null
// when no such window shows.
QWidget* ukazany(const QString& trida)
{
    for (QWidget* w : Okna::vsechna()) {
        if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == trida)
            return w;
    }
    return nullptr;
}

// Gives the texts in the order the list shows them, so comparing the result checks the sorting as
// well as the content.
QStringList radky(const MrizkaZaznamu* seznam, int sloupec = 0)
{
    QStringList out;
    for (int r = 0; r < seznam->model()->rowCount(); ++r)
        out << seznam->model()->data(seznam->model()->index(r, sloupec)).toString();
    return out;
}

} // namespace

// A test first fills m_dir with an installation and its records, then calls start(), which runs
// the program on that folder and leaves it at the home page with a user set. From there the test
// works through the widgets and reads the page again. The program is started once for each data
// row, so nothing entered in one row is seen by the next.
class TestDomov : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The days to a birthday are counted from today, so the expected numbers hold for this date
    // alone.
    void initTestCase() { Hodiny::nastavDnes(QDate(2004, 6, 15)); }
    void cleanupTestCase() { Hodiny::nastavDnes({}); }
    void cleanup()
    {
        // The program goes first: it works with tables in the folder, and the folder is deleted
        // with m_dir.
        m_program.reset();
        m_dir.reset();
    }

    void pripady_data();
    void pripady();
    void hodnotySeznamuCele_data();
    void hodnotySeznamuCele();
    void hotovostPoNahrazeniTabulky();
    void dlouheJmenoNarozenin();

private:
    void start(const QString& uzivatel);

    // The order of these two matters as well, since members are destroyed from the last to the
    // first: the program ends before its folder is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Spusteny> m_program;
};

// Needs m_dir with the tables already written, because the home page is to show them from the
// start on.
void TestDomov::start(const QString& uzivatel)
{
    m_program = std::make_unique<Spusteny>(m_dir->path());
    THlavniDialog* h = m_program->hlavni();
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    // Sets the user directly, without going through the login. The login window is then hidden and
    // the main window activated, since the tests move the keyboard focus and a window that is not
    // active gives none.
    h->nastavUzivatele(uzivatel);
    Okna::dej<TPrihlaseniDialog>()->hide();
    h->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h));
}

void TestDomov::pripady_data()
{
    QTest::addColumn<QStringList>("clenove"); // "name|date of birth", written before the start
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("krok");     // what the user does on the home page or a module page
    QTest::addColumn<QString>("vybrany");  // the member clicked in the home list first
    QTest::addColumn<QString>("dialog");   // the window it opens, or none
    QTest::addColumn<QString>("zprava");   // the refusal it shows, or none
    QTest::addColumn<QStringList>("pocty"); // the four counts afterwards
    QTest::addColumn<QStringList>("seznam"); // the members' list afterwards
    QTest::addColumn<QString>("nejblizsi"); // the nearest birthday's name and days

    // Today is 15.6.2004: Adam is 204 days away, Cyril 259, Bára 24.
    const QStringList dva{u"Adam|5.1.1980"_s, u"Cyril|1.3.1970"_s};
    // Both the expected list and the counts are those of an unchanged family, so a refused or
    // merely opened action must leave them as they are. The counts stand in the order members,
    // accounts, cars, wallet.
    const QStringList oba{u"Adam"_s, u"Cyril"_s};
    const QString admin = u"administrátor"_s;
    const QString p = u"TRodinaPDialog"_s, o = u"TRodinaODialog"_s;
    const QStringList nuly{u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    const QStringList dvaClenove{u"2"_s, u"0"_s, u"0"_s, u"0"_s};

    // With no member there is nothing to act on: the three empty cases expect neither a window nor
    // a message, and no birthday.
    QTest::newRow("empty family: details") << QStringList() << admin << u"podrobnosti"_s << QString() << QString()
                                           << QString() << nuly << QStringList() << QString();
    QTest::newRow("empty family: double click") << QStringList() << admin << u"dvojklik"_s << QString() << QString()
                                                << QString() << nuly << QStringList() << QString();
    QTest::newRow("empty family: delete") << QStringList() << admin << u"odstranit"_s << QString() << QString()
                                          << QString() << nuly << QStringList() << QString();
    // A member may open details and deletion for the own record. The window is only opened here,
    // not confirmed, so both members are still there afterwards.
    QTest::newRow("own details") << dva << u"Adam"_s << u"podrobnosti"_s << u"Adam"_s << p << QString() << dvaClenove
                                 << oba << u"Adam 204"_s;
    QTest::newRow("own details, double click") << dva << u"Adam"_s << u"dvojklik"_s << u"Adam"_s << p << QString()
                                               << dvaClenove << oba << u"Adam 204"_s;
    QTest::newRow("own deletion") << dva << u"Adam"_s << u"odstranit"_s << u"Adam"_s << o << QString() << dvaClenove
                                  << oba << u"Adam 204"_s;
    // For another member's record a refusal comes in place of the window, and a double click must
    // be held to the same rule as the button.
    QTest::newRow("another's details") << dva << u"Adam"_s << u"podrobnosti"_s << u"Cyril"_s << QString()
                                       << Rodina::kNesmiPodrobnosti << dvaClenove << oba << u"Adam 204"_s;
    QTest::newRow("another's details, double click") << dva << u"Adam"_s << u"dvojklik"_s << u"Cyril"_s << QString()
                                                     << Rodina::kNesmiPodrobnosti << dvaClenove << oba
                                                     << u"Adam 204"_s;
    QTest::newRow("another's deletion") << dva << u"Adam"_s << u"odstranit"_s << u"Cyril"_s << QString()
                                        << Rodina::kNesmiOdstranit << dvaClenove << oba << u"Adam 204"_s;
    // The administrator gets the window for the same record that Adam is refused.
    QTest::newRow("administrator, another's details") << dva << admin << u"podrobnosti"_s << u"Cyril"_s << p
                                                      << QString() << dvaClenove << oba << u"Adam 204"_s;
    QTest::newRow("administrator, another's deletion") << dva << admin << u"odstranit"_s << u"Cyril"_s << o
                                                       << QString() << dvaClenove << oba << u"Adam 204"_s;
    // An expense raises the wallet's count by one like any other entry, and the counts must be
    // fresh on coming back from the page.
    QTest::newRow("wallet entry on its page, then home")
        << dva << admin << u"penezenka"_s << QString() << QString() << QString()
        << QStringList{u"2"_s, u"0"_s, u"0"_s, u"1"_s} << oba << u"Adam 204"_s;
    // Bára is written last but belongs between Adam and Cyril. Her birthday on 9.7. is 15 + 9 = 24
    // days away, so she also takes Adam's place as the nearest.
    QTest::newRow("member added on the Family page, then home")
        << dva << admin << u"rodina"_s << QString() << QString() << QString()
        << QStringList{u"3"_s, u"0"_s, u"0"_s, u"0"_s} << QStringList{u"Adam"_s, u"Bára"_s, u"Cyril"_s}
        << u"Bára 24"_s;
    QTest::newRow("member added from the home page")
        << QStringList() << admin << u"pridat"_s << QString() << QString() << QString()
        << QStringList{u"1"_s, u"0"_s, u"0"_s, u"0"_s} << QStringList{u"Bára"_s} << u"Bára 24"_s;
}

void TestDomov::pripady()
{
    QFETCH(QStringList, clenove);
    QFETCH(QString, uzivatel);
    QFETCH(QString, krok);
    QFETCH(QString, vybrany);
    QFETCH(QString, dialog);
    QFETCH(QString, zprava);
    QFETCH(QStringList, pocty);
    QFETCH(QStringList, seznam);
    QFETCH(QString, nejblizsi);

    m_dir = std::make_unique<QTemporaryDir>();
    DataError chyba;
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    const QString data = Katalog::slozkaDat(m_dir->path());
    // Written before the program starts, so the page has to show these records without any work by
    // the user.
    QVERIFY(TestTabulky::zapis(data, Rodina::kSoubor, Rodina::pole(), {"OSOBA", "NAROZENINY"}, clenove));
    start(uzivatel);
    THlavniDialog* h = m_program->hlavni();
    HlavniPanel* domov = h->domov();
    MrizkaZaznamu* clenoveSeznam = domov->seznam(HlavniPanel::VlevoNahore);
    // No list has the focus yet, so there is no record the two buttons could be about. Adding
    // needs no record and stays possible.
    QVERIFY(!domov->podrobnosti(HlavniPanel::VlevoNahore)->isEnabled());
    QVERIFY(!domov->odstranit(HlavniPanel::VlevoNahore)->isEnabled());
    QVERIFY(domov->pridat(HlavniPanel::VlevoNahore)->isEnabled());

    // Entering a list enables its two record buttons when it has records,
    // and never those of another list.
    clenoveSeznam->setFocus();
    QTRY_VERIFY(clenoveSeznam->hasFocus());
    QCOMPARE(domov->podrobnosti(HlavniPanel::VlevoNahore)->isEnabled(), !clenove.isEmpty());
    QCOMPARE(domov->odstranit(HlavniPanel::VlevoNahore)->isEnabled(), !clenove.isEmpty());
    for (HlavniPanel::Seznam s : {HlavniPanel::VpravoNahore, HlavniPanel::VlevoDole, HlavniPanel::VpravoDole}) {
        QVERIFY(!domov->podrobnosti(s)->isEnabled());
        QVERIFY(!domov->odstranit(s)->isEnabled());
        QVERIFY(domov->pridat(s)->isEnabled());
    }

    // For an empty or unknown name indexOf() gives -1, which makes the index invalid. The double
    // click below relies on this when the family is empty.
    const QModelIndex radek = clenoveSeznam->model()->index(int(radky(clenoveSeznam).indexOf(vybrany)), 0);
    if (!vybrany.isEmpty()) {
        QVERIFY(radek.isValid());
        QTest::mouseClick(clenoveSeznam->viewport(), Qt::LeftButton, {}, clenoveSeznam->visualRect(radek).center());
        // The click has to move the table's current record, not just the highlight: the text read
        // here comes from the dataset itself.
        QCOMPARE(h->tabulky().dataset(u"Table4"_s)->text("OSOBA"), vybrany);
    }

    // Has to exist before the step is taken, so that a message shown by the step is recorded in
    // it.
    ZpravySkript zpravy;
    if (krok == u"podrobnosti"_s) {
        // In an empty family this button is disabled, and the click has to pass without effect.
        QTest::mouseClick(domov->podrobnosti(HlavniPanel::VlevoNahore), Qt::LeftButton);
    } else if (krok == u"odstranit"_s) {
        QTest::mouseClick(domov->odstranit(HlavniPanel::VlevoNahore), Qt::LeftButton);
    } else if (krok == u"dvojklik"_s) {
        // Without a row the double click lands on the empty area near the top of the list.
        const QPoint kde = radek.isValid() ? clenoveSeznam->visualRect(radek).center() : QPoint(20, 10);
        QTest::mouseDClick(clenoveSeznam->viewport(), Qt::LeftButton, {}, kde);
    } else if (krok == u"pridat"_s) {
        QTest::mouseClick(domov->pridat(HlavniPanel::VlevoNahore), Qt::LeftButton);
        // The click comes back with the dialog still open, so the test can go on to fill it in.
        auto* d = Okna::dej<TRodinaNDialog>();
        QVERIFY(d->isVisible());
        d->formular()->jmeno()->setText(u"Bára"_s);
        // The name is set as a whole, but the date is typed, so that it goes through the field's
        // handling of keys as it would for a user.
        QTest::keyClicks(d->formular()->narozeniny(), u"9.7.1960"_s);
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        // The dialog closes itself once the record is accepted; still being visible would mean
        // that it refused the input.
        QVERIFY(!d->isVisible());
    } else if (krok == u"penezenka"_s) {
        h->ukazStranku(u"Penezenka"_s);
        h->stranka(u"Penezenka"_s)->spust(u"Nový záznam"_s);
        auto* d = Okna::dej<TPenezenkaNDialog>();
        QVERIFY(d->isVisible());
        d->datum()->setText(u"14.6.2004"_s);
        QTest::keyClicks(d->castka(), u"-150"_s);
        d->popis()->setEditText(u"Chléb"_s);
        d->osoba()->setText(u"Adam"_s);
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // The way home is a command of the page too. The counts are read only after it, when the
        // home page shows again.
        h->stranka(u"Penezenka"_s)->spust(u"Úvodní strana"_s);
    } else if (krok == u"rodina"_s) {
        h->ukazStranku(u"Rodina"_s);
        h->stranka(u"Rodina"_s)->spust(u"Nový záznam"_s);
        auto* d = Okna::dej<TRodinaNDialog>();
        QVERIFY(d->isVisible());
        d->formular()->jmeno()->setText(u"Bára"_s);
        QTest::keyClicks(d->formular()->narozeniny(), u"9.7.1960"_s);
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        h->stranka(u"Rodina"_s)->spust(u"Úvodní strana"_s);
    }

    // No class is called "-", so a case without a dialog gives null here and the next line covers
    // both kinds.
    QWidget* otevreny = ukazany(dialog.isEmpty() ? u"-"_s : dialog);
    QCOMPARE(otevreny != nullptr, !dialog.isEmpty());
    // Catches the wrong one of the two windows, for instance deletion opening where details were
    // asked for.
    for (const QString& jiny : {u"TRodinaPDialog"_s, u"TRodinaODialog"_s}) {
        if (jiny != dialog)
            QVERIFY2(!ukazany(jiny), qPrintable(jiny));
    }
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.zpravy.isEmpty());
    } else {
        // Exactly one message: a double click that reported its refusal twice would fail here.
        QCOMPARE(zpravy.zpravy.size(), 1);
        QCOMPARE(zpravy.zpravy[0].text, zprava);
        QCOMPARE(zpravy.zpravy[0].druh, Zpravy::Druh::Chyba);
        QCOMPARE(zpravy.zpravy[0].typ, Zpravy::Typ::Chyba);
        QCOMPARE(zpravy.zpravy[0].titulek, u"Kvelbor 2004"_s);
        QCOMPARE(zpravy.zpravy[0].tlacitka, Zpravy::Tlacitka(Zpravy::OK));
    }
    if (otevreny)
        otevreny->hide();

    const QStringList videne{domov->pocet(HlavniPanel::VlevoNahore), domov->pocet(HlavniPanel::VpravoNahore),
                             domov->pocet(HlavniPanel::VlevoDole), domov->pocet(HlavniPanel::VpravoDole)};
    QCOMPARE(videne, pocty);
    QCOMPARE(radky(clenoveSeznam), seznam);
    const QStringList narozeniny = domov->narozeniny();
    // The four texts are name, date, age and days. The first and the last are joined, as in "Adam
    // 204"; without members all four are empty.
    if (nejblizsi.isEmpty())
        QCOMPARE(narozeniny, QStringList(4, QString()));
    else
        QCOMPARE(narozeniny[0] + u' ' + narozeniny[3], nejblizsi);
    if (clenove.isEmpty() && seznam.isEmpty()) {
        QVERIFY(!domov->podrobnosti(HlavniPanel::VlevoNahore)->isEnabled());
        QVERIFY(!domov->odstranit(HlavniPanel::VlevoNahore)->isEnabled());
    }
}

// A row names the list by its number, the table behind it and the fields to fill. The wide value
// stands beside a short one, so a width taken from the wrong record would cut the other.
void TestDomov::hodnotySeznamuCele_data()
{
    QTest::addColumn<int>("seznam");
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QList<QByteArray>>("pole");
    QTest::addColumn<QStringList>("zaznamy");
    QTest::addColumn<bool>("bezPosunu"); // every value fits without scrolling sideways

    // The widest values each field can hold beside ordinary ones.
    QTest::newRow("wallet: the widest amounts")
        << int(HlavniPanel::VpravoDole) << Penezenka::kSoubor << QList<QByteArray>{"DATUM", "CASTKA"}
        << QStringList{u"28.12.2004|-99999999999,99"_s, u"1.1.2004|5000"_s, u"2.1.2004|-45,5"_s,
                       u"3.1.2004|99999999999,99"_s}
        << true;
    QTest::newRow("accounts: a 20-digit number")
        << int(HlavniPanel::VpravoNahore) << Cile::kUcty << QList<QByteArray>{"CISLO"}
        << QStringList{u"12345678901234567890"_s, u"19-2000145399/0800"_s} << true;
    QTest::newRow("cars: long plate and kind")
        << int(HlavniPanel::VlevoDole) << Cile::kAuta << QList<QByteArray>{"SPZ", "DRUH"}
        << QStringList{u"WWWWWWWWWWWWWWW|Škoda Octavia Combi 2.0 TDI Elegance s tažným"_s, u"1AB 2345|Fabia"_s}
        << false;
    QTest::newRow("members: a name of fifty letters")
        << int(HlavniPanel::VlevoNahore) << Rodina::kSoubor << QList<QByteArray>{"OSOBA", "NAROZENINY"}
        << QStringList{u"Maximiliána Wolfgangová-Převrátilová z Dlouhé Vsi|1.2.1990"_s, u"Jan|3.3.1980"_s} << false;
}

void TestDomov::hodnotySeznamuCele()
{
    QFETCH(int, seznam);
    QFETCH(QString, tabulka);
    QFETCH(QList<QByteArray>, pole);
    QFETCH(QStringList, zaznamy);
    QFETCH(bool, bezPosunu);

    m_dir = std::make_unique<QTemporaryDir>();
    DataError chyba;
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    // The fields come from the catalogue by the table's name, so the table is laid out as the
    // program expects it.
    QVERIFY(TestTabulky::zapis(Katalog::slozkaDat(m_dir->path()), tabulka, *Katalog::poleTabulky(tabulka), pole,
                               zaznamy));
    start(u"administrátor"_s);
    MrizkaZaznamu* m = m_program->hlavni()->domov()->seznam(HlavniPanel::Seznam(seznam));
    // Column widths depend on the size the list really gets, so they are measured only once it is
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QCOMPARE(m->model()->rowCount(), zaznamy.size());

    // The delegate's margins on either side of the text.
    const int okraj = 2 * (m->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m) + 1);
    int soucet = 0;
    for (int c = 0; c < m->model()->columnCount(); ++c) {
        soucet += m->columnWidth(c);
        for (int r = 0; r < m->model()->rowCount(); ++r) {
            const QString text = m->model()->data(m->model()->index(r, c)).toString();
            if (text.isEmpty())
                continue; // the wallet's narrow spacer
            // Measured with the list's own font, so the test holds for whatever font and style the
            // machine has.
            QVERIFY2(m->columnWidth(c) >= m->fontMetrics().horizontalAdvance(text) + okraj,
                     qPrintable(u"%1: %2 px"_s.arg(text).arg(m->columnWidth(c))));
        }
    }
    // The last column ends at the list's edge when everything fits.
    QVERIFY(soucet >= m->viewport()->width());
    // The columns together are exactly as wide as the list: one pixel more would bring up a scroll
    // bar, one less would leave a strip at the edge.
    if (bezPosunu) {
        QCOMPARE(soucet, m->viewport()->width());
        QTRY_COMPARE(m->horizontalScrollBar()->maximum(), 0);
    } else {
        // What is wider than the list is reached by scrolling, not cut.
        QVERIFY(soucet > m->viewport()->width());
        // The list scrolls by pixels, so the range is what sticks out: columns of 700 px in a list
        // of 500 px give 200. The range is set with the layout, hence the waiting comparison.
        QTRY_COMPARE(m->horizontalScrollBar()->maximum(), soucet - m->viewport()->width());
    }
}

void TestDomov::hotovostPoNahrazeniTabulky()
{
    // A restore by another program puts a new wallet table in place while
    // the wallet page shows: the balance follows the rows at once.
    m_dir = std::make_unique<QTemporaryDir>();
    DataError chyba;
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    const QString data = Katalog::slozkaDat(m_dir->path());
    const QList<QByteArray> pole{"DATUM", "CASTKA", "POPIS"};
    QVERIFY(TestTabulky::zapis(data, Penezenka::kSoubor, *Katalog::poleTabulky(Penezenka::kSoubor), pole,
                               {u"1.6.2004|500|Výplata"_s, u"2.6.2004|-200|Nákup"_s}));
    start(u"administrátor"_s);
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(u"Penezenka"_s);
    auto* stranka = static_cast<PenezenkaPanel*>(h->stranka(u"Penezenka"_s));
    // 500 - 200 = 300, the balance before the table is exchanged.
    QCOMPARE(stranka->hotovost(), u"300"_s);

    // The new table is built in a folder of its own and moved in complete, so the program does not
    // meet a half-written one.
    QTemporaryDir jinde;
    QVERIFY(TestTabulky::zaloz(jinde.path(), Penezenka::kSoubor, *Katalog::poleTabulky(Penezenka::kSoubor), pole,
                               {u"3.6.2004|1000|Z obnovy"_s, u"4.6.2004|-1,5|Z obnovy"_s, u"5.6.2004|20|Z obnovy"_s}));
    const QString soubor = data + u'/' + Penezenka::kSoubor;
    // QFile::rename() does not replace an existing file, so the old table has to go first.
    QVERIFY(QFile::remove(soubor));
    QVERIFY(QFile::rename(jinde.filePath(Penezenka::kSoubor), soubor));
    // A repaint is all the page is given: no record is moved and no command is run.
    stranka->mrizka()->viewport()->update();
    QTRY_COMPARE(stranka->mrizka()->model()->rowCount(), 3);
    // 1000 - 1,5 + 20 = 1018,5. Three rows in the list with the balance still at 300 would mean
    // that the sum is not tied to the rows.
    QTRY_COMPARE(stranka->hotovost(), u"1018,5"_s);
}

void TestDomov::dlouheJmenoNarozenin()
{
    // The nearest birthday of a member with a name of fifty letters keeps
    // the whole name but does not make the window wider than without it.
    const QString jmeno = u"Maximiliána Wolfgangová-Převrátilová z Dlouhé Vsi"_s;
    m_dir = std::make_unique<QTemporaryDir>();
    DataError chyba;
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    QVERIFY(TestTabulky::zapis(Katalog::slozkaDat(m_dir->path()), Rodina::kSoubor, Rodina::pole(),
                               {"OSOBA", "NAROZENINY"}, {jmeno + u"|1.7.1990"_s}));
    start(u"administrátor"_s);
    THlavniDialog* h = m_program->hlavni();
    HlavniPanel* domov = h->domov();
    // The text is kept whole even where the window has no room to show all of it.
    QCOMPARE(domov->narozeniny().value(0), jmeno);
    const int sJmenem = h->minimumSizeHint().width();
    // The same birthday with a short name: 14 is the age reached on 1.7.2004 and 16 the days until
    // then. An equal minimum width means that the long name did not widen the window.
    domov->setNarozeniny(u"Jan"_s, u"1.7.1990"_s, u"14"_s, u"16"_s);
    QCOMPARE(h->minimumSizeHint().width(), sJmenem);
}

QTEST_MAIN(TestDomov)
#include "TestDomov.moc"
