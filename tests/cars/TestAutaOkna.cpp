// The Automobil page, the register's home dialogs and the logbook dialogs on
// the offscreen platform: what a user types and presses, what lands in the
// tables and the settings, what the page shows. The rules themselves are
// tested in TestAutaLogika and TestAutaSestava.
#include "AutaLogika.h"
#include "AutaModul.h"
#include "AutaPanel.h"
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "ObdobiVolba.h"
#include "Okna.h"
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaNDialog.h"
#include "TAutaODDialog.h"
#include "TAutaODialog.h"
#include "TAutaPDialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaT1Dialog.h"
#include "TAutaT2Dialog.h"
#include "TAutaT3Dialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"
#include "TDataModule1.h"
#include "TestTabulky.h"
#include "Vystup.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "AutaData.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using TestTabulky::obsah;
using TestTabulky::zapis;

namespace {

const QString kAuto = u"1A2 3456"_s;
const QString kKniha = u"1A2 3456.dbf"_s;
const QString kUcet = u"123/0800"_s;
// Unlike in TestAutaLogika, the driver is the last column here, and litres and other cost are left
// out.
const QList<QByteArray> kJizda{"DATUM", "POPIS", "TACHOMETR", "KM", "CENA", "OSOBA"};

// Replaces the choice of a person: it opens no window and hands "Petr" to the callback at once.
class Osoby : public VyberOsoby
{
public:
    void vyber(QWidget*, Vlozit vlozit) override { vlozit(u"Petr"_s); }
};

// A complete small installation with the Automobil page and its dialogs. Each test creates one of
// its own as a local variable, so tables, settings and windows start fresh and are gone at its
// end. Dialogs are reached through okno<T>(), as the page itself finds them in the shared window
// list.
struct Prostredi
{
    Prostredi()
    {
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = Katalog::slozkaDat(app.path());
        Nastaveni::useFile(app.filePath(u"KV2004.ini"_s));
        QVERIFY(zapis(data, Cile::kUcty, Cile::poleUcty(), {"CISLO"}, {kUcet}));
        QVERIFY(DbfTable::create(data + u"/1230800.dbf"_s, Cile::poleUctu(), &e));
        QVERIFY(zapis(data, Cile::kAuta, Cile::poleAut(), {"SPZ", "DRUH"}, {kAuto + u"|Fabia"_s}));
        QVERIFY(Auta::zalozKnihu(data, kAuto, &e));
        // The user's name; the add dialog offers it as the driver.
        hlavni.jmeno = u"Jana"_s;
        modul = std::make_unique<TDataModule1>(data);
        // The module must be registered before the datasets are declared, as the declaration goes
        // through the registered modules.
        Moduly::nastav({&Auta::modul()});
        Moduly::deklarujDatasety(*modul);
        domov = std::make_unique<DomovskeTabulky>(data);
        domov->deklaruj();
        // The window list gets its data and main window before the page and the dialogs are built,
        // and the person choice is filled in before sluzby is handed to them.
        Okna::nastavData(modul.get());
        Okna::nastavHlavni(&hlavni);
        sluzby.osoby = &osoby;
        stranka = new AutaPanel(modul.get(), hlavni.okno());
        // Each dialog is registered once under its type. The main window is the parent, yet the
        // destructor deletes the dialogs itself, while the data they work on still exists.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new TAutaNDialog(hlavni.okno()), new TAutaPDialog(hlavni.okno()),
                 new TAutaODialog(sluzby, hlavni.okno()), new TAutaKDialog(hlavni.okno()),
                 new TAutaODDialog(hlavni.okno()), new TAutaZDialog(sluzby, hlavni.okno()),
                 new TAutaEDialog(sluzby, hlavni.okno()), new TAutaSDialog(hlavni.okno()),
                 new TAutaSRDialog(hlavni.okno()), new TAutaPSDialog(hlavni.okno()), new TAutaTDialog(hlavni.okno()),
                 new TAutaT1Dialog(hlavni.okno()), new TAutaT2Dialog(hlavni.okno()), new TAutaT3Dialog(hlavni.okno())})
            Okna::pridej(w);
    }
    ~Prostredi()
    {
        // All windows are hidden before the first is deleted, so none is still showing while
        // others disappear.
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        delete stranka;
        // The list still holds pointers to the deleted windows. It is emptied, and the shared
        // pointers to the main window and the data module are cleared, before those members go;
        // the next test sets them anew.
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
    }
    template <class T> T* okno() { return Okna::dej<T>(); }
    QStringList kniha() const { return obsah(data, kKniha, kJizda); }
    // The page entered with the car chosen by "Vybrat".
    void vyber()
    {
        // Entering comes first, as it fills the list of cars from the register; the choice then
        // needs both the text in the list and the button's action.
        QVERIFY(stranka->vstup(*domov));
        stranka->seznamAut()->setCurrentText(kAuto);
        stranka->vyberAuto();
        QCOMPARE(stranka->spz(), kAuto);
    }
    // The register as the data module holds it. The test still has to set its folder and open it.
    Dataset& auta() { return modul->sada(u"Auta"_s); }

    // Members are destroyed from the last to the first, so the folder declared here outlives the
    // data module and its tables.
    QTemporaryDir app;
    QString data;
    std::unique_ptr<TDataModule1> modul;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    Osoby osoby;
    Sluzby sluzby;
    AutaPanel* stranka = nullptr;
};

// The button of w captioned text, or null.
QPushButton* tlacitko(QWidget* w, const QString& text)
{
    // Compares the whole caption, so a change of the text on the button makes this return null.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void enter(QWidget* w)
{
    // Sends the key to the field itself, as when the user presses Enter while typing in it.
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

// Drives the windows as a user would and reads the result from the tables, the settings and the
// page. ZpravySkript catches message boxes: a test queues its answer before the click that asks
// and counts the messages afterwards.
class TestAutaOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without Default the page stays covered; "Vybrat" chooses and remembers
    // the car; the next entry opens it and applies the stored order.
    void vstupAVyber()
    {
        Prostredi p;
        ZpravySkript skript;
        // Entering succeeds even when no car is set; the page is covered and its commands are off.
        QVERIFY(p.stranka->vstup(*p.domov));
        QVERIFY(p.stranka->jeKryta());
        QVERIFY(!p.stranka->akce(u"Nový záznam"_s)->isEnabled());
        // A list filled before the car left the register.
        p.stranka->seznamAut()->addItem(u"XYZ"_s);
        p.stranka->seznamAut()->setCurrentText(u"XYZ"_s);
        p.stranka->vyberAuto();
        // The car is in the list but not in the register: one message, and the page stays covered.
        QCOMPARE(skript.zpravy.size(), 1);
        QCOMPARE(skript.zpravy[0].text, Auta::kAutoChybi);
        QVERIFY(p.stranka->jeKryta());
        p.vyber();
        QVERIFY(!p.stranka->jeKryta());
        QCOMPARE(p.stranka->celkem(), u"0"_s);
        // Sorting needs an entry: on an empty logbook the sort commands are off.
        QVERIFY(!p.stranka->akce(u"Řadit dle ujet. km"_s)->isEnabled());
        // The entry is written straight to the file, so the page has to refresh its grid before
        // the sort command becomes available.
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda, {u"10.1.2004|Start|1000|1000||Jana"_s}));
        p.stranka->mrizkaDataset()->first(); // as the grid does once it shows a record
        p.stranka->obnovMrizku();
        // Choosing by the button leaves the list blank, while the setting remembers the car. On
        // the next entry below the list shows it.
        QCOMPARE(p.stranka->seznamAut()->currentText(), QString());
        QCOMPARE(Nastaveni::text(Auta::kDefault), kAuto);
        // The command stores the order as a number; the next entry must read it back and sort by
        // KM.
        p.stranka->spust(u"Řadit dle ujet. km"_s);
        QCOMPARE(Nastaveni::text(Auta::kRazeni), u"2"_s);
        QVERIFY(p.stranka->vstup(*p.domov));
        QVERIFY(!p.stranka->jeKryta());
        QCOMPARE(p.stranka->seznamAut()->currentText(), kAuto);
        QCOMPARE(p.stranka->mrizkaDataset()->order(), u"KM"_s);
        QCOMPARE(p.stranka->textRazeni(), u"řazeno dle ujet. km"_s);
        // A Default whose logbook is gone leaves the page covered without a message.
        QVERIFY(Nastaveni::nastav(Auta::kDefault, u"Zmizelé"_s));
        QVERIFY(p.stranka->vstup(*p.domov));
        QVERIFY(p.stranka->jeKryta());
        // Still the single message from the unknown car above.
        QCOMPARE(skript.zpravy.size(), 1);
    }

    // Adding through the dialog: driver from the user, Enter confirms, the
    // chain and the total follow, the wallet mirror is written.
    void pridani()
    {
        Prostredi p;
        ZpravySkript skript;
        p.vyber();
        p.stranka->spust(u"Nový záznam"_s);
        auto* d = p.okno<TAutaZDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->osoba()->text(), u"Jana"_s);
        QVERIFY(d->ne()->isChecked());
        // Confirming is off until the entry is filled in far enough.
        QVERIFY(!d->akce()->isEnabled());
        QTest::keyClicks(d->datum(), u"10.1.2004"_s);
        QTest::keyClicks(d->popis()->lineEdit(), u"Start"_s);
        // Typed key by key, so that the field's own check sees the letter and drops it; setText
        // would go around it.
        QTest::keyClicks(d->tachometr(), u"15000x"_s);
        QCOMPARE(d->tachometr()->text(), u"15000"_s);
        // Marks the entry as the initial state; its reading becomes the setting checked below.
        d->ano()->setChecked(true);
        QVERIFY(d->akce()->isEnabled());
        enter(d->popis()->lineEdit()); // the description list passes Enter on
        QVERIFY(!d->isVisible());
        QCOMPARE(Auta::pocatek(kAuto), u"15000"_s);
        QCOMPARE(p.stranka->celkem(), u"15000"_s);

        // The dialog object is the same as before, opened again for the second entry.
        p.stranka->spust(u"Nový záznam"_s);
        d->datum()->setText(u"20.1.2004"_s);
        d->popis()->setEditText(u"Brno"_s);
        d->tachometr()->setText(u"15300"_s);
        d->cena()->setText(u"800"_s);
        d->ostatniC()->setText(u"200"_s);
        d->penezenka()->setChecked(true);
        // This time the button confirms, so both ways of closing the dialog are covered.
        d->akce()->click();
        QVERIFY(!d->isVisible());
        // The second entry gets 15300 - 15000 = 300 km.
        QCOMPARE(p.kniha(),
                 (QStringList{u"10.1.2004|Start|15000|15000||Jana"_s, u"20.1.2004|Brno|15300|300|800|Jana"_s}));
        // Price and other cost land in the wallet as one amount, -(800 + 200).
        QCOMPARE(obsah(p.data, Penezenka::kSoubor, {"DATUM", "CASTKA", "POPIS"}),
                 QStringList{u"20.1.2004|-1000|Automobil - 1A2 3456"_s});
        // The total on the page follows by itself: 15000 + 300.
        QCOMPARE(p.stranka->celkem(), u"15300"_s);
        QVERIFY(skript.zpravy.isEmpty());
    }

    // The edit dialog opens with the running total and "ano" for the
    // initial-state entry; Enter with a missing account warns and writes
    // nothing, the next Enter without the link stores the entry.
    void editaceEnterChybiUcet()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda,
                      {u"10.1.2004|Start|15000|15000||Jana"_s, u"20.1.2004|Brno|15300|300|500|Jana"_s}));
        // Matches the first entry's reading, which is how the dialog comes to tick "ano" for it
        // and "ne" for the second.
        QVERIFY(Auta::nastavPocatek(kAuto, u"15000"_s));
        p.vyber();
        // Sorted by date, first() is the initial entry and last() the drive to Brno.
        p.stranka->mrizkaDataset()->setOrder(u"DATUM"_s);
        p.stranka->mrizkaDataset()->first();
        p.stranka->spust(u"Editovat záznam"_s);
        auto* d = p.okno<TAutaEDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->tachometr()->text(), u"15000"_s);
        QVERIFY(d->ano()->isChecked());
        d->hide();

        p.stranka->mrizkaDataset()->last();
        p.stranka->spust(u"Editovat záznam"_s);
        QCOMPARE(d->tachometr()->text(), u"15300"_s);
        QVERIFY(d->ne()->isChecked());
        d->cena()->setText(u"650"_s);
        d->ucet()->setChecked(true);
        // Remove the account from the register behind the dialog's back.
        QVERIFY(QFile::remove(p.data + u'/' + Cile::kUcty));
        // An empty register takes the place of the old one, so the lookup runs normally and finds
        // no such account.
        QVERIFY(DbfTable::create(p.data + u'/' + Cile::kUcty, Cile::poleUcty(), nullptr));
        enter(d->cena());
        // Nothing is written while the account is missing; the dialog stays.
        QVERIFY(d->isVisible());
        QCOMPARE(skript.zpravy.size(), 1);
        QCOMPARE(skript.zpravy[0].text, Auta::kUcetChybi);
        // The second row still has the old price of 500, although 650 stands in the dialog.
        QCOMPARE(p.kniha().value(1), u"20.1.2004|Brno|15300|300|500|Jana"_s);
        // Without the link no account is needed, so the same Enter now goes through and no further
        // message appears.
        d->ucet()->setChecked(false);
        enter(d->cena());
        QVERIFY(!d->isVisible());
        QCOMPARE(p.kniha().value(1), u"20.1.2004|Brno|15300|300|650|Jana"_s);
        QCOMPARE(skript.zpravy.size(), 1);
    }

    // Deleting asks first; "Ne" keeps everything.
    void odstraneni()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda,
                      {u"10.1.2004|Start|1000|1000||Jana"_s, u"20.1.2004|Brno|1300|300||Jana"_s}));
        p.vyber();
        p.stranka->mrizkaDataset()->setOrder(u"DATUM"_s);
        p.stranka->mrizkaDataset()->first();
        p.stranka->spust(u"Odstranit záznam"_s);
        auto* d = p.okno<TAutaODialog>();
        // The dialog shows the record the page stood on when the command ran.
        QCOMPARE(d->hodnota(u"KM"_s), u"1000"_s);
        // The question comes up inside click(), so the answer has to be waiting before it.
        skript.odpovez(Zpravy::Tlacitko::Ne);
        d->akce()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(p.kniha().size(), 2);
        // Remembered to prove that exactly one refresh of the home page follows the removal.
        const int pocty = p.hlavni.pocty;
        skript.odpovez(Zpravy::Tlacitko::Ano);
        d->akce()->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.hlavni.pocty, pocty + 1); // a wallet mirror may have gone: the home page follows
        // With the first entry gone, Brno opens the chain and its reading counts whole: 1300 km
        // instead of 300.
        QCOMPARE(p.kniha(), QStringList{u"20.1.2004|Brno|1300|1300||Jana"_s});
        QCOMPARE(p.stranka->celkem(), u"1300"_s);
    }

    // The home page's car dialogs: refusal of a plate that leaves the data
    // folder, the copy error of a duplicate plate, details and removal.
    void registr()
    {
        Prostredi p;
        ZpravySkript skript;
        Dataset& seznam = p.auta();
        // The dialogs work on the dataset handed to them, as the home page does with its own.
        seznam.setFolder(p.data);
        QVERIFY(seznam.open());
        auto* n = p.okno<TAutaNDialog>();
        n->otevri(&seznam, Puvod::Domov);
        n->spz()->setText(u"../x"_s);
        n->nazev()->setText(u"Zlé"_s);
        n->akce()->click();
        QVERIFY(n->isVisible());
        // Refused with a message, and the dialog stays open for a correction. The count of two
        // below shows that no record was left behind.
        QCOMPARE(skript.zpravy.size(), 1);
        n->spz()->setText(u"2B3 4567"_s);
        n->akce()->click();
        QVERIFY(!n->isVisible());
        QVERIFY(QFile::exists(p.data + u"/2B3 4567.dbf"_s));
        QCOMPARE(seznam.recordCount(), 2);

        n->otevri(&seznam, Puvod::Domov);
        n->spz()->setText(kAuto);
        n->nazev()->setText(u"Dvojník"_s);
        n->akce()->click();
        QVERIFY(n->isVisible());
        // The record is kept although its logbook could not be made, since one exists for that
        // plate. The message leaves the dialog open, and going back does not take the record away.
        QCOMPARE(seznam.recordCount(), 3);
        n->tlacitkoZpet()->click();
        QCOMPARE(seznam.recordCount(), 3);

        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda, {u"3.3.2004|Jízda|700|700||Jana"_s}));
        // Two records share the plate now, so the car is found by its description.
        QVERIFY(seznam.locate("DRUH", u"Fabia"_s));
        auto* pd = p.okno<TAutaPDialog>();
        pd->otevri(&seznam, Puvod::Domov);
        QCOMPARE(pd->text(u"celkemKm"_s), u"700"_s);
        QCOMPARE(pd->text(u"posledniJizda"_s), u"3.3.2004"_s);
        pd->hide();

        // The duplicate goes; the logbook stays for the car that remains.
        QVERIFY(seznam.locate("DRUH", u"Dvojník"_s));
        auto* od = p.okno<TAutaODDialog>();
        od->otevri(&seznam, Puvod::Domov);
        // The removal asks first; the answer is queued before the click.
        skript.odpovez(Zpravy::Tlacitko::Ano);
        od->akce()->click();
        QVERIFY(!od->isVisible());
        QVERIFY(QFile::exists(p.data + u'/' + kKniha));
        QCOMPARE(seznam.recordCount(), 2);
    }

    void vyberAStatistika()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), {"DATUM", "POPIS", "KM", "OSOBA", "TANKOVANI", "CENA"},
                      {u"10.1.2004|Start|1000|Jana|40|1200"_s, u"20.1.2004|Brno|400|Petr|30|900"_s,
                       u"2.2.2004|Praha|100|Petr||"_s}));
        p.vyber();
        p.stranka->spust(u"Provést výběr"_s);
        auto* k = p.okno<TAutaKDialog>();
        QVERIFY(k->isVisible());
        // The list offers each driver once: three entries, but just Jana and Petr.
        QCOMPARE(k->ridic()->count(), 2);
        // No criterion is ticked yet, so there is nothing to select by.
        QVERIFY(!k->vybrat()->isEnabled());
        k->podleRidice()->setChecked(true);
        k->ridic()->setEditText(u"Petr"_s);
        k->vybrat()->click();
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 2);
        QCOMPARE(p.stranka->popisVyberu().value(1), u"Petr"_s);
        // The total ignores the selection and covers the whole logbook: 1000 + 400 + 100.
        QCOMPARE(p.stranka->celkem(), u"1500"_s);
        p.stranka->spust(u"Zrušit výběr"_s);
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 3);

        p.stranka->spust(u"Měsíční tankování"_s);
        auto* s = p.okno<TAutaSDialog>();
        QVERIFY(s->isVisible());
        // The months count from 0, so this is January.
        s->mesic()->setCurrentIndex(0);
        s->rok()->setCurrentText(u"2004"_s);
        s->zobrazit()->click();
        // 40 + 30 litres for 1200 + 900 Kč, which makes 2100 / 70 = 30 Kč per litre.
        QCOMPARE(s->soucet(), u"70 litrů za 2100 Kč"_s);
        QCOMPARE(s->cena(), u"30 Kč"_s);
        // A change of the year clears the old result, so the figures on show can't belong to
        // another period.
        s->rok()->setCurrentText(u"2003"_s);
        QVERIFY(s->soucet().isEmpty());
        s->hide();

        // The first 1000 km are now the initial state. 400 + 100 km remain, and 70 litres over
        // them give 14.
        QVERIFY(Auta::nastavPocatek(kAuto, u"1000"_s));
        p.stranka->spust(u"Průměrná spotřeba"_s);
        auto* ps = p.okno<TAutaPSDialog>();
        QVERIFY(ps->isVisible());
        QCOMPARE(ps->spotreba(), u"14 litrů na 100 km"_s);
        ps->hide();

        // "Graf" of the yearly statistics: the car's costs and consumption per month, exact.
        p.stranka->spust(u"Roční tankování"_s);
        auto* r = p.okno<TAutaSRDialog>();
        QVERIFY(r->isVisible());
        r->rok()->setCurrentText(u"2004"_s);
        // The dialog gives no direct access to this button, so it is found by its caption; the
        // chart window is then looked up among the dialog's children.
        QTest::mouseClick(tlacitko(r, u"Graf"_s), Qt::LeftButton);
        auto* graf = r->findChild<GrafOkno*>();
        QVERIFY(graf && graf->isVisible());
        const Graf::Popis& g = graf->rok()->popis();
        // Index 0 is January again: the costs of both January entries together.
        QCOMPARE(g.rady[0].hodnoty[0], Castka::cti(u"2100"_s));
        QCOMPARE(g.rady[2].hodnoty[0], Castka::cti(u"17,5"_s)); // 70 l over 400 km: the initial state left out
        QVERIFY(!g.rady[2].hodnoty[1]);                         // February: no litres
        QVERIFY(graf->windowTitle().contains(kAuto));
        graf->hide();
    }

    // The print options run the chosen report of the current car.
    void tisk()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda, {u"10.1.2004|Start|1000|1000|500|Jana"_s}));
        p.vyber();
        QList<QPair<Sestava::Dokument, Sestava::Druh>> vystupy;
        // Output goes to this function instead of a printer, so the test can look at the finished
        // document and at the kind of output asked for.
        Sestava::nastavVystupce([&](const Sestava::Dokument& d, Sestava::Druh druh) { vystupy.append({d, druh}); });
        p.stranka->spust(u"Tisk"_s);
        auto* t = p.okno<TAutaTDialog>();
        QVERIFY(t->isVisible());
        QCOMPARE(t->akce()->text(), u"Tisk"_s);
        QVERIFY(t->denik()->isChecked());
        t->phm()->setChecked(true);
        t->obdobi()->vybrat()->setChecked(true);
        // A chosen period without a year is incomplete, and printing stays off until one is
        // entered.
        QVERIFY(!t->akce()->isEnabled());
        t->obdobi()->rok()->setEditText(u"2004"_s);
        QVERIFY(t->akce()->isEnabled());
        t->akce()->click();
        // The function refers to the local list, so it has to be taken out before the test
        // returns.
        Sestava::nastavVystupce({});
        QCOMPARE(vystupy.size(), 1);
        QCOMPARE(vystupy[0].second, Sestava::Druh::Tisk);
        // The first page as lines of text; cells of one line are joined by " | ", as in the period
        // line checked below.
        const QStringList r = Sestava::radky(vystupy[0].first.stranky.value(0));
        QCOMPARE(r.value(0), u"Výdaje na pohonné hmoty"_s);
        QVERIFY(r.value(2).endsWith(u"Fabia - SPZ: 1A2 3456"_s));
        QVERIFY(r.contains(u"Zvolené období | rok 2004"_s));
        QVERIFY(!t->isVisible());
    }
};

// Real widgets need a full application object, unlike the tests of the rules.
QTEST_MAIN(TestAutaOkna)
#include "TestAutaOkna.moc"
