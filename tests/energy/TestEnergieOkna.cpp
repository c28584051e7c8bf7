// The Energie page and its dialogs on the offscreen platform: what a user
// types and presses, what lands in the table, what the page shows. The
// rules themselves are tested in TestEnergieLogika.
#include "Dataset.h"
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "EnergieLogika.h"
#include "EnergieModul.h"
#include "EnergiePanel.h"
#include "Katalog.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Pomocne.h"
#include "TDataModule1.h"
#include "TEnergieEDialog.h"
#include "TEnergieKDialog.h"
#include "TEnergieNDialog.h"
#include "TEnergieODialog.h"
#include "TEnergieSDialog.h"
#include "TEnergieSRDialog.h"
#include "TEnergieSVDialog.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "EnergieData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a complete installation in a temporary folder, with the Energie page and its seven
// dialogs on a test main window. A test stores readings with odecty(), presses a page command
// through stranka->spust(), works the dialog that okno<T>() returns and reads the outcome back
// with ceny(). Settings, the module list and the window registry are reached through static calls,
// so they are shared by the whole program, and two of these must not be alive at once.
struct Prostredi
{
    // The steps build on each other. The settings file is chosen before anything can read it, the
    // installation exists before the data module opens its folder, and the module list is set
    // before deklarujDatasety(), which receives only the data module. odecty() later asks for "E"
    // and "E1" by name.
    Prostredi()
    {
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        Moduly::nastav({&Energie::modul()});
        Moduly::deklarujDatasety(*data);
        domov = std::make_unique<DomovskeTabulky>(data->dataFolder());
        domov->deklaruj();
        Okna::nastavData(data.get());
        Okna::nastavHlavni(&hlavni);
        stranka = new EnergiePanel(data.get(), hlavni.okno());
        // The dialogs receive only a parent window, so the data and main window are handed to Okna
        // before this loop creates them. Registering them here is what lets okno<T>() find the
        // very objects the page opens.
        for (QWidget* w :
             std::initializer_list<QWidget*>{new TEnergieKDialog(hlavni.okno()), new TEnergieODialog(hlavni.okno()),
                                             new TEnergieNDialog(hlavni.okno()), new TEnergieEDialog(hlavni.okno()),
                                             new TEnergieSDialog(hlavni.okno()), new TEnergieSRDialog(hlavni.okno()),
                                             new TEnergieSVDialog(hlavni.okno())})
            Okna::pridej(w);
    }
    // Takes down by hand what the constructor built with new, while the main window, the data
    // module and the home tables still exist; those are members and go only after this body has
    // run.
    ~Prostredi()
    {
        // Everything is hidden in a pass of its own, so no dialog is still on screen when the
        // first one is deleted.
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        // The page got the main window as its parent, so it is deleted here, ahead of that window.
        // The registry and its two pointers are cleared last, leaving nothing from this test for
        // the next one to find.
        delete stranka;
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
    }
    // Readings "d.M.yyyy|kind|state|price|fixed|advances" written through the rules, then the page entered.
    void odecty(const QStringList& radky)
    {
        // Both datasets are taken from the data module by name, because ulozOdecet() works with
        // the pair. Only the first is opened and appended to here.
        Dataset& e = data->sada(QStringLiteral("E"));
        Dataset& e1 = data->sada(QStringLiteral("E1"));
        for (Dataset* d : {&e, &e1})
            d->setFolder(data->dataFolder());
        QVERIFY(e.open());
        for (const QString& r : radky) {
            // A row needs its five bars even when the last values are empty, since split() keeps
            // empty parts: "15.1.2004|Voda|10|80||" gives six parts, the fixed charge and the
            // advances being "". With fewer bars, p[5] would be out of range.
            const QStringList p = r.split(u'|');
            QVERIFY(e.append());
            // Saving a reading also carries its price to the other readings of that kind, so the
            // rows of one kind are given the same price in these tests; otherwise the last one
            // would win.
            QVERIFY(Energie::ulozOdecet(e, e1, {p[0], p[1], p[2], p[3], p[4], p[5]}));
        }
        // The page is entered only after the readings are stored, so that it starts with them in
        // its grid.
        QVERIFY(stranka->vstup(*domov));
    }
    // "kind=price" of every reading in stored order.
    QStringList ceny()
    {
        // A dataset of its own, with no filter and no order set, shows what is really in the
        // table, whatever the page currently filters or sorts. If it cannot be opened the list is
        // empty and the caller's comparison fails.
        Dataset d(QStringLiteral("kontrola"), Energie::kSoubor);
        d.setFolder(data->dataFolder());
        QStringList out;
        if (!d.open())
            return out;
        d.forEachRow([&](int row) { out << d.table()->text(row, 0) + u'=' + d.table()->text(row, 3); });
        return out;
    }
    template <class T> T* okno() { return Okna::dej<T>(); }

    // Declared first and therefore destroyed last: the folder is removed only after the data
    // module and the home tables that work in it are gone.
    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    EnergiePanel* stranka = nullptr;
};

} // namespace

// Each test builds its own Prostredi, so no readings pass from one test to another. Commands are
// started by their Czech caption and the dialogs are driven through their real fields and buttons,
// with the results compared as the texts a user would see.
class TestEnergieOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Typing a known kind fills price, fixed charge and advances from its earlier reading, and
    // posting a changed price rewrites that kind's earlier readings as well. Here 10 becomes 10,5
    // in both Plyn rows, while Voda keeps its 80.
    void pridaniKopirujeAPrenasiCenu()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200", "15.1.2004|Voda|10|80||"});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TEnergieNDialog>();
        QVERIFY(d->isVisible());
        // Two readings of two kinds give two entries.
        QCOMPARE(d->druh()->count(), 2);
        QVERIFY(!d->akce()->isEnabled());
        d->datum()->setText(QStringLiteral("10.2.2004"));
        d->druh()->setEditText(QStringLiteral("Plyn"));
        QCOMPARE(d->cena()->text(), QStringLiteral("10"));
        QCOMPARE(d->pevna()->text(), QStringLiteral("50"));
        QCOMPARE(d->zaloha()->text(), QStringLiteral("1200"));
        QVERIFY(!d->akce()->isEnabled()); // no meter state yet
        d->spotreba()->setText(QStringLiteral("1100"));
        QVERIFY(d->akce()->isEnabled());
        d->cena()->setText(QStringLiteral("10,5"));
        // Return in the meter state field does the work of the action button, so this covers the
        // keyboard way of saving.
        QTest::keyClick(d->spotreba(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.ceny(), (QStringList{"Plyn=10,5", "Voda=80", "Plyn=10,5"}));
        QCOMPARE(p.stranka->mrizka()->model()->rowCount(), 3);
        QVERIFY(p.hlavni.pocty > 0);
    }

    // The first text fills the three fields from Plyn's reading and the second must empty them
    // again. Typing "plyn" straight away would not show that, as the fields might simply never
    // have been filled. It also shows that kinds are matched by exact letter case.
    void novyDruhZacinaPrazdny()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TEnergieNDialog>();
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->druh()->setEditText(QStringLiteral("plyn"));
        QCOMPARE(d->cena()->text(), QString());
        QCOMPARE(d->pevna()->text(), QString());
        QCOMPARE(d->zaloha()->text(), QString());
    }

    // Leaving the kind box (Enter, Tab, a click elsewhere) keeps the letter case
    // typed: "plyn" beside "Plyn" is a kind of its own with its own price.
    void druhSiDrziVelikostPismen_data()
    {
        // The second column is what ceny() returns after saving. The price is not typed in this
        // test, so "plyn=" means a new kind with nothing to copy, and "Plyn=10" means the price
        // came from the existing reading.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ceny");
        QTest::newRow("plyn beside Plyn") << "plyn" << QStringList{"Plyn=10", "plyn="};
        QTest::newRow("PLYN beside Plyn") << "PLYN" << QStringList{"Plyn=10", "PLYN="};
        QTest::newRow("Plyn itself") << "Plyn" << QStringList{"Plyn=10", "Plyn=10"};
    }
    void druhSiDrziVelikostPismen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ceny);
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TEnergieNDialog>();
        d->datum()->setText(QStringLiteral("10.2.2004"));
        d->druh()->lineEdit()->setText(text);
        // By default an editable QComboBox matches its items without regard to case when editing
        // finishes and switches to the item found, which would turn "plyn" into "Plyn". Emitting
        // the signal directly triggers that step without moving the focus.
        Q_EMIT d->druh()->lineEdit()->editingFinished(); // what leaving the box does
        QCOMPARE(d->druh()->currentText(), text);
        d->spotreba()->setText(QStringLiteral("1100"));
        d->akce()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.ceny(), ceny);

        // The statistics' kind box keeps it as well.
        p.stranka->spust(QStringLiteral("Vybrané období"));
        auto* s = p.okno<TEnergieSVDialog>();
        s->druh()->lineEdit()->setText(text);
        Q_EMIT s->druh()->lineEdit()->editingFinished();
        QCOMPARE(s->druh()->currentText(), text);
    }

    // Each row spoils one field in a different way: a day that does not exist, a letter O among
    // digits, two decimal commas, a word, and an exponent. The third column is the field's
    // caption, which the message has to quote.
    void spatnaHodnota_data()
    {
        QTest::addColumn<int>("pole"); // 0 date, 1 state, 2 price, 3 fixed charge, 4 advances
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nazev");
        QTest::newRow("date") << 0 << "30.2.2004"
                              << "Datum odečtu";
        QTest::newRow("state") << 1 << "11O0"
                               << "Spotřeba";
        QTest::newRow("price") << 2 << "1,2,3"
                               << "Cena za měrnou jednotku";
        QTest::newRow("fixed charge") << 3 << "padesát"
                                      << "Stálá platba ze měřící zařízení";
        QTest::newRow("advances") << 4 << "12e3"
                                  << "Zaplacené zálohy";
    }
    void spatnaHodnota()
    {
        QFETCH(int, pole);
        QFETCH(QString, text);
        QFETCH(QString, nazev);
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        // Set up before the click, because the refusal brings up a message and this object
        // collects it in zpravy.
        ZpravySkript skript;
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TEnergieNDialog>();
        d->datum()->setText(QStringLiteral("10.2.2004"));
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->spotreba()->setText(QStringLiteral("1100"));
        // Differs from the stored 10 on purpose: if the dialog spread the price before finding the
        // bad field, ceny() would return "Plyn=12" at the end.
        d->cena()->setText(QStringLiteral("12"));
        // The order must follow the numbers used in the "pole" column, since that number is the
        // index into this list.
        const QList<QLineEdit*> pole5{d->datum(), d->spotreba(), d->cena(), d->pevna(), d->zaloha()};
        pole5[pole]->setText(text);
        d->akce()->click();
        QCOMPARE(skript.zpravy.size(), 1);
        QVERIFY2(skript.zpravy[0].text.contains(u'„' + nazev + u'“'), qPrintable(skript.zpravy[0].text));
        QVERIFY(d->isVisible());
        QCOMPARE(p.ceny(), QStringList{"Plyn=10"}); // nothing posted, nothing spread
    }

    // Changing the kind of an existing reading takes over only the price of the new kind. Kind B
    // has no fixed charge, so copying that too would have wiped the 3 typed just before.
    void editaceZmeniDruh()
    {
        Prostredi p;
        p.odecty({"1.1.2004|A|100|5||", "1.1.2004|B|10|7||", "1.2.2004|B|20|7||", "1.2.2004|A|110|5||"});
        p.stranka->spust(QStringLiteral("Editovat záznam")); // the page stands on its last reading
        auto* d = p.okno<TEnergieEDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->druh()->currentText(), QStringLiteral("A"));
        d->pevna()->setText(QStringLiteral("3"));
        d->druh()->setEditText(QStringLiteral("B"));
        QCOMPARE(d->cena()->text(), QStringLiteral("7"));
        QCOMPARE(d->pevna()->text(), QStringLiteral("3")); // left as it was
        d->cena()->setText(QStringLiteral("7,25"));
        d->akce()->click();
        QVERIFY(!d->isVisible());
        // The fourth reading has moved from A to B, and the new price went to the two older B
        // readings too. The first reading stays with A and keeps its 5.
        QCOMPARE(p.ceny(), (QStringList{"A=5", "B=7,25", "B=7,25", "B=7,25"}));
    }

    void dvojklikNabidneVsechnyDruhy()
    {
        Prostredi p;
        p.odecty({"1.1.2004|Plyn|100|5||", "1.2.2004|Plyn|110|5||", "1.2.2004|Voda|1|2||"});
        // Sends the grid's double-click signal itself, so the test depends on neither mouse
        // coordinates nor row heights.
        Q_EMIT p.stranka->mrizka()->dvojklik();
        auto* d = p.okno<TEnergieEDialog>();
        QVERIFY(d->isVisible());
        // Three entries for three readings of only two kinds: the length of this list is not the
        // number of different kinds, unlike in the dialog for a new reading.
        QCOMPARE(d->druh()->count(), 3);
        QCOMPARE(d->druh()->currentText(), QStringLiteral("Voda"));
        QCOMPARE(d->cena()->text(), QStringLiteral("2")); // refilling copied nothing
    }

    // The same button is pressed twice, answered first with no and then with yes. The refusal must
    // leave both the dialog and the two readings alone, and the consent removes the current
    // reading, the one with state 110.
    void odstraneniSeZepta()
    {
        Prostredi p;
        p.odecty({"1.1.2004|Plyn|100|5||", "1.2.2004|Plyn|110|5||"});
        ZpravySkript skript;
        p.stranka->spust(QStringLiteral("Odstranit záznam"));
        auto* d = p.okno<TEnergieODialog>();
        QCOMPARE(d->spotreba()->text(), QStringLiteral("110"));
        // The answer is prepared before the click because the question is asked while the click is
        // being handled.
        skript.odpovez(Zpravy::Ne);
        d->odstranit()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(p.ceny().size(), 2);
        skript.odpovez(Zpravy::Ano);
        d->odstranit()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.ceny(), QStringList{"Plyn=5"});
        QCOMPARE(skript.zpravy.at(0).text, TEnergieODialog::kOtazka);
    }

    // The data make both criteria count: Plyn alone would leave two rows and "less than 1000"
    // alone would also leave two (500 and 200). Only the reading with state 500 meets both.
    void vyberNaStrance()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|500|1||", "1.7.2004|Plyn|1500|1||", "10.1.2004|Voda|200|1||"});
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* d = p.okno<TEnergieKDialog>();
        QVERIFY(d->isVisible());
        QVERIFY(!d->vybrat()->isEnabled());
        d->podleEnergie()->setChecked(true);
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->podleSpotreby()->setChecked(true);
        d->mensi()->setChecked(true);
        d->spotreba()->setEditText(QStringLiteral("1000"));
        QVERIFY(d->vybrat()->isEnabled());
        d->vybrat()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.stranka->mrizka()->model()->rowCount(), 1);
        // A criterion that was not ticked is described as "bez výběru"; the other two show the
        // chosen value, with the comparison sign before the number.
        QCOMPARE(p.stranka->popisVyberu(), (QStringList{"bez výběru", "Plyn", "< 1000"}));
        p.stranka->spust(QStringLiteral("Zrušit výběr"));
        QCOMPARE(p.stranka->mrizka()->model()->rowCount(), 3);
    }

    // Elektřina has the later date but the earlier name, so it reaches the first row only if the
    // grid was really sorted again. The choice must also be written to the settings as text.
    void razeniSeZapamatuje()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|500|1||", "1.7.2004|Elektřina|1500|1||"});
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle datumu"));
        p.stranka->spust(QStringLiteral("Řadit dle energie"));
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle energie"));
        QCOMPARE(Nastaveni::text(Energie::kRazeni), QStringLiteral("2"));
        QCOMPARE(p.stranka->mrizka()->model()->index(0, 2).data().toString(), QStringLiteral("Elektřina"));
    }

    // The January figures need the February reading: 1100 - 1000 gives 100 units, at 10 each that
    // is 1000 Kč, and 1200 paid - 1000 - 50 fixed charge leaves 150 Kč overpaid.
    void mesicniStatistika()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Elektřina|1000|10|50|1200", "10.2.2004|Elektřina|1100|10||"});
        p.stranka->spust(QStringLiteral("Měsíční spotřeba"));
        auto* d = p.okno<TEnergieSDialog>();
        QVERIFY(d->isVisible());
        // Two readings of one kind make a single entry in this box.
        QCOMPARE(d->druh()->count(), 1);
        QVERIFY(!d->zobrazit()->isEnabled()); // no kind yet
        d->mesic()->setEditText(QStringLiteral("Leden"));
        d->rok()->setEditText(QStringLiteral("2004"));
        d->druh()->setEditText(QStringLiteral("Elektřina"));
        QTest::keyClick(d->druh(), Qt::Key_Return);
        QCOMPARE(d->vysledky(), (QStringList{"100", "1000 Kč", "1200 Kč", "150 Kč", "Přeplatek"}));
        // Changing the year empties the five results at once, without a press of the button, so
        // old figures do not stand beside a new selection.
        d->rok()->setEditText(QStringLiteral("2005"));
        QCOMPARE(d->vysledky(), (QStringList{"", "", "", "", ""}));
    }

    // With a single reading in the period there is no difference of states, so consumption and
    // cost are 0. The fixed charge still counts: 1200 - 0 - 50 = 1150.
    void obdobiSJednimOdectem()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        p.stranka->spust(QStringLiteral("Vybrané období"));
        auto* d = p.okno<TEnergieSVDialog>();
        d->pocatek()->setText(QStringLiteral("1.1.2004"));
        d->konec()->setText(QStringLiteral("31.1.2004"));
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->zobrazit()->click();
        QCOMPARE(d->vysledky(), (QStringList{"0", "0 Kč", "1200 Kč", "1150 Kč", "Přeplatek"}));
    }

    // A period of one day is allowed, so equal dates must pass. In the last row the start comes
    // first by day and month, and only the year shows that it lies after the end.
    void obdobiPocatekPoKonci_data()
    {
        QTest::addColumn<QString>("pocatek");
        QTest::addColumn<QString>("konec");
        QTest::addColumn<bool>("povoleno");
        QTest::newRow("start after end") << "1.2.2004"
                                         << "31.1.2004" << false;
        QTest::newRow("one day") << "31.1.2004"
                                 << "31.1.2004" << true;
        QTest::newRow("in order") << "1.1.2004"
                                  << "31.1.2004" << true;
        QTest::newRow("start after end, years") << "1.1.2005"
                                                << "31.12.2004" << false;
    }
    // "Zobrazit" refuses a period that ends before it starts, as the filters do.
    void obdobiPocatekPoKonci()
    {
        QFETCH(QString, pocatek);
        QFETCH(QString, konec);
        QFETCH(bool, povoleno);
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        p.stranka->spust(QStringLiteral("Vybrané období"));
        auto* d = p.okno<TEnergieSVDialog>();
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->pocatek()->setText(pocatek);
        d->konec()->setText(konec);
        QCOMPARE(d->zobrazit()->isEnabled(), povoleno);
        // Return in the end field must respect the disabled button. Only the presence of the first
        // result is checked, since the one-day period does not contain the reading of 15 January
        // and its text would differ.
        QTest::keyClick(d->konec(), Qt::Key_Return);
        QCOMPARE(d->vysledky().constFirst().isEmpty(), !povoleno);
    }

    // A year with one reading has no closing state, so a text explaining this takes the place of
    // the consumption and the other four results stay empty. The chosen period in
    // obdobiSJednimOdectem gives 0 for the same reading.
    void rocniBezKonecnehoStavu()
    {
        Prostredi p;
        p.odecty({"15.1.2004|Plyn|1000|10|50|1200"});
        p.stranka->spust(QStringLiteral("Roční spotřeba"));
        auto* d = p.okno<TEnergieSRDialog>();
        d->rok()->setEditText(QStringLiteral("2004"));
        d->druh()->setEditText(QStringLiteral("Plyn"));
        d->zobrazit()->click();
        QCOMPARE(d->vysledky(), (QStringList{Energie::kBezKonecneho, "", "", "", ""}));

        // "Graf" needs only the year: every kind's cost and consumption per month.
        QPushButton* graf = nullptr;
        // The button is looked up by its caption among the dialog's children; if the caption
        // changes, the check after the loop fails.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Graf"))
                graf = b;
        QVERIFY(graf);
        // The kind is emptied first to prove that the graph does not depend on it.
        d->druh()->setEditText(QString());
        QTest::mouseClick(graf, Qt::LeftButton);
        auto* okno = d->findChild<GrafOkno*>();
        QVERIFY(okno && okno->isVisible());
        QCOMPARE(okno->rok()->popis().rady.size(), 1);     // Plyn's cost
        QVERIFY(!okno->rok()->popis().rady[0].hodnoty[0]); // no February reading: nothing to draw, no 0
        QCOMPARE(okno->dalsi().size(), 1);                 // Plyn's consumption on a tab of its own
        QCOMPARE(okno->dalsi()[0]->prazdnyText(), QStringLiteral("V roce 2004 není u druhu „Plyn“ žádná spotřeba."));
        // The graph window is a child of the dialog and is not among the windows registered by
        // Prostredi, so the test hides it itself before the dialogs are deleted.
        okno->hide();
    }
};

// Widgets need a QApplication, which this macro creates. The .moc file is included below it
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestEnergieOkna)
#include "TestEnergieOkna.moc"
