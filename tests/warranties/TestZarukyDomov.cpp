// The home page's reminder of warranties about to end, in the whole
// program: shown after a login with its count, hidden without one, kept up
// to date with the home counts, and opening the Záruky page filtered.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Dataset.h"
#include "Hodiny.h"
#include "HlavniPanel.h"
#include "ModulovaStranka.h"
#include "MrizkaZaznamu.h"
#include "Spusteny.h"
#include "TPrihlaseniDialog.h"
#include "TZarukyODialog.h"
#include "ZarukyLogika.h"
#include "ZpravySkript.h"
#include "ZarukyData.h"

// Runs the whole program over a temporary folder and checks the reminder button on the home page
// against a fixed day, 15.12.2026. QTest calls init() and cleanup() around each test and each data
// row. A test first writes its records with zaruky(), then calls start() and prihlas(), in that
// order, because the program has to find the tables on disk. From then on it drives the main
// window directly and reads the button's text, the page's rows and the filter description.
class TestZarukyDomov : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oznameniOtevreVyber();
    void bezKoncicichNicNeukaze_data();
    void bezKoncicichNicNeukaze();
    void oznameniSledujePocty();

private:
    // Warranties "description|end of warranty" written before the start.
    void zaruky(const QStringList& radky);
    void start();
    void prihlas();
    QPushButton* oznameni() const;
    bool ukazano() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Spusteny> m_program;
};

void TestZarukyDomov::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Hodiny::nastavDnes(QDate(2026, 12, 15));
}

void TestZarukyDomov::cleanup()
{
    // The program goes before its folder, since it was started on the tables in there.
    m_program.reset();
    m_dir.reset();
    Hodiny::nastavDnes(QDate());
}

// Must come before start(). The Dataset is local, so it is gone before the program opens the same
// table. An empty list still creates the installation, which the "no warranty" row relies on.
void TestZarukyDomov::zaruky(const QStringList& radky)
{
    DataError chyba;
    QVERIFY(Katalog::zalozInstalaci(m_dir->path(), &chyba));
    Dataset z(QStringLiteral("Z"), Zaruky::kSoubor);
    z.setFolder(Katalog::slozkaDat(m_dir->path()));
    QVERIFY(z.open(&chyba));
    for (const QString& r : radky) {
        const QStringList p = r.split(u'|');
        Zaruky::Zaznam zaznam;
        zaznam.datum = QStringLiteral("1.1.2025");
        zaznam.nazev = p.value(0);
        zaznam.zaruka = p.value(1);
        QVERIFY(z.append(&chyba));
        QVERIFY2(Zaruky::ulozZaznam(z, zaznam, &chyba), qPrintable(chyba.message));
    }
}

void TestZarukyDomov::start()
{
    m_program = std::make_unique<Spusteny>(m_dir->path());
    m_program->hlavni()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_program->hlavni()));
    QVERIFY(Okna::dej<TPrihlaseniDialog>()->isVisible());
}

void TestZarukyDomov::prihlas()
{
    // The user is set straight on the main window instead of being typed into the login dialog, so
    // the dialog has to be hidden by hand.
    m_program->hlavni()->nastavUzivatele(QStringLiteral("administrátor"));
    Okna::dej<TPrihlaseniDialog>()->hide();
    QVERIFY(m_program->hlavni()->isEnabled());
}

QPushButton* TestZarukyDomov::oznameni() const
{
    return m_program->hlavni()->domov()->oznameni(QStringLiteral("Zaruky"));
}

bool TestZarukyDomov::ukazano() const
{
    // isVisibleTo() asks about the button relative to the home page, so the answer does not depend
    // on whether another page is in front.
    return oznameni()->isVisibleTo(m_program->hlavni()->domov());
}

void TestZarukyDomov::oznameniOtevreVyber()
{
    // With today at 15.12.2026 the window runs to 14.1.2027, both ends included. That leaves two
    // of the five: 0 and 30 days pass; yesterday, 31 days and the empty end date do not.
    zaruky({"Dnes končí|15.12.2026", "Včera skončila|14.12.2026", "Za 30 dní|14.1.2027", "Za 31 dní|15.1.2027",
            "Bez konce|"});
    start();
    QVERIFY(oznameni());
    QVERIFY(!ukazano()); // nobody has logged in yet
    prihlas();
    QVERIFY(ukazano());
    QCOMPARE(oznameni()->text(), QStringLiteral("Záruka končí do 30 dnů : 2"));

    THlavniDialog* h = m_program->hlavni();
    QTest::mouseClick(oznameni(), Qt::LeftButton);
    ModulovaStranka* s = h->stranka(QStringLiteral("Zaruky"));
    QCOMPARE(h->viditelnaStranka(), s);
    QCOMPARE(s->mrizka()->model()->rowCount(), 2);
    QStringList nazvy;
    for (int r = 0; r < 2; ++r)
        nazvy << s->mrizka()->model()->index(r, 2).data().toString();
    // Sorted so that the comparison does not depend on the order the page shows its rows in.
    nazvy.sort();
    QCOMPARE(nazvy, (QStringList{"Dnes končí", "Za 30 dní"}));
    QCOMPARE(s->popisVyberu(),
             (QStringList{"bez výběru", "bez výběru", "bez výběru", "končí do 30 dnů (od 15.12.2026 do 14.1.2027)"}));
    QVERIFY(s->akce(QStringLiteral("Zrušit výběr"))->isEnabled());
    s->spust(QStringLiteral("Zrušit výběr"));
    QCOMPARE(s->mrizka()->model()->rowCount(), 5);
    QCOMPARE(s->popisVyberu().at(3), QStringLiteral("bez výběru"));

    // Entering the page again, from the module bar, shows every warranty.
    h->ukazUvod();
    // Sets the filter again, so that the plain entry below has something to drop.
    QTest::mouseClick(oznameni(), Qt::LeftButton);
    QCOMPARE(s->mrizka()->model()->rowCount(), 2);
    h->ukazUvod();
    h->ukazStranku(QStringLiteral("Zaruky"));
    QCOMPARE(s->mrizka()->model()->rowCount(), 5);
    QCOMPARE(s->popisVyberu().at(3), QStringLiteral("bez výběru"));
}

void TestZarukyDomov::bezKoncicichNicNeukaze_data()
{
    QTest::addColumn<QStringList>("radky");
    QTest::newRow("no warranty") << QStringList();
    // The nearest misses on both sides of the window plus an empty end date; the count is 0 and
    // the button stays hidden.
    QTest::newRow("ended yesterday, ends in 31 days, no end")
        << QStringList{"Včera|14.12.2026", "Za 31 dní|15.1.2027", "Bez konce|"};
}

void TestZarukyDomov::bezKoncicichNicNeukaze()
{
    QFETCH(QStringList, radky);
    zaruky(radky);
    start();
    prihlas();
    QVERIFY(!ukazano());
}

void TestZarukyDomov::oznameniSledujePocty()
{
    zaruky({"Lednice|1.1.2027", "Pračka|10.1.2027"});
    start();
    prihlas();
    QCOMPARE(oznameni()->text(), QStringLiteral("Záruka končí do 30 dnů : 2"));

    // Deleting one on the page refreshes the home counts when its dialog closes.
    THlavniDialog* h = m_program->hlavni();
    h->ukazStranku(QStringLiteral("Zaruky"));
    ModulovaStranka* s = h->stranka(QStringLiteral("Zaruky"));
    ZpravySkript zpravy;
    // The answer is queued first because the question comes up during the click on the delete
    // button.
    zpravy.odpovez(Zpravy::Ano);
    s->spust(QStringLiteral("Odstranit záznam"));
    auto* odstraneni = Okna::dej<TZarukyODialog>();
    QVERIFY(odstraneni->isVisible());
    odstraneni->odstranit()->click();
    QVERIFY(!odstraneni->isVisible());
    QCOMPARE(oznameni()->text(), QStringLiteral("Záruka končí do 30 dnů : 1"));
    h->ukazUvod();
    QVERIFY(ukazano());

    // A log-out clears it with the other home lists; the next login counts again.
    h->nastavUzivatele(QString());
    QVERIFY(!ukazano());
    // The record left ends on 1.1.2027. Pračka, ending on 10.1.2027, would still count on this
    // day, so the hidden button also shows which of the two was deleted.
    Hodiny::nastavDnes(QDate(2027, 1, 2)); // the last warranty ended yesterday
    prihlas();
    QVERIFY(!ukazano());
    Hodiny::nastavDnes(QDate(2026, 12, 31));
    // Moving the day changes nothing on the page by itself; the recount does. From 31.12.2026 the
    // remaining warranty has one day left.
    h->obnovPocty();
    QVERIFY(ukazano());
    QCOMPARE(oznameni()->text(), QStringLiteral("Záruka končí do 30 dnů : 1"));
    QCOMPARE(zpravy.zpravy.size(), 1); // the question; no table error on the way
}

QTEST_MAIN(TestZarukyDomov)
#include "TestZarukyDomov.moc"
