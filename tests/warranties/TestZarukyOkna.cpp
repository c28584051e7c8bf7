// The Záruky page and its dialogs on the offscreen platform: what a user
// types and presses, what lands in the table, what the page shows. The
// rules themselves are tested in TestZarukyLogika.
#include "Dataset.h"
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "Hodiny.h"
#include "Katalog.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TZarukyEDialog.h"
#include "TZarukyKDialog.h"
#include "TZarukyNDialog.h"
#include "TZarukyODialog.h"
#include "ZarukyLogika.h"
#include "ZarukyModul.h"
#include "ZarukyPanel.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "ZarukyData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a small working program around the Záruky page: a data module over a temporary folder,
// the home tables, a trial main window, the page and its four dialogs. A test creates one
// Prostredi, fills the table with zaruky(), which also enters the page, and then triggers commands
// with spust() and takes the dialog they open from okno(). Results are read from the page or,
// through obsah(), from the stored table. Okna, Hodiny, Nastaveni and Moduly hold static state, so
// only one Prostredi may exist at a time.
struct Prostredi
{
    Prostredi()
    {
        Hodiny::nastavDnes(QDate(2026, 12, 14));
        // Settings go to a file in the temporary folder, so the sort order one test saves does not
        // reach the next.
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        // The module is set first, because the datasets are then declared on the data module from
        // the modules known at that point.
        Moduly::nastav({&Zaruky::modul()});
        Moduly::deklarujDatasety(*data);
        domov = std::make_unique<DomovskeTabulky>(data->dataFolder());
        domov->deklaruj();
        // The data and the main window are registered before the page and the dialogs are made, so
        // that these can find them from the start.
        Okna::nastavData(data.get());
        Okna::nastavHlavni(&hlavni);
        stranka = new ZarukyPanel(data.get(), hlavni.okno());
        for (QWidget* w :
             std::initializer_list<QWidget*>{new TZarukyKDialog(hlavni.okno()), new TZarukyODialog(hlavni.okno()),
                                             new TZarukyNDialog(hlavni.okno()), new TZarukyEDialog(hlavni.okno())})
            Okna::pridej(w);
    }
    // Windows are hidden first and deleted in a second pass, so none closes while another is
    // already gone. The page and the dialogs are deleted here, while the members they work with
    // still exist. A deleted widget leaves its parent, so the main window does not delete it a
    // second time.
    ~Prostredi()
    {
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        delete stranka;
        // The list and the two pointers are cleared last; they would otherwise point to objects of
        // a finished test.
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
        Hodiny::nastavDnes(QDate());
    }
    // Warranties "purchase|end|description|price|place" written through the rules, then the page entered.
    void zaruky(const QStringList& radky)
    {
        // This is the dataset the page itself works with, so the records are there when the page
        // is entered.
        Dataset& z = data->sada(QStringLiteral("Z"));
        z.setFolder(data->dataFolder());
        QVERIFY(z.open());
        for (const QString& r : radky) {
            const QStringList p = r.split(u'|');
            Zaruky::Zaznam zaznam;
            zaznam.datum = p.value(0);
            zaznam.zaruka = p.value(1);
            zaznam.nazev = p.value(2);
            zaznam.cena = p.value(3);
            zaznam.ulozeni = p.value(4);
            // A sixth and seventh part, where given, are the description and cost of the first
            // repair.
            zaznam.opravaPopis[0] = p.value(5);
            zaznam.opravaCena[0] = p.value(6);
            QVERIFY(z.append());
            QVERIFY(Zaruky::ulozZaznam(z, zaznam));
        }
        // Entering comes after the writing. It also runs for an empty list, which is how a test
        // gets an empty page.
        QVERIFY(stranka->vstup(*domov));
    }
    // "description=price" of every warranty in stored order.
    QStringList obsah()
    {
        // A separate dataset sees only what has been saved: not the page's filter, and not a
        // record still being filled in. An empty price shows as nothing after the equals sign.
        Dataset d(QStringLiteral("kontrola"), Zaruky::kSoubor);
        d.setFolder(data->dataFolder());
        QStringList out;
        if (!d.open())
            return out;
        const DbfTable& t = *d.table();
        d.forEachRow(
            [&](int row) { out << t.text(row, t.fieldIndex("NAZEV")) + u'=' + t.text(row, t.fieldIndex("CENA")); });
        return out;
    }
    // Rows in the grid, so an active filter lowers the number while obsah() still returns the
    // whole table.
    int radku() const { return stranka->mrizka()->model()->rowCount(); }
    template <class T> T* okno() { return Okna::dej<T>(); }

    // The first member and so the last one destroyed: the folder outlives the data module and the
    // home tables that use it.
    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    ZarukyPanel* stranka = nullptr;
};

QStringList polozky(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TestZarukyOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pridaniSOpravami()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|1.1.2006|pračka|100|skříň", "1.1.2004|1.1.2006|Lednice||skříň",
                  "1.1.2004|1.1.2006|pračka|100|"});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TZarukyNDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Přidání záznamu"));
        // Three records give two descriptions, since the repeated one is offered once. The places
        // likewise hold one entry, and the record without a place adds no empty one.
        QCOMPARE(polozky(d->nazev()), (QStringList{"Lednice", "pračka"}));
        QCOMPARE(polozky(d->ulozeni()), QStringList{"skříň"});
        QCOMPARE(d->nazev()->currentText(), QString());
        QVERIFY(!d->akce()->isEnabled());
        d->datum()->setText(QStringLiteral("10.12.2026"));
        d->nazev()->setEditText(QStringLiteral("Televize"));
        QVERIFY(!d->akce()->isEnabled());            // no end of warranty yet
        QTest::keyClick(d->nazev(), Qt::Key_Return); // Enter does nothing while "Přidat" is disabled
        QVERIFY(d->isVisible());
        QCOMPARE(p.obsah().size(), 3);
        d->zaruka()->setText(QStringLiteral("24.12.2026"));
        QVERIFY(d->akce()->isEnabled());
        d->cena()->setText(QStringLiteral("15999,9"));
        d->ulozeni()->setEditText(QStringLiteral("šuplík"));
        d->opravaPopis(1)->setText(QStringLiteral("výměna zdroje"));
        d->opravaCena(1)->setText(QStringLiteral("1200,5"));
        d->opravaPopis(3)->setText(QStringLiteral("dálkové ovládání"));
        d->opravaCena(3)->setText(QStringLiteral("-80"));
        // Now that the button is enabled, Enter in a field confirms the dialog, unlike the same
        // key a few lines above.
        QTest::keyClick(d->cena(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.obsah().size(), 4);
        QCOMPARE(p.obsah().last(), QStringLiteral("Televize=15999,9"));
        // The trial main window counts the requests to refresh the home counts; saving has to make
        // at least one.
        QVERIFY(p.hlavni.pocty > 0);

        // The page stands on the new warranty and shows its days and repairs.
        Dataset& z = p.data->sada(QStringLiteral("Z"));
        QCOMPARE(z.text("NAZEV"), QStringLiteral("Televize"));
        QCOMPARE(z.text("OPAC"), QStringLiteral("1200,5"));
        QCOMPARE(z.text("OP3C"), QStringLiteral("-80"));
        QCOMPARE(z.text("OP3N"), QStringLiteral("dálkové ovládání"));
        QCOMPARE(z.text("ULOZENI"), QStringLiteral("šuplík"));
        // From 14.12.2026 to 24.12.2026 is 10 days.
        QCOMPARE(p.stranka->zbyva(), QStringLiteral("10"));
        QCOMPARE(p.stranka->opravaPopis(1), QStringLiteral("výměna zdroje"));
        QCOMPARE(p.stranka->opravaCena(1), QStringLiteral("1200,5"));
        QCOMPARE(p.stranka->opravaCena(3), QStringLiteral("-80"));
        // The second repair was skipped and has to stay empty. The third must not move up into its
        // place.
        QCOMPARE(p.stranka->opravaPopis(2), QString());
    }

    void popisSiDrziVelikostPismen()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|1.1.2006|Pračka|100|Skříň"});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TZarukyNDialog>();
        d->datum()->setText(QStringLiteral("1.2.2004"));
        d->zaruka()->setText(QStringLiteral("1.2.2006"));
        // Both boxes already offer the same word with a capital letter. A combo box's completer
        // ignores case by default and may put the listed spelling in place of the typed one when
        // the box is left, so the signal is sent here to provoke it.
        for (QComboBox* c : {d->nazev(), d->ulozeni()}) {
            c->lineEdit()->setText(c == d->nazev() ? QStringLiteral("pračka") : QStringLiteral("skříň"));
            Q_EMIT c->lineEdit()->editingFinished(); // what leaving the box does
        }
        d->akce()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.obsah(), (QStringList{"Pračka=100", "pračka="}));
        QCOMPARE(p.data->sada(QStringLiteral("Z")).text("ULOZENI"), QStringLiteral("skříň"));
    }

    void castkyPrijmouJenCislice()
    {
        Prostredi p;
        p.zaruky({});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TZarukyNDialog>();
        // The price and the first and last repair cost stand for the amount fields.
        for (QLineEdit* pole : {d->cena(), d->opravaCena(1), d->opravaCena(5)}) {
            QTest::keyClicks(pole, QStringLiteral("1a2.b,5 K-"));
            // Digits, the comma and the minus sign get through; letters, the full stop and the
            // space are dropped. A minus at the end can be typed, as keys are filtered one by one
            // and not as a whole number.
            QCOMPARE(pole->text(), QStringLiteral("12,5-"));
            // Backspace must pass the filter as well, or a mistyped amount could not be corrected.
            QTest::keyClick(pole, Qt::Key_Backspace);
            QCOMPARE(pole->text(), QStringLiteral("12,5"));
        }
        // Esc closes without saving and drops the started record.
        d->datum()->setText(QStringLiteral("1.1.2026"));
        d->zaruka()->setText(QStringLiteral("1.1.2028"));
        d->nazev()->setEditText(QStringLiteral("Mikrovlnka"));
        QTest::keyClick(d->cena(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        // Back in Browse, so the record that the command started has been cancelled and not left
        // pending.
        QCOMPARE(p.data->sada(QStringLiteral("Z")).state(), Dataset::State::Browse);
        QCOMPARE(p.obsah(), QStringList());
    }

    void spatnaHodnotaNicNeulozi()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|1.1.2006|Lednice|5000|"});
        // Created before the first message can appear; it collects the messages for the checks
        // below.
        ZpravySkript skript;
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TZarukyNDialog>();
        d->datum()->setText(QStringLiteral("30.2.2004"));
        d->zaruka()->setText(QStringLiteral("1.1.2006"));
        d->nazev()->setEditText(QStringLiteral("Pračka"));
        d->akce()->click();
        QCOMPARE(skript.zpravy.size(), 1);
        QVERIFY2(skript.zpravy[0].text.contains(QStringLiteral("„Pořízení“")), qPrintable(skript.zpravy[0].text));
        // After a refusal the dialog stays open with its values, so the user can correct the one
        // at fault.
        QVERIFY(d->isVisible());
        d->datum()->setText(QStringLiteral("28.2.2004"));
        // The date is right now, so the next message has to come from the repair cost, which has
        // three decimals.
        d->opravaCena(2)->setText(QStringLiteral("10,125"));
        d->akce()->click();
        QCOMPARE(skript.zpravy.size(), 2);
        QVERIFY2(skript.zpravy[1].text.contains(QStringLiteral("„Cena opravy č. 2“")),
                 qPrintable(skript.zpravy[1].text));
        d->reject();
        QCOMPARE(p.obsah(), QStringList{"Lednice=5000"}); // nothing posted
    }

    void editacePredvyplni()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|1.1.2006|Lednice|5000|skříň", "2.2.2004|2.2.2006|Pračka|9990|sklep|buben|350"});
        // A double click on the grid opens the editing dialog for the current record.
        Q_EMIT p.stranka->mrizka()->dvojklik(); // the page stands on its last warranty
        auto* d = p.okno<TZarukyEDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Editace záznamu"));
        QCOMPARE(d->nazev()->currentText(), QStringLiteral("Pračka"));
        QCOMPARE(d->ulozeni()->currentText(), QStringLiteral("sklep"));
        QCOMPARE(polozky(d->nazev()), (QStringList{"Lednice", "Pračka"}));
        QCOMPARE(d->datum()->text(), QStringLiteral("2.2.2004"));
        QCOMPARE(d->opravaCena(1)->text(), QStringLiteral("350"));
        // The keyboard starts in the first field, the purchase date.
        QCOMPARE(d->focusWidget(), d->datum());
        d->cena()->setText(QStringLiteral("9989,5"));
        // Clearing a cost that was stored has to write null, not leave the old 350 and not write
        // 0; the checks after saving look for that.
        d->opravaCena(1)->clear();
        d->opravaCena(5)->setText(QStringLiteral("77"));
        d->akce()->click();
        QVERIFY(!d->isVisible());
        // Still two records in the same order: the change was made in place and not saved as a new
        // one.
        QCOMPARE(p.obsah(), (QStringList{"Lednice=5000", "Pračka=9989,5"}));
        Dataset& z = p.data->sada(QStringLiteral("Z"));
        QVERIFY(z.isNull("OPAC"));
        QCOMPARE(z.text("OP5C"), QStringLiteral("77"));
        QCOMPARE(p.stranka->opravaCena(5), QStringLiteral("77"));
        QCOMPARE(p.stranka->opravaCena(1), QString());
    }

    void odstraneniSeZepta()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|1.1.2006|Lednice|5000|", "2.2.2004|2.2.2006|Pračka|9990|sklep|buben|350"});
        ZpravySkript skript;
        p.stranka->spust(QStringLiteral("Odstranit záznam"));
        auto* d = p.okno<TZarukyODialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->nazev()->text(), QStringLiteral("Pračka"));
        QCOMPARE(d->opravaPopis(1)->text(), QStringLiteral("buben"));
        QCOMPARE(d->opravaCena(1)->text(), QStringLiteral("350"));
        QVERIFY(d->nazev()->isReadOnly());
        // The reply has to be ready before the click, because the question is asked while the
        // click is handled. With "no" the record stays and so does the dialog.
        skript.odpovez(Zpravy::Ne);
        d->odstranit()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(p.obsah().size(), 2);
        // The same button in the same open dialog; only the answer differs.
        skript.odpovez(Zpravy::Ano);
        d->odstranit()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.obsah(), QStringList{"Lednice=5000"});
        QCOMPARE(skript.zpravy.at(0).text, TZarukyODialog::kOtazka);
        QCOMPARE(skript.zpravy.at(0).druh, Zpravy::Druh::Dotaz);
    }

    void zbyvaSledujeZaznamADen()
    {
        Prostredi p;
        p.zaruky({"1.1.2004|14.12.2026|Dnes končí|1|", "1.1.2004|13.12.2026|Včera skončila|1|",
                  "1.1.2004|12.1.2027|Za měsíc|1|"});
        // The page stands on the last record: 17 days to the end of December and 12 in January
        // make 29.
        QCOMPARE(p.stranka->zbyva(), QStringLiteral("29"));
        p.stranka->spust(QStringLiteral("První záznam"));
        QCOMPARE(p.stranka->zbyva(), QStringLiteral("0"));
        p.stranka->spust(QStringLiteral("Následující záznam"));
        // This warranty ended on 13.12., one day ago, so the field is empty and shows neither 0
        // nor a negative number.
        QCOMPARE(p.stranka->zbyva(), QString());
        // A click on a row moves the record as well.
        const QRect radek = p.stranka->mrizka()->visualRect(p.stranka->mrizka()->model()->index(0, 0));
        // The click goes to the viewport, because that is the widget in a table view which
        // receives the mouse.
        QTest::mouseClick(p.stranka->mrizka()->viewport(), Qt::LeftButton, {}, radek.center());
        QCOMPARE(p.stranka->zbyva(), QStringLiteral("0"));
        // The next day the timer's tick shows the warranty has ended.
        Hodiny::nastavDnes(QDate(2026, 12, 15));
        // The record does not change here, only the day. The tick alone has to work out the
        // remaining days again.
        p.stranka->tik();
        QCOMPARE(p.stranka->zbyva(), QString());

        QCOMPARE(p.stranka->opravy()->count(), 5);
        // Tabs are indexed from 0, while their titles count from 1.
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(p.stranka->opravy()->tabText(n - 1), QStringLiteral("Oprava č. %1").arg(n));
    }

    void vyberVsechTri()
    {
        Prostredi p;
        const QString bosch = QStringLiteral("Pračka \"Bosch\"");
        // Only the first record fits the year, the text and the price. The others differ from it
        // in the price, the year, the quotes and the description, one each.
        p.zaruky({"15.6.2004|15.6.2006|" + bosch + "|1299,5|", "16.6.2004|16.6.2006|" + bosch + "|1299,49|",
                  "15.6.2005|15.6.2007|" + bosch + "|1299,5|", "15.6.2004|15.6.2006|Pračka Bosch|1299,5|",
                  "15.6.2004|15.6.2006|Lednice|1299,5|"});
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* d = p.okno<TZarukyKDialog>();
        QVERIFY(d->isVisible());
        QVERIFY(!d->vybrat()->isEnabled());
        QVERIFY(!d->skupinaData()->isEnabled());
        QCOMPARE(polozky(d->text()), (QStringList{"Lednice", "Pračka \"Bosch\"", "Pračka Bosch"}));
        QCOMPARE(polozky(d->cena()), (QStringList{"1299,49", "1299,5"}));

        d->podleData()->setChecked(true);
        QVERIFY(d->skupinaData()->isEnabled());
        d->volbaRozmezi()->setChecked(true);
        d->od()->setText(QStringLiteral("31.12.2004"));
        d->do_()->setText(QStringLiteral("1.1.2004"));
        QVERIFY(!d->vybrat()->isEnabled()); // "od" later than "do"
        // Only the chosen kind of date is judged, so the backwards range left in the other fields
        // no longer blocks the button.
        d->volbaRok()->setChecked(true);
        // The year box takes digits only; the x is dropped as it is typed.
        QTest::keyClicks(d->rok(), QStringLiteral("2x004"));
        QCOMPARE(d->rok()->currentText(), QStringLiteral("2004"));
        QVERIFY(d->vybrat()->isEnabled());
        d->podleCeny()->setChecked(true);
        QVERIFY(!d->vybrat()->isEnabled()); // no amount yet
        // The same key filter as in the amount fields: the letters, the full stop and the space
        // are lost, the comma stays.
        QTest::keyClicks(d->cena(), QStringLiteral("x.1299,50 K"));
        QCOMPARE(d->cena()->currentText(), QStringLiteral("1299,50"));
        d->podleTextu()->setChecked(true);
        d->text()->setEditText(bosch);
        QVERIFY(d->vybrat()->isEnabled());
        QTest::keyClick(d->text(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.radku(), 1);
        // Compared as amounts, since the stored price is 1299,5 and the typed one 1299,50. The
        // description keeps the typed form.
        QCOMPARE(p.data->sada(QStringLiteral("Z")).castka("CENA"), *Castka::cti(QStringLiteral("1299,5")));
        QCOMPARE(p.stranka->popisVyberu(), (QStringList{"2004", bosch, "1299,50 Kč", "bez výběru"}));

        p.stranka->spust(QStringLiteral("Zrušit výběr"));
        QCOMPARE(p.radku(), 5);
        QCOMPARE(p.stranka->popisVyberu(), (QStringList{"bez výběru", "bez výběru", "bez výběru", "bez výběru"}));
    }

    void zpetNechaVyber()
    {
        Prostredi p;
        // Prices 10 and 20 lie on either side of the limit of 15 used below, so "more than" leaves
        // just B.
        p.zaruky({"15.6.2004|15.6.2006|A|10|", "15.6.2005|15.6.2006|B|20|"});
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* d = p.okno<TZarukyKDialog>();
        d->podleCeny()->setChecked(true);
        d->vetsi()->setChecked(true);
        d->cena()->setEditText(QStringLiteral("15"));
        d->vybrat()->click();
        QCOMPARE(p.radku(), 1);
        QCOMPARE(p.stranka->popisVyberu().at(2), QStringLiteral("> 15 Kč"));
        p.stranka->spust(QStringLiteral("Provést výběr"));
        QVERIFY(!d->podleCeny()->isChecked()); // the dialog starts afresh
        d->podleTextu()->setChecked(true);
        d->text()->setEditText(QStringLiteral("A"));
        d->tlacitkoZpet()->click();
        QCOMPARE(p.radku(), 1);
        // The text A would also leave one row, so the row count alone could not tell which filter
        // is active. The price line shows that the earlier choice survived.
        QCOMPARE(p.stranka->popisVyberu().at(2), QStringLiteral("> 15 Kč"));
    }

    void razeni_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prvni");
        QTest::newRow("1 purchase") << "1"
                                    << "řazeno dle pořízení"
                                    << "A";
        // The only order here that puts B first: its warranty ends on 1.1.2006, the earliest of
        // the three, although it was bought last.
        QTest::newRow("2 end, read only") << "2"
                                          << "řazeno dle záruky"
                                          << "B";
        QTest::newRow("3 description") << "3"
                                       << "řazeno dle popisu"
                                       << "A";
        QTest::newRow("4 price") << "4"
                                 << "řazeno dle poř. ceny"
                                 << "A";
    }
    void razeni()
    {
        QFETCH(QString, kod);
        QFETCH(QString, text);
        QFETCH(QString, prvni);
        Prostredi p;
        // The order is saved before the page is entered, so the test shows that entering picks up
        // the stored code.
        QVERIFY(Nastaveni::nastav(Zaruky::kRazeni, kod));
        // Stored order C, A, B; every order puts another one first than stored order does.
        p.zaruky({"2.1.2004|3.1.2006|C|300|", "1.1.2004|2.1.2006|A|100|", "3.1.2004|1.1.2006|B|200|"});
        // The caption and the first row are checked together: the text alone would not prove that
        // the rows were really sorted.
        QCOMPARE(p.stranka->textRazeni(), text);
        QCOMPARE(p.stranka->mrizka()->model()->index(0, 2).data().toString(), prvni);
    }

    void prikazyRazeniZapisouKod()
    {
        Prostredi p;
        p.zaruky({"2.1.2004|3.1.2006|B|300|", "1.1.2004|2.1.2006|A|1000|"});
        // Each command has to save its own code at once. Purchase comes last, so the row check
        // after the loop is about that order.
        for (const auto& [prikaz, kod] : {std::pair{"Řadit dle popisu", "3"}, std::pair{"Řadit dle poř. ceny", "4"},
                                          std::pair{"Řadit dle pořízení", "1"}}) {
            p.stranka->spust(QString::fromUtf8(prikaz));
            QCOMPARE(Nastaveni::text(Zaruky::kRazeni), QString::fromLatin1(kod));
        }
        // A was bought on 1.1.2004, before B. Stored order has B first, and so does the price
        // order used just before, 300 against 1000, so A on top shows that the last command
        // re-sorted the grid.
        QCOMPARE(p.stranka->mrizka()->model()->index(0, 2).data().toString(), QStringLiteral("A"));
    }
};

// The page and the dialogs are widgets, so this program needs the full application object, unlike
// the test of the rules.
QTEST_MAIN(TestZarukyOkna)
#include "TestZarukyOkna.moc"
