// The Účty page, the register dialogs and the movement dialogs on the
// offscreen platform: what a user chooses, types and presses, what lands in
// the tables and what the page shows. The rules are tested in TestUctyLogika.
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "Modul.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "ObdobiSkupina.h"
#include "Okna.h"
#include "PorovnaniSkupina.h"
#include "Prostredi.h"
#include "StrankaUctu.h"
#include "TUctyEDialog.h"
#include "TUctyKDialog.h"
#include "TUctyNDialog.h"
#include "TUctyODDialog.h"
#include "TUctyODialog.h"
#include "TUctyPDialog.h"
#include "TUctySDialog.h"
#include "TUctySRDialog.h"
#include "TUctyZDialog.h"
#include "UctyModul.h"
#include "UctyPanel.h"
#include "UctyPropojeni.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "UctyData.h"
#include "Spoje.h"
#include "Cile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace TestUctu;

namespace {

// Stands in for the window where a person is picked. The callback runs at once, inside vyber, so a
// test can read the chosen owner right after the click without serving another window.
class Osoby : public VyberOsoby
{
public:
    void vyber(QWidget*, Vlozit vlozit) override { vlozit(QStringLiteral("Petr")); }
};

// Adds to StrankaUctu the account dialogs and the services they need. The dialogs are reached by
// type through the shared registry in Okna, which is filled here and must be emptied again before
// the next test builds its own set.
struct Prostredi : StrankaUctu
{
    Prostredi()
    {
        // Set before TUctyNDialog is built from sluzby, so the dialog has the picker from the
        // start. Both members already exist here, because members are constructed before the
        // constructor body runs.
        sluzby.osoby = &osoby;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new TUctyNDialog(sluzby, hlavni.okno()), new TUctyODDialog(hlavni.okno()),
                 new TUctyPDialog(hlavni.okno()), new TUctyZDialog(hlavni.okno()), new TUctyEDialog(hlavni.okno()),
                 new TUctyODialog(hlavni.okno()), new TUctyKDialog(hlavni.okno()), new TUctySDialog(hlavni.okno()),
                 new TUctySRDialog(hlavni.okno())})
            Okna::pridej(w);
    }
    // This body runs before osoby, sluzby and the base part are destroyed, so the dialogs go while
    // everything they were given still exists.
    ~Prostredi()
    {
        // A separate pass before the deletion: whatever the hiding of one window sets off still
        // finds all the other windows alive.
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        // Without this the registry would keep pointers to the deleted dialogs, and okno() in the
        // next test could return one of them.
        Okna::vyprazdni();
    }
    template <class T> T* okno() { return Okna::dej<T>(); }
    // Dereferences the result unchecked, so Table1 must exist in the home tables. The tests open
    // it before they hand it to a dialog.
    Dataset& seznam() { return *domov->dataset(QStringLiteral("Table1")); }
    bool vstup() { return stranka->vstup(*domov); }

    Osoby osoby;
    Sluzby sluzby;
};

} // namespace

// The label or button of w whose text is exactly text, or null.
template <class T> T* sTextem(QWidget* w, const QString& text)
{
    // findChildren goes down through all levels, so a text inside a nested group is found too.
    // With several equal texts the first one found wins.
    for (T* t : w->findChildren<T*>())
        if (t->text() == text)
            return t;
    return nullptr;
}

// Each test starts with a new Prostredi and then a ZpravySkript, which records messages in zpravy
// and gives the answers queued by odpovez. Locals are destroyed in reverse order, so the script
// goes before the dialogs do.
class TestUctyOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No default account is set here, so entering succeeds but leaves the page covered.
    void krytDokudNeniUcetVybran()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.vstup());
        QVERIFY(p.stranka->jeKryta());
        // The list offers the one account of the fixture, yet nothing is preselected: the count is
        // 1 while the current text is empty.
        QCOMPARE(p.stranka->seznamUctu()->count(), 1);
        QCOMPARE(p.stranka->seznamUctu()->currentText(), QString());
        // Typed keys are swallowed: an account is chosen from the list only.
        QTest::keyClicks(p.stranka->seznamUctu(), QStringLiteral("99"));
        QCOMPARE(p.stranka->seznamUctu()->currentText(), QString());
        // Commands need an account.
        p.stranka->spust(QStringLiteral("Nový záznam"));
        QVERIFY(!p.okno<TUctyZDialog>()->isVisible());

        // "Vybrat" with an empty text warns and leaves the page as it was.
        QTest::mouseClick(p.stranka->vybrat(), Qt::LeftButton);
        // The count is checked before the message is read. A failed QCOMPARE leaves the test
        // function, so zpravy[0] is never reached on an empty list.
        QCOMPARE(skript.zpravy.size(), 1);
        QCOMPARE(skript.zpravy[0].text, QStringLiteral("Zadaný účet neexistuje v databázi účtů!"));
        QVERIFY(p.stranka->jeKryta());
    }

    void vyberUctuAPoradi()
    {
        Prostredi p;
        ZpravySkript skript;
        // Each movement is written as date|amount|description. The dates are deliberately out of
        // order, and the balance checked below is 300 - 100,5 + 50 = 249,5.
        QVERIFY(p.pridejPohyby({"2.1.2004|300|b", "1.1.2004|-100,5|c", "3.1.2004|50|a"}));
        QVERIFY(p.vstup());
        // Choosing in the list is only half of the step; the account is opened by the click on
        // "Vybrat" that follows.
        p.stranka->seznamUctu()->setCurrentIndex(0);
        QTest::mouseClick(p.stranka->vybrat(), Qt::LeftButton);
        QVERIFY(skript.zpravy.isEmpty());
        QVERIFY(!p.stranka->jeKryta());
        QCOMPARE(p.stranka->cislo(), kUcet);
        QCOMPARE(p.stranka->banka(), QStringLiteral("Banka"));
        QCOMPARE(p.stranka->majitel(), QStringLiteral("Jana"));
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("249,5"));
        // After a choice by the button the list is blank again, while the number, bank and owner
        // are shown by the page itself. Entering with a stored default, further down, does show
        // the account in the list.
        QCOMPARE(p.stranka->seznamUctu()->currentText(), QString());
        QCOMPARE(Nastaveni::text(Ucty::kDefault), kUcet);
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle datumu"));
        // By date the movements run c, b, a, so after opening the grid stands on the newest one,
        // from 3.1.2004.
        QCOMPARE(p.stranka->mrizkaDataset()->text("POPIS"), QStringLiteral("a"));

        p.stranka->spust(QStringLiteral("Řadit dle částky"));
        // The order is stored as soon as it is changed, which is why the next entry can restore
        // it.
        QCOMPARE(Nastaveni::text(Ucty::kRazeni), QStringLiteral("2"));
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle částky"));
        // Entering again opens the account of "Default" in the order of "Razeni".
        QVERIFY(p.vstup());
        QVERIFY(!p.stranka->jeKryta());
        QCOMPARE(p.stranka->seznamUctu()->currentText(), kUcet);
        QCOMPARE(p.stranka->mrizkaDataset()->order(), QStringLiteral("CASTKA"));
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle částky"));
        // By amount the rows run -100,5 (c), 50 (a), 300 (b), so the last one is b. This shows
        // that the order is ascending and that amounts are compared as numbers.
        p.stranka->mrizkaDataset()->last();
        QCOMPARE(p.stranka->mrizkaDataset()->text("POPIS"), QStringLiteral("b"));

        // With the table gone the page stays covered and silent.
        Ucty::zavriUcet(*p.modul);
        // The account is closed first, since some platforms refuse to remove a file that is still
        // open.
        QVERIFY(QFile::remove(p.data + u'/' + kSouborUctu));
        QVERIFY(p.vstup());
        QVERIFY(p.stranka->jeKryta());
        QCOMPARE(p.stranka->seznamUctu()->currentText(), QString());
        QVERIFY(skript.zpravy.isEmpty());
        // Choosing it says what is wrong with which account.
        p.stranka->seznamUctu()->setCurrentIndex(0);
        QTest::mouseClick(p.stranka->vybrat(), Qt::LeftButton);
        QCOMPARE(skript.zpravy.size(), 1);
        QVERIFY(skript.zpravy[0].text.contains(kUcet));
        QVERIFY(p.stranka->jeKryta());
    }

    void pridaniUctu()
    {
        Prostredi p;
        ZpravySkript skript;
        // The name must be set before otevri, because the owner field is filled from the signed-in
        // user when the dialog opens.
        p.hlavni.jmeno = QStringLiteral("administrátor");
        QVERIFY(p.seznam().open());
        p.okno<TUctyNDialog>()->otevri(&p.seznam(), Puvod::Domov);
        auto* d = p.okno<TUctyNDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->majitel()->text(), QString()); // the administrator is nobody's owner
        QVERIFY(!d->pridat()->isEnabled());
        // The field drops the letter and the dash and keeps digits and the slash: 12a/3-45 becomes
        // 12/345.
        QTest::keyClicks(d->cislo(), QStringLiteral("12a/3-45"));
        QCOMPARE(d->cislo()->text(), QStringLiteral("12/345"));
        QVERIFY(!d->pridat()->isEnabled()); // the bank is missing
        d->banka()->setText(QStringLiteral("Spořitelna"));
        QVERIFY(d->pridat()->isEnabled());
        QTest::mouseClick(d->vyberMajitele(), Qt::LeftButton);
        QCOMPARE(d->majitel()->text(), QStringLiteral("Petr"));
        // Return in the bank field confirms the dialog just as the button would.
        QTest::keyClick(d->banka(), Qt::Key_Return);
        QVERIFY2(skript.zpravy.isEmpty(), qPrintable(skript.zpravy.value(0).text));
        QVERIFY(!d->isVisible());
        // The table's file name is the account number without its slash, so 12/345 is kept in
        // 12345.dbf.
        QVERIFY(QFile::exists(p.data + QStringLiteral("/12345.dbf")));
        QCOMPARE(obsah(p.data, Cile::kUcty, {"CISLO", "BANKA", "MAJITEL"}),
                 (QStringList{kUcet + QStringLiteral("|Banka|Jana"), "12/345|Spořitelna|Petr"}));
        QVERIFY(p.hlavni.pocty > 0);

        // 123/45 names the same table: the copy fails, the record stays, the dialog stays open.
        p.hlavni.jmeno = QStringLiteral("Jana");
        d->otevri(&p.seznam(), Puvod::Domov);
        QCOMPARE(d->majitel()->text(), QStringLiteral("Jana"));
        // As text the number differs from 12/345, so the register accepts it as a new account; the
        // clash appears only at the file, as both give 12345.dbf.
        d->cislo()->setText(QStringLiteral("123/45"));
        d->banka()->setText(QStringLiteral("Jiná"));
        QTest::mouseClick(d->pridat(), Qt::LeftButton);
        QCOMPARE(skript.zpravy.size(), 1);
        QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Zadny);
        QVERIFY(skript.zpravy[0].text.contains(QStringLiteral(", došlo  k chybě '")));
        QVERIFY(d->isVisible());
        // Three records: the fixture's account, 12/345 and 123/45. Hiding the dialog afterwards
        // does not take the last one back.
        QCOMPARE(obsah(p.data, Cile::kUcty, {"CISLO"}).size(), 3);
        d->hide();
        QCOMPARE(obsah(p.data, Cile::kUcty, {"CISLO"}).size(), 3);
    }

    void podrobnostiAOdstraneniUctu()
    {
        Prostredi p;
        ZpravySkript skript;
        // The amounts add up to 1000,25 - 0,25 = 1000, which the details show without any decimal
        // places.
        QVERIFY(p.pridejPohyby({"1.1.2004|1000,25|a", "2.1.2004|-0,25|b"}));
        QVERIFY(p.seznam().open());
        // The dialogs work on the record the dataset stands on, so it is moved to the account
        // before they open.
        p.seznam().first();
        p.okno<TUctyPDialog>()->otevri(&p.seznam(), Puvod::Domov);
        auto* pd = p.okno<TUctyPDialog>();
        QVERIFY2(pd->isVisible(), qPrintable(skript.zpravy.value(0).text));
        QCOMPARE(pd->zustatek()->text(), QStringLiteral("1000"));
        QCOMPARE(pd->banka()->text(), QStringLiteral("Banka"));
        pd->hide();

        auto* od = p.okno<TUctyODDialog>();
        od->otevri(&p.seznam(), Puvod::Domov);
        QCOMPARE(od->cislo()->text(), kUcet);
        // The answer is queued before the click, because the question is asked while the click is
        // being handled. With Ne the table stays; with Ano both the table and its record in the
        // register go.
        skript.odpovez(Zpravy::Ne);
        QTest::mouseClick(od->odstranit(), Qt::LeftButton);
        QVERIFY(QFile::exists(p.data + u'/' + kSouborUctu));
        skript.odpovez(Zpravy::Ano);
        QTest::mouseClick(od->odstranit(), Qt::LeftButton);
        // One question for each click and nothing more, so the deletion itself reported no
        // trouble.
        QCOMPARE(skript.zpravy.size(), 2);
        QCOMPARE(skript.zpravy[1].text, QStringLiteral("Opravdu chcete tento účet odstranit?"));
        QVERIFY(!od->isVisible());
        QVERIFY(!QFile::exists(p.data + u'/' + kSouborUctu));
        QVERIFY(obsah(p.data, Cile::kUcty, {"CISLO"}).isEmpty());
    }

    void pohybySeZrcadly()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.pridejPohyby({"1.1.2004|1000|Výplata"}));
        // Both settings are written before the page is entered and the dialog opened: the first
        // opens the account without a click, the second preselects the car.
        QVERIFY(Nastaveni::nastav(Ucty::kDefault, kUcet));
        QVERIFY(Nastaveni::nastav(Spoje::kAutoPenezenky, kAuto));
        QVERIFY(p.vstup());
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* z = p.okno<TUctyZDialog>();
        QVERIFY(z->isVisible());
        QCOMPARE(z->propojeni()->spz()->currentText(), kAuto);
        QCOMPARE(z->popis()->count(), 1);
        QVERIFY(!z->akce()->isEnabled());
        z->datum()->setText(QStringLiteral("5.1.2004"));
        // The x is dropped and the minus kept, giving -200. The sign label follows the typed
        // amount and turns to "Výdaj".
        QTest::keyClicks(z->castka(), QStringLiteral("-2x00"));
        QCOMPARE(z->castka()->text(), QStringLiteral("-200"));
        QCOMPARE(z->znamenko()->text(), QStringLiteral("Výdaj"));
        z->popis()->setEditText(QStringLiteral("Výběr"));
        z->propojeni()->penezenka()->setChecked(true);
        // A car that is not registered: the movement is saved, no mirror is written, the dialog stays.
        z->propojeni()->automobil()->setChecked(true);
        z->propojeni()->spz()->setEditText(QStringLiteral("XXX"));
        QTest::mouseClick(z->akce(), Qt::LeftButton);
        QCOMPARE(skript.zpravy.size(), 1);
        QVERIFY(skript.zpravy[0].text.startsWith(QStringLiteral("Zadaný automobil neexistuje v databázi automobilů!")));
        QVERIFY(skript.zpravy[0].text.contains(QStringLiteral("uložen bez propojení")));
        QVERIFY(z->isVisible());
        QCOMPARE(p.pohyby(), (QStringList{"1.1.2004|1000|Výplata", "5.1.2004|-200|Výběr"}));
        // The wallet was ticked and had nothing wrong with it, yet it stays empty: one link that
        // cannot be made holds back both mirrors.
        QVERIFY(p.penezenka().isEmpty());
        // Corrected and confirmed again: the same movement, each mirror once.
        const int pocty = p.hlavni.pocty;
        z->propojeni()->spz()->setEditText(kAuto);
        QTest::mouseClick(z->akce(), Qt::LeftButton);
        QVERIFY(!z->isVisible());
        QCOMPARE(p.hlavni.pocty, pocty + 1); // the home page's wallet list follows the mirror
        QCOMPARE(p.pohyby(), (QStringList{"1.1.2004|1000|Výplata", "5.1.2004|-200|Výběr"}));
        // The mirror has the opposite sign: 200 leaving the account is 200 coming into the wallet.
        // The car's record below also holds it as a positive 200.
        QCOMPARE(p.penezenka(), QStringList{"5.1.2004|200|Vklad z účtu č. 123456/0800||"});
        QCOMPARE(p.jizdy(), QStringList{"5.1.2004|5.1.2004|200|NUTNO DOPLNIT - TANKOVÁNÍ||"});
        QCOMPARE(Nastaveni::text(Ucty::kPosledniAuto), kAuto);
        // 1000 - 200 = 800: the movement counts once although the dialog was confirmed twice.
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("800"));

        // Edit with a car that is not registered saves nothing.
        p.stranka->spust(QStringLiteral("Poslední záznam"));
        p.stranka->spust(QStringLiteral("Editovat záznam"));
        auto* e = p.okno<TUctyEDialog>();
        QVERIFY(e->isVisible());
        QCOMPARE(e->castka()->text(), QStringLiteral("-200"));
        e->castka()->setText(QStringLiteral("300"));
        e->propojeni()->penezenka()->setChecked(true);
        e->propojeni()->automobil()->setChecked(true);
        e->propojeni()->spz()->setEditText(QStringLiteral("XXX"));
        QTest::mouseClick(e->akce(), Qt::LeftButton);
        QVERIFY(e->isVisible());
        // Unlike with a new record, the wrong car stops the whole save: the amount is still -200,
        // not the 300 typed in.
        QCOMPARE(p.pohyby().value(1), QStringLiteral("5.1.2004|-200|Výběr"));
        e->propojeni()->automobil()->setChecked(false);
        QTest::mouseClick(e->akce(), Qt::LeftButton);
        QVERIFY(!e->isVisible());
        QCOMPARE(p.pohyby().value(1), QStringLiteral("5.1.2004|300|Výběr"));
        // Still a single row: the earlier wallet record of 200 is replaced, not joined by a second
        // one. The amount is now negative, as 300 coming into the account leaves the wallet.
        QCOMPARE(p.penezenka(), QStringList{"5.1.2004|-300|Dotace účtu č. 123456/0800||"});
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("1300"));

        // Delete with both links.
        p.stranka->spust(QStringLiteral("Poslední záznam"));
        p.stranka->spust(QStringLiteral("Odstranit záznam"));
        auto* o = p.okno<TUctyODialog>();
        QVERIFY(o->isVisible());
        QCOMPARE(o->castka()->text(), QStringLiteral("300"));
        // Ticking the wallet makes the deletion take the mirrored record along, so the wallet is
        // empty afterwards and the balance returns to 1000.
        o->propojeni()->penezenka()->setChecked(true);
        skript.odpovez(Zpravy::Ano);
        const int predOdstranenim = p.hlavni.pocty;
        QTest::mouseClick(o->odstranit(), Qt::LeftButton);
        QVERIFY(!o->isVisible());
        QCOMPARE(p.hlavni.pocty, predOdstranenim + 1);
        QCOMPARE(p.pohyby(), QStringList{"1.1.2004|1000|Výplata"});
        QVERIFY(p.penezenka().isEmpty());
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("1000"));
    }

    void vyberAStatistika()
    {
        Prostredi p;
        ZpravySkript skript;
        // Three movements fall in 2003 and one just after it, so a wrong year boundary would
        // change the sums below. The full balance is -100 + 200 - 50 - 30 = 20.
        QVERIFY(p.pridejPohyby({"10.1.2003|-100|a", "20.5.2003|200|b", "31.12.2003|-50|c", "1.1.2004|-30|d"}));
        QVERIFY(Nastaveni::nastav(Ucty::kDefault, kUcet));
        QVERIFY(p.vstup());
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* k = p.okno<TUctyKDialog>();
        QVERIFY(k->isVisible());
        // Nothing can be selected until a condition is ticked and filled in.
        QVERIFY(!k->vybrat()->isEnabled());
        QVERIFY(k->skupinaCastky()->rovno()->isChecked());
        k->podleData()->setChecked(true);
        k->skupinaData()->rok()->setEditText(QStringLiteral("2003"));
        k->podleCastky()->setChecked(true);
        k->skupinaCastky()->mensi()->setChecked(true);
        k->skupinaCastky()->castka()->setEditText(QStringLiteral("0"));
        QVERIFY(k->vybrat()->isEnabled());
        QTest::mouseClick(k->vybrat(), Qt::LeftButton);
        QVERIFY(!k->isVisible());
        // One text for each condition; the third was not ticked and says so. The year leaves -100,
        // 200 and -50, and "less than 0" then leaves two records with the sum -150.
        QCOMPARE(p.stranka->popisVyberu(), (QStringList{"2003", "< 0 Kč", "bez výběru"}));
        QCOMPARE(p.stranka->soucetVyberu(), QStringLiteral("-150"));
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 2);
        // The balance belongs to the whole account and does not shrink with the selection.
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("20"));
        // The comparison keeps its choice for the next time.
        p.stranka->spust(QStringLiteral("Provést výběr"));
        QVERIFY(k->skupinaCastky()->mensi()->isChecked());
        k->hide();
        p.stranka->spust(QStringLiteral("Zrušit výběr"));
        QCOMPARE(p.stranka->soucetVyberu(), QString());
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 4);

        p.stranka->spust(QStringLiteral("Měsíční pohyby"));
        auto* s = p.okno<TUctySDialog>();
        QVERIFY(s->isVisible());
        s->mesic()->setEditText(QStringLiteral("Prosinec"));
        s->rok()->setEditText(QStringLiteral("2003"));
        QTest::mouseClick(s->zobrazit(), Qt::LeftButton);
        // December holds only the -50, so income is 0 and the difference is -50. The last value is
        // the balance at the month's end, -100 + 200 - 50 = 50; the movement of 1.1.2004 is left
        // out.
        QCOMPARE(s->vysledky(), (QStringList{"0 Kč", "-50 Kč", "-50 Kč", "50 Kč"}));
        s->rok()->setEditText(QStringLiteral("2004"));
        // Changing the year clears the old results at once, so figures for December 2003 never
        // stand beside 2004.
        QCOMPARE(s->vysledky(), (QStringList{"", "", "", ""}));
        s->hide();
        p.stranka->spust(QStringLiteral("Roční pohyby"));
        auto* r = p.okno<TUctySRDialog>();
        r->rok()->setEditText(QStringLiteral("2003"));
        QTest::keyClick(r->rok(), Qt::Key_Return);
        // Income 200, spending -100 - 50 = -150, difference 50. Here Return in the year field
        // takes the place of the button.
        QCOMPARE(r->vysledky(), (QStringList{"200 Kč", "-150 Kč", "50 Kč"}));
        QVERIFY(sTextem<QLabel>(r, QStringLiteral("Roční statistika")));
        QVERIFY(!sTextem<QLabel>(r, QStringLiteral("Měsíční statistika")));
        QTest::mouseClick(sTextem<QPushButton>(r, QStringLiteral("Graf")), Qt::LeftButton);
        // The chart window is looked up as a child of the dialog after the click. The null test
        // comes first in the next check, so isVisible is not called on a missing window.
        auto* graf = r->findChild<GrafOkno*>();
        QVERIFY(graf && graf->isVisible());
        QCOMPARE(graf->rok()->popis().nadpis, QStringLiteral("Rok 2003"));
        QCOMPARE(graf->rok()->popis().rady.size(), 4); // with the balance at each month's end
        graf->hide();
        QVERIFY(skript.zpravy.isEmpty());
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUctyOkna)
#include "TestUctyOkna.moc"
