/*
 * Tests run the page-switching functions against real datasets in a temporary installation and
 * then look at what they left behind: which datasets are open, in what order and filter, where the
 * cursor stands and what the settings file holds. The usual path is to declare the modules'
 * datasets on a data module, declare the home tables on the same folder, then enter a page or go
 * home. The later tests leave the datasets aside and check the module registry and the identifiers
 * of commands. All of them depend on the modules registered once at the start, while the
 * installation folder and settings file are new for each run.
 */
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "DomovskeTabulky.h"
#include "EnergieModul.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "PenezenkaModul.h"
#include "PrechodStranek.h"
#include "RodinaData.h"
#include "RodinaModul.h"
#include "RodinaStranka.h"
#include "Spusteni.h"
#include "TDataModule1.h"
#include "UctyStranka.h"
#include "ZarukyModul.h"
#include "ZarukyStranka.h"

// Entering a page and going home, seen from the datasets and the settings file.
class TestPrechodStranek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void ulozeneRazeniZaruk_data();
    void ulozeneRazeniZaruk();
    void razeniPrezijeRestart();
    void vstupZaviraModulyAVypinaFiltr();
    void strankaBezTabulkyZustaneZavrena();
    void domuNechavaEnergiiAZ1();
    void chybejiciTabulkaZastaviVstup();
    void poradiZJedneTabulky();
    void odmitnutaRegistrace_data();
    void odmitnutaRegistrace();
    void identifikatoryPrikazu_data();
    void identifikatoryPrikazu();
    void kazdyPrikazMaSvujIdentifikator();

private:
    // The wallet's two datasets, as its module declares them.
    static Dataset& penezenka(TDataModule1& data)
    {
        // The pointer from podleId is dereferenced unchecked, so this works only after
        // initTestCase has registered the modules.
        return data.sada(Moduly::podleId(QStringLiteral("Penezenka"))->popis.datasetMrizky);
    }
    static Dataset& penezenkaHledani(TDataModule1& data)
    {
        return data.sada(Moduly::podleId(QStringLiteral("Penezenka"))->popis.datasetProhledavani);
    }
    // The dataset must already be open, and the record is stored only by the final post.
    void pridejZaruku(Dataset& z, const QString& nazev, int cena, const QDate& zaruka);

    // Replacing the pointer in init destroys the previous QTemporaryDir, which removes its folder
    // from the disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
};

// Qt Test skips the test functions when this one fails, so none of them runs against an empty
// registry. An empty string from nastavModuly means the registration was accepted.
void TestPrechodStranek::initTestCase()
{
    // The datasets closed on the way come from the real modules' descriptions.
    QCOMPARE(Spusteni::nastavModuly(), QString());
}

// Qt Test calls this before each test function and again before each data row, so a table filled
// or a sort order stored by one row can't reach the next.
void TestPrechodStranek::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_app = m_dir->path();
    DataError chyba;
    QVERIFY2(Katalog::zalozInstalaci(m_app, &chyba), qPrintable(chyba.message));
    // The settings are redirected into the temporary folder, so the tests neither read nor write
    // another settings file, and a case that stores nothing starts with no remembered order.
    Nastaveni::useFile(m_app + QStringLiteral("/KV2004.ini"));
}

void TestPrechodStranek::pridejZaruku(Dataset& z, const QString& nazev, int cena, const QDate& zaruka)
{
    // QVERIFY returns only from this helper: after a failure the calling test goes on, although
    // the failure is already recorded.
    DataError chyba;
    QVERIFY(z.append(&chyba));
    QVERIFY(z.setValue("NAZEV", nazev, &chyba));
    QVERIFY(z.setInteger("CENA", cena, &chyba));
    QVERIFY(z.setValue("ZARUKA", zaruka, &chyba));
    QVERIFY2(z.post(&chyba), qPrintable(chyba.message));
}

void TestPrechodStranek::ulozeneRazeniZaruk_data()
{
    QTest::addColumn<QString>("razeni"); // null: no key at all
    QTest::addColumn<QString>("prvni");  // NAZEV of the first record in the grid
    QTest::addColumn<QString>("text");

    // Stored order: Myčka (cena 9000, záruka 2006), Fén (500, 2005), Televize (12000, 2004).
    QTest::newRow("no key") << QString() << "Myčka"
                            << "původní";
    // This row expects the same first record as the row without a key, because pridejZaruku sets
    // no purchase date to tell the records apart. Only the text shows that the order was
    // recognised.
    QTest::newRow("1 purchase date") << "1"
                                     << "Myčka"
                                     << "řazeno dle pořízení";
    // The earliest warranty comes first: 2004 is before 2005 and 2006, so Televize leads although
    // it was stored last.
    QTest::newRow("2 end of warranty, only ever read") << "2"
                                                       << "Televize"
                                                       << "řazeno dle záruky";
    QTest::newRow("3 description") << "3"
                                   << "Fén"
                                   << "řazeno dle popisu";
    // Ascending price puts 500 before 9000 and 12000, so Fén leads.
    QTest::newRow("4 price") << "4"
                             << "Fén"
                             << "řazeno dle poř. ceny";
    // An unknown code is not an error: entry must still succeed and give the same result as with
    // no key. The next row asks the same of a value that isn't a number.
    QTest::newRow("a code the page has not") << "7"
                                             << "Myčka"
                                             << "původní";
    QTest::newRow("not a number") << "x"
                                  << "Myčka"
                                  << "původní";
}

void TestPrechodStranek::ulozeneRazeniZaruk()
{
    QFETCH(QString, razeni);
    QFETCH(QString, prvni);
    QFETCH(QString, text);

    // The records are added before the page is entered, so the stored order has to take effect on
    // a table that is already open and filled.
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    DataError chyba;
    QVERIFY(data.sada(QStringLiteral("Z")).open(&chyba));
    pridejZaruku(data.sada(QStringLiteral("Z")), QStringLiteral("Myčka"), 9000, QDate(2006, 1, 1));
    pridejZaruku(data.sada(QStringLiteral("Z")), QStringLiteral("Fén"), 500, QDate(2005, 1, 1));
    pridejZaruku(data.sada(QStringLiteral("Z")), QStringLiteral("Televize"), 12000, QDate(2004, 1, 1));
    if (!razeni.isNull())
        QVERIFY(Nastaveni::zapisText(QStringLiteral("Zaruky"), QStringLiteral("Razeni"), razeni));

    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    // The caller supplies the text for the unsorted state. Rows without a usable code expect to
    // find it unchanged after entry, while a recognised code must replace it.
    QString textRazeni = QStringLiteral("původní");
    QVERIFY2(PrechodStranek::vstup(data, domov, zarukyStranka(), &textRazeni, &chyba), qPrintable(chyba.message));
    QCOMPARE(textRazeni, text);
    QVERIFY(data.sada(QStringLiteral("Z")).isOpen());
    QVERIFY(data.sada(QStringLiteral("Z")).eof()); // the grid starts at its last record
    // Entry leaves the cursor at the end, so it has to be moved before the first record in the
    // current order can be read.
    data.sada(QStringLiteral("Z")).first();
    QCOMPARE(data.sada(QStringLiteral("Z")).text("NAZEV"), prvni);
}

// The order is chosen in one data module and must be found again by another one. The inner block
// destroys the first module and its home tables before the second is built, so the settings file
// is the only thing that carries the choice over.
void TestPrechodStranek::razeniPrezijeRestart()
{
    const StrankaPopis rodina = rodinaStranka();
    {
        TDataModule1 data(Katalog::slozkaDat(m_app));
        Moduly::deklarujDatasety(data);
        DomovskeTabulky domov(data.dataFolder());
        domov.deklaruj();
        QString text;
        QVERIFY(PrechodStranek::vstup(data, domov, rodina, &text));
        QVERIFY(text.isEmpty()); // nothing remembered yet
        // The sort choice is looked up by the caption of its command, and the result is a pointer
        // that is null when the page has no such caption.
        const RazeniVolba* narozeniny = Stranka::razeniPrikazu(rodina, QStringLiteral("Řadit dle narozenin"));
        QVERIFY(narozeniny);
        // This call has two effects the test relies on: it switches the dataset to the NAROZENINY
        // order at once, and it stores the code of the choice, read back below as "2".
        QVERIFY(PrechodStranek::seradit(data.sada(QStringLiteral("R")), rodina, *narozeniny));
        QCOMPARE(data.sada(QStringLiteral("R")).order(), QStringLiteral("NAROZENINY"));
    }
    QCOMPARE(Nastaveni::ctiText(QStringLiteral("Rodina"), QStringLiteral("Razeni"), QString()), QStringLiteral("2"));

    // A new start knows nothing but the settings file.
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    // A newly declared dataset starts in the MESIC order. Checking that first proves that the
    // NAROZENINY order seen later comes from entering the page.
    QCOMPARE(data.sada(QStringLiteral("R")).order(), QStringLiteral("MESIC"));
    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    QString text;
    QVERIFY(PrechodStranek::vstup(data, domov, rodina, &text));
    QCOMPARE(text, QStringLiteral("řazeno dle narození"));
    QCOMPARE(data.sada(QStringLiteral("R")).order(), QStringLiteral("NAROZENINY"));
}

// The starting state is made deliberately untidy, with a filter on the page's own dataset and
// datasets of two other modules open, so that each effect of entering can be seen separately.
void TestPrechodStranek::vstupZaviraModulyAVypinaFiltr()
{
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    DataError chyba;
    QVERIFY(data.sada(QStringLiteral("Z")).open(&chyba));
    pridejZaruku(data.sada(QStringLiteral("Z")), QStringLiteral("Fén"), 500, QDate(2005, 1, 1));
    pridejZaruku(data.sada(QStringLiteral("Z")), QStringLiteral("Myčka"), 9000, QDate(2006, 1, 1));
    // The filter matches one of the two records, so the count drops to 1. After entry a count of 2
    // shows that the filter is really gone and not just reported as off.
    data.sada(QStringLiteral("Z")).setFilter(Filter::equal("NAZEV", QStringLiteral("Fén")));
    QCOMPARE(data.sada(QStringLiteral("Z")).recordCount(), 1);
    QVERIFY(penezenka(data).open(&chyba));
    QVERIFY(data.sada(QStringLiteral("E")).open(&chyba));

    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    // The text of the sort order is optional; a null pointer is passed when the caller doesn't
    // need it.
    QVERIFY(PrechodStranek::vstup(data, domov, zarukyStranka(), nullptr, &chyba));
    QVERIFY(!data.sada(QStringLiteral("Z")).isFiltered());
    QCOMPARE(data.sada(QStringLiteral("Z")).recordCount(), 2);
    QVERIFY(data.sada(QStringLiteral("Z1")).isOpen());
    QVERIFY(!penezenka(data).isOpen());
    QVERIFY(data.sada(QStringLiteral("E")).isOpen()); // the energy datasets stay open once opened
    QVERIFY(domov.dataset(QStringLiteral("Table4"))->isOpen());
    QVERIFY(domov.dataset(QStringLiteral("Table4"))->bof()); // home tables at their first records while a page is shown
}

void TestPrechodStranek::strankaBezTabulkyZustaneZavrena()
{
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    DataError chyba;
    // Entry has to report success here even though both datasets of the page stay closed. Compare
    // chybejiciTabulkaZastaviVstup, where a table that can't be opened makes entry fail.
    QVERIFY2(PrechodStranek::vstup(data, domov, uctyStranka(), nullptr, &chyba), qPrintable(chyba.message));
    QVERIFY(!data.sada(QStringLiteral("U")).isOpen());
    QVERIFY(!data.sada(QStringLiteral("U1")).isOpen());
}

void TestPrechodStranek::domuNechavaEnergiiAZ1()
{
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    DataError chyba;
    // Eight datasets are opened so that going home has something to close. Five of them must end
    // up closed, while Z1, E and E1 must stay open.
    for (Dataset* d :
         {&penezenka(data), &penezenkaHledani(data), &data.sada(QStringLiteral("R")), &data.sada(QStringLiteral("R1")),
          &data.sada(QStringLiteral("Z")), &data.sada(QStringLiteral("Z1")), &data.sada(QStringLiteral("E")),
          &data.sada(QStringLiteral("E1"))})
        QVERIFY2(d->open(&chyba), qPrintable(chyba.message));
    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    QVERIFY(PrechodStranek::domu(data, domov, &chyba));
    for (Dataset* d : {&penezenka(data), &penezenkaHledani(data), &data.sada(QStringLiteral("R")),
                       &data.sada(QStringLiteral("R1")), &data.sada(QStringLiteral("Z"))})
        QVERIFY2(!d->isOpen(), qPrintable(d->name()));
    QVERIFY(data.sada(QStringLiteral("Z1")).isOpen());
    QVERIFY(data.sada(QStringLiteral("E")).isOpen());
    QVERIFY(data.sada(QStringLiteral("E1")).isOpen());
    QVERIFY(domov.dataset(QStringLiteral("Table2"))->isOpen());
    QVERIFY(domov.dataset(QStringLiteral("Table2"))->eof()); // at their last records on the home page
}

void TestPrechodStranek::chybejiciTabulkaZastaviVstup()
{
    // Checking the result of the removal proves that the installation did create the table, so the
    // failure below comes from its absence. The file has to go before the page is entered, since
    // that is when it gets opened.
    QVERIFY(QFile::remove(Katalog::slozkaDat(m_app) + QStringLiteral("/zaruky.dbf")));
    TDataModule1 data(Katalog::slozkaDat(m_app));
    Moduly::deklarujDatasety(data);
    DomovskeTabulky domov(data.dataFolder());
    domov.deklaruj();
    DataError chyba;
    QVERIFY(!PrechodStranek::vstup(data, domov, zarukyStranka(), nullptr, &chyba));
    // The message must name the file that is missing. Letter case is ignored, so the test doesn't
    // depend on how the name is spelled in the message.
    QVERIFY(chyba.message.contains(QStringLiteral("zaruky.dbf"), Qt::CaseInsensitive));
    QVERIFY(!data.sada(QStringLiteral("Z")).isOpen());
}

void TestPrechodStranek::poradiZJedneTabulky()
{
    // The switching commands and the home slots follow the composition
    // root's table, not the order of the module bar.
    QCOMPARE(Moduly::vsechny().size(), 6);
    // Rodina is first in the module list, yet Automobil is the first page among the switching
    // commands below. The two orders are independent, and a change to one must not move the other.
    QCOMPARE(Moduly::vsechny().first()->popis.id, QStringLiteral("Rodina"));
    QCOMPARE(Stranka::prechody(),
             (QStringList{QStringLiteral("Úvodní strana"), QStringLiteral("Automobil"), QStringLiteral("Rodina"),
                          QStringLiteral("Peněženka"), QStringLiteral("Účty"), QStringLiteral("Záruky"),
                          QStringLiteral("Energie"), QStringLiteral("Konec programu")}));
    QStringList domov;
    // Each home list is written as its slot and its dataset, so a single comparison checks both
    // the pairing and that the lists come sorted by slot, 0 to 3.
    for (const SeznamDomova* s : Moduly::seznamyDomova())
        domov << QStringLiteral("%1 %2").arg(s->pozice).arg(s->dataset);
    QCOMPARE(domov, (QStringList{QStringLiteral("0 Table4"), QStringLiteral("1 Table1"), QStringLiteral("2 Table3"),
                                 QStringLiteral("3 Table2")}));
    StrankaId id;
    // The caption of a switching command and the identifier of its page can differ: "Automobil"
    // leads to "Auta". The home command belongs to no module page, so the lookup returns false for
    // it.
    QVERIFY(Stranka::stranka(QStringLiteral("Automobil"), &id));
    QCOMPARE(id, QStringLiteral("Auta"));
    QVERIFY(!Stranka::stranka(QStringLiteral("Úvodní strana"), &id));
}

// The first column selects a table built in odmitnutaRegistrace, and the second is the exact
// message expected. A new row needs its own branch there, because an unknown name falls into the
// last one, which tests a slot out of range.
void TestPrechodStranek::odmitnutaRegistrace_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("no sort key") << "bez klice"
                                 << "Modul „Zaruky“ neuvádí klíč nastavení pro své řazení.";
    QTest::newRow("sort key of another module") << "cizi razeni"
                                                << "Modul „Zaruky“ neuvádí klíč nastavení pro své řazení.";
    QTest::newRow("settings key of another module")
        << "cizi klic"
        << "Klíč nastavení [Rodina] Razeni modulu „Zaruky“ už patří modulu „Rodina“.";
    // Section and key are compared without regard to letter case, but the message repeats them as
    // the refused module wrote them.
    QTest::newRow("the same key in other letter case")
        << "velka pismena"
        << "Klíč nastavení [RODINA] razeni modulu „Zaruky“ už patří modulu „Rodina“.";
    QTest::newRow("settings key of the program")
        << "klic programu"
        << "Klíč nastavení [Nastaveni] Kontrola modulu „Zaruky“ už patří programu.";
    QTest::newRow("no page") << "bez stranky"
                             << "Modul „Zaruky“ nemá své id, popisek nebo stránku.";
    QTest::newRow("one module twice") << "dvakrat"
                                      << "Modul „Rodina“ je v seznamu modulů dvakrát.";
    QTest::newRow("home list without a slot") << "bez mista"
                                              << "Seznam modulu „Penezenka“ na úvodní straně nemá své vlastní místo.";
    QTest::newRow("slot without a home list") << "misto navic"
                                              << "Seznam modulu „Energie“ na úvodní straně nemá své vlastní místo.";
    QTest::newRow("two lists in one slot") << "jedno misto"
                                           << "Seznam modulu „Penezenka“ na úvodní straně nemá své vlastní místo.";
    QTest::newRow("slot past the four") << "mimo"
                                        << "Seznam modulu „Rodina“ na úvodní straně nemá své vlastní místo.";
}

void TestPrechodStranek::odmitnutaRegistrace()
{
    QFETCH(QString, pripad);
    QFETCH(QString, zprava);
    // A module that forgets its sort key must not borrow another module's.
    Modul bezKlice = Zaruky::modul();
    bezKlice.popis.razeniKlic.reset();
    Modul ciziRazeni = Zaruky::modul();
    ciziRazeni.popis.razeniKlic = Rodina::kRazeni;
    // A key is one line of the file whoever declares it.
    Modul ciziKlic = Zaruky::modul();
    ciziKlic.nastaveni.append(Rodina::kRazeni);
    Modul velkaPismena = Zaruky::modul();
    velkaPismena.nastaveni.append({"RODINA", "razeni", ""});
    Modul klicProgramu = Zaruky::modul();
    klicProgramu.nastaveni.append(Nastaveni::Klic::Kontrola);
    Modul bezStranky = Zaruky::modul();
    bezStranky.stranka = {};
    const Modul* rodina = &Rodina::modul();
    const Modul* penezenka = &Penezenka::modul();
    const Modul* energie = &Energie::modul();
    // The second number of an entry is the home slot, 0 to 3, or -1 for a module without a list
    // there. The entries point to the local copies above, which end with this function, so each
    // table built here must be one that gets refused and never stays registered.
    QList<ZarazeniModulu> tabulka;
    if (pripad == QLatin1String("bez klice"))
        tabulka = {{rodina, 1, 0, 1}, {&bezKlice, 2, -1, 2}};
    else if (pripad == QLatin1String("cizi razeni"))
        tabulka = {{rodina, 1, 0, 1}, {&ciziRazeni, 2, -1, 2}};
    else if (pripad == QLatin1String("cizi klic"))
        tabulka = {{rodina, 1, 0, 1}, {&ciziKlic, 2, -1, 2}};
    else if (pripad == QLatin1String("velka pismena"))
        tabulka = {{rodina, 1, 0, 1}, {&velkaPismena, 2, -1, 2}};
    else if (pripad == QLatin1String("klic programu"))
        tabulka = {{rodina, 1, 0, 1}, {&klicProgramu, 2, -1, 2}};
    else if (pripad == QLatin1String("bez stranky"))
        tabulka = {{rodina, 1, 0, 1}, {&bezStranky, 2, -1, 2}};
    else if (pripad == QLatin1String("dvakrat"))
        tabulka = {{rodina, 1, 0, 1}, {rodina, 2, 1, 2}};
    else if (pripad == QLatin1String("bez mista"))
        tabulka = {{rodina, 1, 0, 1}, {penezenka, 2, -1, 2}};
    else if (pripad == QLatin1String("misto navic"))
        tabulka = {{rodina, 1, 0, 1}, {energie, 2, 1, 2}};
    else if (pripad == QLatin1String("jedno misto"))
        tabulka = {{rodina, 1, 0, 1}, {penezenka, 2, 0, 2}};
    else
        tabulka = {{rodina, 1, 4, 1}};

    // The list is copied before the attempt. Comparing it afterwards checks the same module
    // pointers in the same order, so even a partly applied table would show.
    const QList<const Modul*> predtim = Moduly::vsechny();
    QCOMPARE(Moduly::nastav(tabulka), zprava);
    // Nothing of a refused table is registered.
    QVERIFY(Moduly::vsechny() == predtim);
    QCOMPARE(Moduly::seznamyDomova().size(), 4);
}

// Identifiers come in three shapes: a plain word, "razeni/" followed by the code of a sort order,
// and "stranka/" followed by the identifier of a page. A caption the page doesn't have gives an
// empty string.
void TestPrechodStranek::identifikatoryPrikazu_data()
{
    // The page runs a command by its identifier; captions are only shown.
    QTest::addColumn<QString>("stranka");
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("id");
    QTest::newRow("a tool") << "Rodina"
                            << "Editovat záznam"
                            << "editovat";
    QTest::newRow("a sort order by its code") << "Ucty"
                                              << "Řadit dle částky"
                                              << "razeni/2";
    QTest::newRow("the filter") << "Zaruky" << Stranka::kProvestVyber << "provest-vyber";
    QTest::newRow("one caption, two modules, one meaning") << "Ucty"
                                                           << "Měsíční pohyby"
                                                           << "mesicni";
    QTest::newRow("wallet statistics") << "Penezenka"
                                       << "Roční pohyby"
                                       << "rocni";
    QTest::newRow("a car's own command") << "Auta"
                                         << "Průměrná spotřeba"
                                         << "spotreba";
    QTest::newRow("a report") << "Zaruky"
                              << "Tisk"
                              << "tisk";
    QTest::newRow("switching names the page") << "Rodina"
                                              << "Automobil"
                                              << "stranka/Auta";
    QTest::newRow("home") << "Energie" << Stranka::kUvod << "uvod";
    QTest::newRow("a caption the page does not have") << "Rodina"
                                                      << "Měsíční pohyby"
                                                      << "";
}

void TestPrechodStranek::identifikatoryPrikazu()
{
    QFETCH(QString, stranka);
    QFETCH(QString, prikaz);
    QFETCH(QString, id);
    const Modul* m = Moduly::podleId(stranka);
    QVERIFY(m);
    QCOMPARE(Stranka::idPrikazu(m->popis, prikaz), id);
    // The identifier must also lead back to its command: "razeni/2" yields the code "2", and the
    // sort order found by it must carry the original caption. For other kinds of identifier the
    // code is empty and the check is skipped.
    if (const QString kod = Stranka::Id::kodRazeni(id); !kod.isEmpty())
        QCOMPARE(Stranka::najdiRazeni(m->popis, kod)->prikaz, prikaz);
    // The same way back for pages: "stranka/Auta" yields "Auta", whose module must have the
    // caption "Automobil".
    if (const StrankaId cil = Stranka::Id::cilStranky(id); !cil.isEmpty())
        QCOMPARE(Moduly::podleId(cil)->prikaz, prikaz);
}

void TestPrechodStranek::kazdyPrikazMaSvujIdentifikator()
{
    // Every command on every page's side panel: an identifier, none twice on a page.
    for (const Modul* m : Moduly::vsechny()) {
        // The captions are gathered from the shared tools, the module's own sort buttons and the
        // switching commands, and its ctvrte entries are added below. A new source of commands has
        // to be added here to be covered.
        QStringList prikazy = Stranka::nastroje() + m->popis.razeniTlacitka + Stranka::prechody();
        for (const CtvrtyPrikaz& c : m->popis.ctvrte)
            prikazy << c.text;
        // The set starts empty for each page, because identifiers need to be unique only within a
        // page: the shared tools and commands such as "mesicni" appear on several.
        QSet<QString> ids;
        for (const QString& p : prikazy) {
            const QString id = Stranka::idPrikazu(m->popis, p);
            QVERIFY2(!id.isEmpty(), qPrintable(m->popis.id + u' ' + p));
            QVERIFY2(!ids.contains(id), qPrintable(m->popis.id + u' ' + id));
            ids.insert(id);
        }
    }
}

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestPrechodStranek)
#include "TestPrechodStranek.moc"
