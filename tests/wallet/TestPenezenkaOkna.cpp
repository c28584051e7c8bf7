// The Peněženka page and its dialogs on the offscreen platform: what a user
// types and presses, what lands in the wallet and in the linked tables,
// what the page shows. The rules themselves are tested in TestPenezenkaLogika.
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "Modul.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "PenezenkaModul.h"
#include "PenezenkaPanel.h"
#include "PenezenkaPropojeni.h"
#include "Prostredi.h"
#include "TDataModule1.h"
#include "TPenezenkaEDialog.h"
#include "TPenezenkaKDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPenezenkaODialog.h"
#include "TPenezenkaPDialog.h"
#include "TPenezenkaSDialog.h"
#include "TPenezenkaSRDialog.h"
#include "TPenezenkaTDialog.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "Spoje.h"
#include "PenezenkaData.h"
#include "Cile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

using namespace TestPenezenky;

namespace {

// The person picker answers with one name at once.
class Osoby : public VyberOsoby
{
public:
    // Calls the callback before returning, so a test can compare the person's field right after
    // the click. With an empty name nothing is inserted, and the field keeps what it had.
    void vyber(QWidget*, Vlozit vlozit) override
    {
        ++pocet;
        if (!jmeno.isEmpty())
            vlozit(jmeno);
    }
    QString jmeno = QStringLiteral("Petr");
    int pocet = 0;
};

struct Prostredi : Slozka
{
    // The order matters. The data module and the declared tables come first, then Okna learns
    // about the data and the main window, and only then are the page and dialogs created, which
    // are given or look up these parts.
    Prostredi()
    {
        hlavni.jmeno = QStringLiteral("Jana"); // a member, not the administrator
        // Settings such as the last account and the sorting go to a file of the test's own, so the
        // tests neither read nor change those of the person who runs them.
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        modul = std::make_unique<TDataModule1>(data);
        // deklarujDatasety is given only the data module, so the list of modules has to be set
        // before it is called.
        Moduly::nastav({&Penezenka::modul()});
        Moduly::deklarujDatasety(*modul);
        domov = std::make_unique<DomovskeTabulky>(data);
        domov->deklaruj();
        Okna::nastavData(modul.get());
        Okna::nastavHlavni(&hlavni);
        // The picker is put into the services before the dialogs that receive them are created, so
        // a click on the person button reaches Osoby and opens no window.
        sluzby.osoby = &osoby;
        stranka = new PenezenkaPanel(modul.get(), hlavni.okno());
        // Each dialog is handed to Okna, where okno<T>() later finds it by its type. A dialog
        // missing from this list could not be opened through Okna by the page.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 new TPenezenkaPDialog(hlavni.okno()), new TPenezenkaEDialog(sluzby, hlavni.okno()),
                 new TPenezenkaKDialog(hlavni.okno()), new TPenezenkaODialog(hlavni.okno()),
                 new TPenezenkaNDialog(sluzby, hlavni.okno()), new TPenezenkaSDialog(hlavni.okno()),
                 new TPenezenkaSRDialog(hlavni.okno())})
            Okna::pridej(w);
    }
    // Windows are hidden first and deleted afterwards, so none is still open while another is
    // going. The page and dialogs have to go here, in the body, because the data module and the
    // services they use are members and are destroyed only after it.
    ~Prostredi()
    {
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        delete stranka;
        // The global places are emptied last; otherwise the next test would start with pointers to
        // deleted windows and data.
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
    }
    // Entries "d.M.yyyy|amount|description|person|detail", then the page entered.
    void zaznamy(const QStringList& radky)
    {
        // The rows are written before the page is entered, since entering is what makes it read
        // the wallet. A failed QVERIFY leaves only this helper, not the test that called it, so
        // the test runs on after the failure is recorded.
        QVERIFY(zapis(data, Penezenka::kSoubor, Penezenka::pole(), kZaznam, radky));
        QVERIFY(stranka->vstup(*domov));
    }
    template <class T> T* okno() { return Okna::dej<T>(); }
    // Types the amount as keys, so the key filter sees every one.
    static void napisCastku(QLineEdit* pole, const QString& text)
    {
        // The old text is removed directly and the new one typed key by key. setText would skip
        // the key filter and the limit on typed length, and tests of swallowed keys would prove
        // nothing.
        pole->clear();
        QTest::keyClicks(pole, text);
    }

    std::unique_ptr<TDataModule1> modul;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    Osoby osoby;
    Sluzby sluzby;
    // Owned by the main window as its parent, but deleted earlier by the destructor above.
    // Deleting a child takes it out of its parent, so it is not deleted twice.
    PenezenkaPanel* stranka = nullptr;
};

// An empty account or plate means that the link is not ticked. The two costs are radio buttons, so
// checking one is enough; fuel is the default for tests that do not care.
void propoj(PenezenkaPropojeni* p, const QString& ucet, const QString& spz, bool ostatni = false)
{
    p->ucet()->setChecked(!ucet.isEmpty());
    p->cisloUctu()->setEditText(ucet);
    p->automobil()->setChecked(!spz.isEmpty());
    p->spz()->setEditText(spz);
    (ostatni ? p->ostatniNaklady() : p->pohonneHmoty())->setChecked(true);
}

} // namespace

// The label or button of w whose text is exactly text, or null.
template <class T> T* sTextem(QWidget* w, const QString& text)
{
    // The search goes through nested children as well and compares the raw caption, so a
    // mnemonic's "&" would be part of the text. The callers use the result at once, so the caption
    // has to exist when they ask.
    for (T* t : w->findChildren<T*>())
        if (t->text() == text)
            return t;
    return nullptr;
}

class TestPenezenkaOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The full path of a new entry: opening the dialog, the reactions to typing, picking a person,
    // saving with both links, and the refreshed balance. One entry must give one movement in the
    // account and one row in the logbook.
    void pridaniSObemaZrcadly()
    {
        Prostredi p;
        ZpravySkript skript;
        p.zaznamy({"1.1.2004|1000|Výplata|Jana|"});
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("1000"));
        // The last account is stored before the dialog opens, because opening is when it is read.
        // It is offered in the list, but the link stays unticked, so a mirror is written only when
        // the user asks for one.
        QVERIFY(Nastaveni::nastav(Penezenka::kPosledniUcet, kUcet));
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TPenezenkaNDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->osoba()->text(), QStringLiteral("Jana"));
        QCOMPARE(d->propojeni()->cisloUctu()->currentText(), kUcet);
        QVERIFY(!d->propojeni()->ucet()->isChecked());
        // The descriptions on offer come from the wallet; the single entry "Výplata" gives one
        // item.
        QCOMPARE(d->popis()->count(), 1);
        QVERIFY(!d->akce()->isEnabled());
        d->datum()->setText(QStringLiteral("1.2.2004"));
        Prostredi::napisCastku(d->castka(), QStringLiteral("-9x0a0"));
        QCOMPARE(d->castka()->text(), QStringLiteral("-900")); // other keys are swallowed
        QCOMPARE(d->znamenko()->text(), QStringLiteral("Výdaj"));
        QVERIFY(d->znamenko()->styleSheet().contains(QLatin1String("red")));
        QVERIFY(d->akce()->isEnabled());
        // Typing an income between the two expenses checks that text and colour of the label
        // follow each change, and are not set just once.
        Prostredi::napisCastku(d->castka(), QStringLiteral("5"));
        QCOMPARE(d->znamenko()->text(), QStringLiteral("Příjem"));
        QVERIFY(d->znamenko()->styleSheet().contains(QLatin1String("green")));
        Prostredi::napisCastku(d->castka(), QStringLiteral("-900"));
        QTest::mouseClick(d->vyberOsoby(), Qt::LeftButton);
        QCOMPARE(d->osoba()->text(), QStringLiteral("Petr"));
        d->popis()->setEditText(QStringLiteral("Benzín"));
        propoj(d->propojeni(), kUcet, kAuto);
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(skript.zpravy.isEmpty());
        QVERIFY(!d->isVisible());
        // The expense -900 gives 900 in the account and 900 in the logbook, both under the entry's
        // date, and the balance falls from 1000 to 100. The logbook takes the picked person, Petr,
        // not the user who opened the dialog.
        QCOMPARE(p.penezenka(), (QStringList{"1.1.2004|1000|Výplata|Jana|", "1.2.2004|-900|Benzín|Petr|"}));
        QCOMPARE(p.pohyby(), QStringList{"1.2.2004|900|Vklad z peněženky"});
        QCOMPARE(p.jizdy(), QStringList{"Petr|1.2.2004|1.2.2004|900|NUTNO DOPLNIT - TANKOVÁNÍ||"});
        // The car is remembered once it has been used successfully, to be offered for the next
        // entry.
        QCOMPARE(Nastaveni::text(Spoje::kAutoPenezenky), kAuto);
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("100"));
        QVERIFY(p.hlavni.pocty > 0);
    }

    // A text the key filter lets through but that is no number is never stored.
    void castkaKteraNeniCislo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("znamenko");
        QTest::newRow("minus inside") << "1-2"
                                      << "Částka není číslo";
        QTest::newRow("two commas") << "1,,2"
                                    << "Částka není číslo";
        QTest::newRow("only minus") << "-"
                                    << "Není zadána částka";
        QTest::newRow("three decimals") << "1,234"
                                        << "Nejvýše dvě desetinná místa";
        QTest::newRow("2,675") << "2,675"
                               << "Nejvýše dvě desetinná místa";
        // The digits fit the field by length, so typing does not stop them; only the rule about
        // whole digits refuses the amount.
        QTest::newRow("thirteen digits") << "1234567890123"
                                         << "Částka je příliš velká";
    }
    void castkaKteraNeniCislo()
    {
        QFETCH(QString, text);
        QFETCH(QString, znamenko);
        Prostredi p;
        ZpravySkript skript;
        p.zaznamy({});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TPenezenkaNDialog>();
        d->datum()->setText(QStringLiteral("1.2.2004"));
        Prostredi::napisCastku(d->castka(), text);
        // The typed text has to arrive complete. Otherwise the disabled button below would be the
        // work of the key filter and not of the check of the amount.
        QCOMPARE(d->castka()->text(), text);
        QVERIFY(!d->akce()->isEnabled());
        QCOMPARE(d->znamenko()->text(), znamenko);
        // Enter takes another way than the mouse and must respect the same condition: the dialog
        // stays open and the wallet stays empty while the button is disabled.
        QTest::keyClick(d->castka(), Qt::Key_Return);
        QVERIFY(d->isVisible());
        QVERIFY(p.penezenka().isEmpty());
        // The field takes no more characters than CASTKA (N 15,2) holds.
        Prostredi::napisCastku(d->castka(), QStringLiteral("-123456789012345678"));
        // Nineteen characters are typed and fifteen remain, the minus included.
        QCOMPARE(d->castka()->text(), QStringLiteral("-12345678901234"));
        Prostredi::napisCastku(d->castka(), QStringLiteral("0"));
        QVERIFY(d->akce()->isEnabled()); // zero can be saved
        QCOMPARE(d->znamenko()->text(), QStringLiteral("Není zadána částka"));
        // Enter in the description list confirms as well.
        QTest::keyClicks(d->popis()->lineEdit(), QStringLiteral("Nic"));
        // The remaining text is valid with zero as its amount, so Enter now saves. Together with
        // the refused Enter above this shows that the key is tied to the state of the button,
        // whichever field has the focus.
        QTest::keyClick(d->popis()->lineEdit(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.penezenka(), QStringList{"1.2.2004|0|Nic|Jana|"});
    }

    // A missing car: the entry is saved, no mirror written, the dialog
    // stays; the next confirmation writes each mirror once.
    void chybejiciAutoPriPridani()
    {
        Prostredi p;
        ZpravySkript skript;
        p.zaznamy({});
        p.stranka->spust(QStringLiteral("Nový záznam"));
        auto* d = p.okno<TPenezenkaNDialog>();
        d->datum()->setText(QStringLiteral("1.2.2004"));
        Prostredi::napisCastku(d->castka(), QStringLiteral("-80"));
        propoj(d->propojeni(), kUcet, QStringLiteral("XX 99"));
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QCOMPARE(skript.zpravy.size(), 1);
        // The warning says the entry is saved without its links, so that nobody adds it again.
        QCOMPARE(skript.zpravy[0].text, QStringLiteral("Zadaný automobil neexistuje v databázi automobilů!\n") +
                                            Penezenka::kUlozenBezPropojeni);
        QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Vystraha);
        QVERIFY(d->isVisible());
        QCOMPARE(p.penezenka(), QStringList{"1.2.2004|-80||Jana|"});
        // The account exists, yet it gets no movement. Writing one link and not the other would
        // leave a mirror that the next confirmation writes again.
        QVERIFY(p.pohyby().isEmpty());
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("-80"));
        // The account was found, so it is offered next time; the missing car is not.
        QCOMPARE(Nastaveni::text(Penezenka::kPosledniUcet), kUcet);
        QVERIFY(Nastaveni::text(Spoje::kAutoPenezenky).isEmpty());
        // Confirming again with the same missing car writes nothing twice.
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(p.pohyby().isEmpty());
        d->propojeni()->spz()->setEditText(kAuto);
        // The amount is changed together with the plate. The stored entry must become -70, and
        // both mirrors are created from the new amount, with nothing left from -80.
        Prostredi::napisCastku(d->castka(), QStringLiteral("-70"));
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.penezenka(), QStringList{"1.2.2004|-70||Jana|"});
        QCOMPARE(p.pohyby(), QStringList{"1.2.2004|70|Vklad z peněženky"});
        QCOMPARE(p.jizdy(), QStringList{"Jana|1.2.2004|1.2.2004|70|NUTNO DOPLNIT - TANKOVÁNÍ||"});
        // Two warnings came from the two confirmations with the missing car; the third, successful
        // one is silent.
        QCOMPARE(skript.zpravy.size(), 2);
    }

    // Editing with a missing account saves nothing, and the typed values stay in the dialog for
    // another attempt. The sign changes from 100 to -100, so a mirror looked up by the wrong
    // version of the entry would not be found.
    void chybejiciUcetPriEditaci()
    {
        Prostredi p;
        ZpravySkript skript;
        // The starting state has to agree: the entry 100 and its mirror -100 in the known account.
        QVERIFY(zapis(p.data, kSouborUctu, Cile::poleUctu(), kPohyb, {"1.2.2004|-100|Dotace peněženky"}));
        p.zaznamy({"1.2.2004|100|Výběr|Jana|"});
        p.stranka->spust(QStringLiteral("Editovat záznam"));
        auto* d = p.okno<TPenezenkaEDialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->castka()->text(), QStringLiteral("100"));
        Prostredi::napisCastku(d->castka(), QStringLiteral("-100"));
        propoj(d->propojeni(), QStringLiteral("999/0100"), QString());
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QCOMPARE(skript.zpravy.value(0).text,
                 QStringLiteral("Zadaný účet neexistuje v databázi účtů!\nZměny nebyly uloženy."));
        QVERIFY(d->isVisible());
        // Nothing is saved: the entry and its mirror still agree.
        QCOMPARE(p.penezenka(), QStringList{"1.2.2004|100|Výběr|Jana|"});
        QCOMPARE(d->castka()->text(), QStringLiteral("-100"));
        // The mirror is still found by the values the entry had when the dialog opened.
        d->propojeni()->cisloUctu()->setEditText(kUcet);
        QTest::keyClick(d->castka(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        // The existing movement was changed from -100 to 100 and took the text of a deposit. A
        // second row here would mean that the old mirror was missed and a new one created.
        QCOMPARE(p.pohyby(), QStringList{"1.2.2004|100|Vklad z peněženky"});
        QCOMPARE(p.penezenka().size(), 1);
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("-100"));
    }

    // Both links ticked and the car missing: nothing is deleted at all.
    void odstraneniSChybejicimAutem()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kSouborUctu, Cile::poleUctu(), kPohyb, {"1.2.2004|80|Vklad z peněženky"}));
        p.zaznamy({"1.2.2004|-80|Nákup|Jana|"});
        p.stranka->spust(QStringLiteral("Odstranit záznam"));
        auto* d = p.okno<TPenezenkaODialog>();
        QVERIFY(d->isVisible());
        QCOMPARE(d->castka()->text(), QStringLiteral("-80"));
        propoj(d->propojeni(), kUcet, QStringLiteral("XX 99"));
        // The answer is queued before the click, because the question appears and is answered
        // inside it. After "no" the dialog stays open and nothing is checked or removed.
        skript.odpovez(Zpravy::Ne);
        QTest::mouseClick(d->odstranit(), Qt::LeftButton);
        QVERIFY(d->isVisible());
        skript.odpovez(Zpravy::Ano);
        QTest::mouseClick(d->odstranit(), Qt::LeftButton);
        // The messages are the question answered no, the question answered yes, and the warning.
        // Unlike after a failed edit, the dialog then closes, although the entry is still there.
        QCOMPARE(skript.zpravy.size(), 3);
        QCOMPARE(skript.zpravy[1].text, QStringLiteral("Opravdu chcete tento záznam odstranit?"));
        QCOMPARE(skript.zpravy[2].text,
                 QStringLiteral("Zadaný automobil neexistuje v databázi automobilů!\nZáznam nebyl odstraněn."));
        QVERIFY(!d->isVisible());
        QCOMPARE(p.penezenka().size(), 1);
        // The account was found and holds a matching mirror, yet it keeps it: a link that could be
        // carried out must not be, as long as the other one cannot.
        QCOMPARE(p.pohyby(), QStringList{"1.2.2004|80|Vklad z peněženky"});
    }

    void odstraneniSeZrcadly()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(zapis(p.data, kSouborUctu, Cile::poleUctu(), kPohyb, {"1.2.2004|120|Vklad z peněženky"}));
        QVERIFY(zapis(p.data, kKniha, Cile::poleKnihyJizd(), kJizda,
                      {"Jana|1.2.2004|1.2.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Myčka|120"}));
        p.zaznamy({"1.1.2004|500|a|Jana|", "1.2.2004|-120|Myčka|Jana|"});
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("380"));
        p.stranka->spust(QStringLiteral("Odstranit záznam"));
        auto* d = p.okno<TPenezenkaODialog>();
        // The cost has to be the other one, since the seeded logbook row holds 120 in that field.
        // With fuel chosen the row would not match and would stay behind.
        propoj(d->propojeni(), kUcet, kAuto, true);
        skript.odpovez(Zpravy::Ano);
        QTest::keyClick(d->odstranit(), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.penezenka(), QStringList{"1.1.2004|500|a|Jana|"});
        QVERIFY(p.pohyby().isEmpty());
        QVERIFY(p.jizdy().isEmpty());
        // Removing an expense raises the balance: 380 + 120 = 500.
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("500"));
    }

    // The home page reaches the wallet through the callbacks of its list, which receive the home
    // table and the user's name. The same dialogs open as from the page, but they work on the
    // record of that table.
    void domovskaStrana()
    {
        Prostredi p;
        ZpravySkript skript;
        p.hlavni.jmeno = QStringLiteral("administrátor");
        p.zaznamy({"1.1.2004|10,5|a|Jana|pozn"});
        QVERIFY(p.domov->otevri(DomovskeTabulky::Kam::Posledni));
        Dataset* t2 = p.domov->dataset(QStringLiteral("Table2"));
        QVERIFY(t2);
        const SeznamDomova& s = *Penezenka::modul().domov;
        s.naPodrobnosti(*t2, p.hlavni.jmeno);
        auto* pd = p.okno<TPenezenkaPDialog>();
        QVERIFY(pd->isVisible());
        QCOMPARE(pd->hotovost()->text(), QStringLiteral("10,5"));
        QCOMPARE(pd->pole(3)->text(), QStringLiteral("pozn"));
        pd->hide();
        s.naPridat(*t2, p.hlavni.jmeno);
        auto* d = p.okno<TPenezenkaNDialog>();
        QVERIFY(d->isVisible());
        // The dialog keeps where it was opened from, since what has to be refreshed after saving
        // depends on it.
        QCOMPARE(d->puvod(), Puvod::Domov);
        QVERIFY(d->osoba()->text().isEmpty()); // the administrator is nobody's name
        d->datum()->setText(QStringLiteral("2.1.2004"));
        Prostredi::napisCastku(d->castka(), QStringLiteral("5"));
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.penezenka().size(), 2);
        // After the save the home table is sorted by date, which the deletion below relies on:
        // last() then lands on the entry of 2.1.2004 with the amount 5.
        QCOMPARE(t2->order(), QStringLiteral("DATUM"));
        // The page's balance waits for the next entry to the page.
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("10,5"));
        t2->last();
        s.naOdstranit(*t2, p.hlavni.jmeno);
        auto* o = p.okno<TPenezenkaODialog>();
        QCOMPARE(o->castka()->text(), QStringLiteral("5"));
        // Queued before the click for the same reason as in the other deletions. Only the entry
        // under the home table's cursor may go, so the first one is compared whole.
        skript.odpovez(Zpravy::Ano);
        QTest::mouseClick(o->odstranit(), Qt::LeftButton);
        QCOMPARE(p.penezenka(), QStringList{"1.1.2004|10,5|a|Jana|pozn"});
    }

    void vyberSeSouctem()
    {
        Prostredi p;
        ZpravySkript skript;
        p.zaznamy({"1.1.2004|-100|Dárek \"pro\" Janu|Jana|", "2.1.2004|-50|Dárek \"pro\" Janu|Petr|",
                   "3.1.2004|20|Dárek|Jana|", "4.1.2004|-500|Nájem|Petr|"});
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* k = p.okno<TPenezenkaKDialog>();
        QVERIFY(k->isVisible());
        // The lists hold different values only: four amounts, three descriptions, because the
        // quoted one occurs twice, and two persons. The amounts start with the lowest.
        QCOMPARE(k->castka()->count(), 4);
        QCOMPARE(k->castka()->itemText(0), QStringLiteral("-500"));
        QCOMPARE(k->text()->count(), 3);
        QCOMPARE(k->osoba()->count(), 2);
        QVERIFY(!k->vybrat()->isEnabled());
        k->podleTextu()->setChecked(true);
        QVERIFY(!k->vybrat()->isEnabled()); // ticked but empty
        k->text()->setEditText(QStringLiteral("Dárek \"pro\" Janu"));
        k->podleOsoby()->setChecked(true);
        k->osoba()->setEditText(QStringLiteral("Jana"));
        QVERIFY(k->vybrat()->isEnabled());
        QTest::mouseClick(k->vybrat(), Qt::LeftButton);
        QVERIFY(!k->isVisible());
        // Both criteria must hold at once; Petr's entry with the same text and Jana's other gift
        // fall out. The balance still covers the whole wallet: -100 - 50 + 20 - 500 = -630.
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 1);
        QCOMPARE(p.stranka->popisVyberu(), (QStringList{"bez výběru", "bez výběru", "Dárek \"pro\" Janu", "Jana"}));
        QCOMPARE(p.stranka->soucetVyberu(), QStringLiteral("-100"));
        QCOMPARE(p.stranka->hotovost(), QStringLiteral("-630"));
        p.stranka->spust(QStringLiteral("Zrušit výběr"));
        QVERIFY(p.stranka->soucetVyberu().isEmpty());
        // One text for each of the four criteria, so cancelling has to reset them all and not just
        // those that were used.
        QCOMPARE(p.stranka->popisVyberu(), QStringList(4, QStringLiteral("bez výběru")));
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 4);
        // A year no entry has leaves an empty grid and the sum "0".
        p.stranka->spust(QStringLiteral("Provést výběr"));
        k->podleData()->setChecked(true);
        k->rok()->setEditText(QStringLiteral("2005"));
        // Enter in the year confirms the selection like the button. An empty result is a valid
        // selection, and its sum is "0", while a page without a selection shows no sum at all.
        QTest::keyClick(k->rok(), Qt::Key_Return);
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 0);
        QCOMPARE(p.stranka->soucetVyberu(), QStringLiteral("0"));
        QCOMPARE(p.stranka->popisVyberu().first(), QStringLiteral("2005"));
        // Entering the page again switches the filter off.
        QVERIFY(p.stranka->vstup(*p.domov));
        QCOMPARE(p.stranka->mrizkaDataset()->recordCount(), 4);
        QVERIFY(p.stranka->soucetVyberu().isEmpty());
    }

    // The sorting is a setting: a command stores its number, and entering the page applies it
    // again. The two persons are in the opposite order to the dates, so a wrong sorting would
    // show.
    void razeni()
    {
        Prostredi p;
        p.zaznamy({"1.1.2004|1|a|Petr|", "2.1.2004|2|b|Adam|"});
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle datumu"));
        p.stranka->spust(QStringLiteral("Řadit dle osoby"));
        QCOMPARE(Nastaveni::text(Penezenka::kRazeni), QStringLiteral("4"));
        p.stranka->spust(QStringLiteral("Řadit dle částky"));
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle částky"));
        // The last command sorted by amount, so the setting is put back to the person before the
        // page is entered. What follows can therefore come only from the stored value.
        QVERIFY(Nastaveni::nastav(Penezenka::kRazeni, QStringLiteral("4")));
        QVERIFY(p.stranka->vstup(*p.domov));
        QCOMPARE(p.stranka->mrizkaDataset()->order(), QStringLiteral("OSOBA"));
        QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle osoby"));
        // Sorted by person, Adam comes first and Petr last; sorted by date, the last entry would
        // be Adam's.
        QCOMPARE(p.stranka->mrizkaDataset()->text("OSOBA"), QStringLiteral("Petr")); // at the last entry
    }

    // The bold current row must not cut its date short, whatever the font.
    void datumSeVejdeDoMrizky()
    {
        Prostredi p;
        p.zaznamy({"28.12.2026|1|a|Petr|"});
        // The width is measured with the grid's own font made bold, on a date with two digits in
        // both day and month. The column has to be wider than the text alone, as a cell needs some
        // margin.
        QFont tucne = p.stranka->mrizka()->font();
        tucne.setBold(true);
        const int potreba = QFontMetrics(tucne).horizontalAdvance(QStringLiteral("28.12.2026"));
        QVERIFY(p.stranka->mrizka()->columnWidth(0) > potreba);
        // The spacers stay narrow, so the columns fit the page without scrolling.
        QCOMPARE(p.stranka->mrizka()->columnWidth(1), 5);
    }

    // The bold current row needs no more width than the same text on another
    // row, so what fits there is not elided here.
    void tucnyRadekNepotrebujeVic_data()
    {
        QTest::addColumn<QString>("popis");
        QTest::newRow("cash machine") << "Výběr z bankomatu";
        QTest::newRow("wide letters") << "WWW MMM ŠŠŠ ŽŽŽ";
        QTest::newRow("narrow letters") << "iiil jjjt";
        QTest::newRow("one letter") << "M";
    }
    void tucnyRadekNepotrebujeVic()
    {
        QFETCH(QString, popis);
        Prostredi p;
        // The entries differ only in their date. Entering the page puts the cursor on the last
        // one, so row 1 is the bold one and row 0 the ordinary one with the same description.
        p.zaznamy({"1.2.2004|-500|" + popis + "|Petr|", "2.2.2004|-500|" + popis + "|Petr|"});
        MrizkaZaznamu* m = p.stranka->mrizka();
        const int sloupec = 2;
        QCOMPARE(m->model()->headerData(sloupec, Qt::Horizontal).toString(), QStringLiteral("Textový popis"));
        QCOMPARE(m->aktualniRadek(), 1);
        QStyleOptionViewItem volby;
        volby.initFrom(m);
        // Asks the delegate for the width it wants, which takes in whatever it does to the font of
        // the current row. Measuring the text with a font chosen here would pass over that.
        const auto sirka = [&](int radek) {
            return m->itemDelegate()->sizeHint(volby, m->model()->index(radek, sloupec)).width();
        };
        // One pixel of difference is tolerated, since text widths are rounded to whole pixels. A
        // failure prints both widths.
        QVERIFY2(sirka(1) <= sirka(0) + 1, qPrintable(QStringLiteral("%1 > %2").arg(sirka(1)).arg(sirka(0))));
    }

    void statistiky()
    {
        Prostredi p;
        ZpravySkript skript;
        p.zaznamy({"29.2.2004|1,5|a|Jana|", "1.2.2004|-1,5|b|Jana|", "15.2.2004|0,5|c|Jana|", "15.2.2004|-0,3|d|Jana|",
                   "1.3.2004|100|e|Jana|"});
        // A filter on the page does not change the statistics.
        p.stranka->spust(QStringLiteral("Provést výběr"));
        auto* k = p.okno<TPenezenkaKDialog>();
        k->podleTextu()->setChecked(true);
        // The filter leaves only the entry of 1.3. on the page. February's figures below could not
        // come out if the statistics read the filtered records.
        k->text()->setEditText(QStringLiteral("e"));
        QTest::mouseClick(k->vybrat(), Qt::LeftButton);
        p.stranka->spust(QStringLiteral("Měsíční pohyby"));
        auto* s = p.okno<TPenezenkaSDialog>();
        QVERIFY(s->isVisible());
        QVERIFY(s->zobrazit()->isEnabled());
        s->mesic()->setEditText(QStringLiteral("Únor"));
        s->rok()->setEditText(QStringLiteral("2004"));
        QTest::mouseClick(s->zobrazit(), Qt::LeftButton);
        // The figures contain 1,5 and -1,5; the smaller 0,5 and -0,3 are not in them, just as in
        // the statistics tested without a window.
        QCOMPARE(s->vysledky(), (QStringList{"1,5 Kč", "-1,5 Kč", "0 Kč"}));
        s->mesic()->setEditText(QStringLiteral("Březen"));
        // Choosing another month clears the results at once, so the figures shown do not stand
        // beside a month they were not worked out for.
        QCOMPARE(s->vysledky(), (QStringList{"", "", ""}));
        s->rok()->setEditText(QString());
        QVERIFY(!s->zobrazit()->isEnabled());
        s->hide();
        p.stranka->spust(QStringLiteral("Roční pohyby"));
        auto* r = p.okno<TPenezenkaSRDialog>();
        r->rok()->setEditText(QStringLiteral("2004"));
        QTest::keyClick(r->rok(), Qt::Key_Return);
        // The year gives 1,5 + 100 = 101,5 and -1,5, so 100 remains.
        QCOMPARE(r->vysledky(), (QStringList{"101,5 Kč", "-1,5 Kč", "100 Kč"}));
        // A year's statistics is headed as one; "Graf" shows that year's exact months.
        QVERIFY(sTextem<QLabel>(r, QStringLiteral("Roční statistika")));
        QVERIFY(!sTextem<QLabel>(r, QStringLiteral("Měsíční statistika")));
        QTest::mouseClick(sTextem<QPushButton>(r, QStringLiteral("Graf")), Qt::LeftButton);
        auto* graf = r->findChild<GrafOkno*>();
        QVERIFY(graf && graf->isVisible());
        const Graf::Popis& g = graf->rok()->popis();
        // The months are counted from zero, so index 1 is February and 11 December. The cash
        // counts the small amounts as well: 1,5 - 1,5 + 0,5 - 0,3 + 100 = 100,2, while the yearly
        // figures above end at 100.
        QCOMPARE(g.rady[0].hodnoty[1], Castka::cti(QStringLiteral("1,5")));  // February's income
        QCOMPARE(g.rady[1].hodnoty[1], Castka::cti(QStringLiteral("-1,5"))); // and expense
        QCOMPARE(g.rady[3].hodnoty[11], Castka::cti(QStringLiteral("100,2"))); // cash at December's end
        graf->hide();
        // The field is not empty, so the button can be pressed, but the text is no year. The old
        // results have to disappear and a message has to say why.
        r->rok()->setEditText(QStringLiteral("20,4"));
        QTest::mouseClick(r->zobrazit(), Qt::LeftButton);
        QCOMPARE(r->vysledky(), (QStringList{"", "", ""}));
        QVERIFY(!skript.zpravy.isEmpty());
    }
};

// Widgets need a full application object, so this macro is used here instead of the one without a
// GUI.
QTEST_MAIN(TestPenezenkaOkna)
#include "TestPenezenkaOkna.moc"
