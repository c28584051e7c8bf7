// The Family page and its dialogs on the offscreen platform: what a user
// types and presses, what lands in the tables, what the page shows. The
// rules themselves are tested in TestRodinaLogika.
#include "ClenFormular.h"
#include "Dataset.h"
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "Katalog.h"
#include "MrizkaZaznamu.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Pomocne.h"
#include "RodinaModul.h"
#include "RodinaPanel.h"
#include "TDataModule1.h"
#include "TLidiDialog.h"
#include "TRodinaEDialog.h"
#include "TRodinaKDialog.h"
#include "TRodinaNDialog.h"
#include "TRodinaODialog.h"
#include "TRodinaPDialog.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "RodinaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Types text key by key; Czech letters go as key events of their own.
void napis(QWidget* w, const QString& text)
{
    // Press and release carry only the character's text, under Key_unknown, so a field judges each
    // character alone: a refused one drops out and the ones after it still arrive.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// An installation with the Family windows registered as at start-up.
struct Prostredi
{
    // The order matters: the settings file is pointed into the temporary folder first, the tables
    // are founded there next, and only then does the data module open that folder. Okna gets the
    // data and the main window before the page and the dialogs are built.
    Prostredi()
    {
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        Moduly::nastav({&Rodina::modul()});
        Moduly::deklarujDatasety(*data);
        domov = std::make_unique<DomovskeTabulky>(data->dataFolder());
        domov->deklaruj();
        Okna::nastavData(data.get());
        Okna::nastavHlavni(&hlavni);
        // The page is a child of the main window, yet the destructor deletes it by hand, while the
        // data it was given still lives.
        stranka = new RodinaPanel(data.get(), hlavni.okno());
        for (QWidget* w :
             std::initializer_list<QWidget*>{new TRodinaEDialog(hlavni.okno()), new TRodinaPDialog(hlavni.okno()),
                                             new TRodinaNDialog(hlavni.okno()), new TRodinaKDialog(hlavni.okno()),
                                             new TRodinaODialog(hlavni.okno()), new TLidiDialog(hlavni.okno())})
            Okna::pridej(w);
    }
    // Windows go before the data: the dialogs and the page are deleted here, ahead of the members
    // that hold the tables.
    ~Prostredi()
    {
        // Closed first: a dialog left open would keep the main window blocked for the next test.
        for (QWidget* w : Okna::vsechna())
            w->hide();
        // The registry still holds the deleted pointers until vyprazdni() runs, so nothing may
        // look a dialog up in between.
        for (QWidget* w : Okna::vsechna())
            delete w;
        delete stranka;
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
        // A null date replaces whatever day the test set, so that day does not reach the next
        // test.
        Hodiny::nastavDnes(QDate());
    }

    // Members written straight through the table layer.
    void clenove(const QStringList& jmenaADatumy)
    {
        // A dataset of its own on the members' file, so the position and state of "R" and "Table4"
        // stay untouched. The tests call this before they enter the page or open the home tables.
        Dataset r(QStringLiteral("plneni"), Rodina::kSoubor);
        r.setFolder(data->dataFolder());
        QVERIFY(r.open());
        for (const QString& s : jmenaADatumy) {
            QVERIFY(r.append());
            // Each entry is "name=date": "Jan=1.5.1970" splits at the first "=" into "Jan" and
            // "1.5.1970". A name may come twice; some tests need two members of one name.
            QVERIFY(r.setValue("OSOBA", s.section(QLatin1Char('='), 0, 0)));
            QVERIFY(r.setDate("NAROZENINY", ctiDatum(s.section(QLatin1Char('='), 1))));
            QVERIFY(r.post());
        }
    }
    // The names the grid shows, top to bottom.
    QStringList mrizka() const
    {
        // Read from the grid's own model, so the page's filter and sort order both show in the
        // list.
        QStringList out;
        const QAbstractItemModel* m = stranka->mrizka()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, 0).data().toString();
        return out;
    }
    bool jeUzivatel(const QString& jmeno) const
    {
        // A fresh dataset for each question, so the answer comes from the stored table and not
        // from one a dialog has moved. A table that does not open gives false.
        Dataset u(QStringLiteral("kontrola"), Katalog::kUzivatele);
        u.setFolder(data->dataFolder());
        return u.open() && u.locate("UZIVATEL", jmeno);
    }
    int pocetUzivatelu() const
    {
        Dataset u(QStringLiteral("kontrola"), Katalog::kUzivatele);
        u.setFolder(data->dataFolder());
        // -1 for a table that does not open cannot be taken for an empty one, which gives 0.
        return u.open() ? u.recordCount() : -1;
    }
    // Called again after the day or the user has changed, because entering is when the page takes
    // both up.
    void vstup() { QVERIFY(stranka->vstup(*domov)); }

    // Members are destroyed from the bottom up, so the temporary folder goes last, after the data
    // module and the home tables that use files in it.
    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    RodinaPanel* stranka = nullptr;
    // Answers the message boxes: odpovez() sets the reply before the action that asks, and the
    // list zpravy keeps each message with its kind and text.
    ZpravySkript zpravy;
};

} // namespace

// Each test builds its own Prostredi, so it starts with new tables and newly made dialogs. Two
// must not live at once, since Okna, Moduly, Nastaveni and Hodiny are shared by the whole process.
class TestRodinaOkna : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pridatEnabled_data();
    void pridatEnabled();
    void keysTheFieldsRefuse();
    void addOnThePage();
    void addFromTheHomePage();
    void invalidDateKeepsTheDialogOpen();
    void editRenames();
    void deleteAsksFirst();
    void nearestBirthdayOnEntering();
    void visibilityForOtherUsers();
    void filterDialog();
    void picker_data();
    void picker();
};

void TestRodinaOkna::pridatEnabled_data()
{
    // "enabled" and "stored" are separate because the button asks only for text in both fields,
    // while the date itself is checked on saving. The last row tells them apart.
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("stored"); // after Enter in "Jméno"
    QTest::newRow("both empty") << QString() << QString() << false << false;
    QTest::newRow("name only") << QStringLiteral("Jan") << QString() << false << false;
    QTest::newRow("date only") << QString() << QStringLiteral("1.1.1970") << false << false;
    QTest::newRow("both") << QStringLiteral("Jan") << QStringLiteral("1.1.1970") << true << true;
    // "1." is text, so "Přidat" is enabled, but it is no whole date: Enter stores nothing and the
    // dialog stays open.
    QTest::newRow("date not complete: refused") << QStringLiteral("Jan") << QStringLiteral("1.") << true << false;
}

void TestRodinaOkna::pridatEnabled()
{
    QFETCH(QString, jmeno);
    QFETCH(QString, datum);
    QFETCH(bool, enabled);
    QFETCH(bool, stored);
    Prostredi p;
    p.vstup();
    auto* n = Okna::dej<TRodinaNDialog>();
    // spust() runs the page's command by its Czech label, so the labels here must match the page's
    // letter for letter.
    p.stranka->spust(QStringLiteral("Nový záznam"));
    QVERIFY(n->isVisible());
    QCOMPARE(n->akce()->text(), QStringLiteral("Přidat"));
    napis(n->formular()->jmeno(), jmeno);
    napis(n->formular()->narozeniny(), datum);
    QCOMPARE(n->akce()->isEnabled(), enabled);
    // Enter runs "Přidat" only while it is enabled (an incomplete date is then refused).
    QTest::keyClick(n->formular()->jmeno(), Qt::Key_Return);
    QCOMPARE(p.data->sada(QStringLiteral("R")).recordCount(), stored ? 1 : 0);
    // The dialog closes exactly when the record was stored. It stays open both when Enter did
    // nothing and when the date was refused.
    QCOMPARE(n->isVisible(), !stored);
}

void TestRodinaOkna::keysTheFieldsRefuse()
{
    Prostredi p;
    p.vstup();
    auto* n = Okna::dej<TRodinaNDialog>();
    // Opened directly instead of through the page's command, but with the same dataset and the
    // page as origin.
    n->otevri(&p.data->sada(QStringLiteral("R")), Rodina::Puvod::Stranka);
    ClenFormular* f = n->formular();
    // Only digits and dots get through: of "1a5.b6-.1980x" the a, b, - and x are dropped, which
    // leaves "15.6.1980".
    napis(f->narozeniny(), QStringLiteral("1a5.b6-.1980x"));
    QCOMPARE(f->narozeniny()->text(), QStringLiteral("15.6.1980"));
    napis(f->svatek(), QStringLiteral("ž12.č3."));
    QCOMPARE(f->svatek()->text(), QStringLiteral("12.3."));
    // The key filter must still let editing keys pass: Backspace takes the last dot off "12.3.".
    QTest::keyClick(f->svatek(), Qt::Key_Backspace);
    QCOMPARE(f->svatek()->text(), QStringLiteral("12.3"));
    // "m" begins "muž", which a combo box would pick by its keyboard search. The index staying at
    // -1 shows that typing selects nothing here.
    napis(f->pohlavi(), QStringLiteral("žm"));
    QCOMPARE(f->pohlavi()->currentIndex(), -1);
    // Every field takes as many characters as its field holds.
    napis(f->pole("PIN1"), QStringLiteral("12345678901234"));
    // Fourteen digits were typed and the first ten stay; the rest are refused, not shifted in.
    QCOMPARE(f->pole("PIN1")->text(), QStringLiteral("1234567890"));
    // pole() finds line edits by table field name. The sex is a combo box reached through
    // pohlavi(), so asking for it here gives null.
    QCOMPARE(f->pole("POHLAVI"), nullptr);
    QCOMPARE(f->pole("POZNAMKY")->maxLength(), 254);
    QCOMPARE(f->jmeno()->maxLength(), 50);
}

void TestRodinaOkna::addOnThePage()
{
    Prostredi p;
    // The day is fixed because ages and days to go are counted from it. On 15.6.2004 Zdena's 20.6.
    // is 5 days off and Bohouš's 1.7. is 16, so Zdena is nearest and turns 54.
    Hodiny::nastavDnes(QDate(2004, 6, 15));
    p.clenove({QStringLiteral("Zdena=20.6.1950"), QStringLiteral("Bohouš=1.7.1960")});
    p.vstup();
    // Sorted by birthday first, so that the return to name order after adding is a real change.
    p.stranka->spust(QStringLiteral("Řadit dle narozenin"));
    QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle narození"));
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Zdena", "20.6.1950", "54", "5"}));

    auto* n = Okna::dej<TRodinaNDialog>();
    p.stranka->spust(QStringLiteral("Nový záznam"));
    QVERIFY(n->isVisible());
    // An open dialog disables the main window itself, and closing must enable it again, as checked
    // after the click.
    QVERIFY(!p.hlavni.okno()->isEnabled());
    napis(n->formular()->jmeno(), QStringLiteral("Čeněk"));
    napis(n->formular()->narozeniny(), QStringLiteral("05.03.2001")); // leading zeros are read too
    n->formular()->pohlavi()->setCurrentIndex(0);
    // The PIN is kept as text: read as a number, "0042" would lose its zeros.
    napis(n->formular()->pole("PIN2"), QStringLiteral("0042"));
    QTest::mouseClick(n->akce(), Qt::LeftButton);

    QVERIFY(!n->isVisible());
    QVERIFY(p.hlavni.okno()->isEnabled());
    Dataset& r = p.data->sada(QStringLiteral("R"));
    // Browse means the new record was posted and no edit is left pending on the page's dataset.
    QCOMPARE(r.state(), Dataset::State::Browse);
    QCOMPARE(r.recordCount(), 3);
    // Name order, first record; the sort line says so.
    QCOMPARE(r.order(), QStringLiteral("OSOBA"));
    QCOMPARE(r.position(), 0);
    QCOMPARE(p.stranka->textRazeni(), QStringLiteral("řazeno dle jména"));
    // Czech order puts Č between B and Z. By character code Č would come after Z.
    QCOMPARE(p.mrizka(), (QStringList{"Bohouš", "Čeněk", "Zdena"}));
    QVERIFY(r.locate("OSOBA", QStringLiteral("Čeněk")));
    QCOMPARE(r.text("NAROZENINY"), QStringLiteral("5.3.2001"));
    // Day and month were never typed: saving derives them from the birthday, so 5.3.2001 gives 5
    // and 3.
    QCOMPARE(r.text("DEN"), QStringLiteral("5"));
    QCOMPARE(r.text("MESIC"), QStringLiteral("3"));
    QCOMPARE(r.text("POHLAVI"), QStringLiteral("muž"));
    QCOMPARE(r.text("PIN2"), QStringLiteral("0042"));
    // Adding a member also creates a user of the same name.
    QVERIFY(p.jeUzivatel(QStringLiteral("Čeněk")));
    QCOMPARE(p.hlavni.pocty, 0); // opened from the page: the home counts are not its business
    // Čeněk's 5.3. has already passed this year, so Zdena stays the nearest.
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Zdena", "20.6.1950", "54", "5"}));

    // The same name again adds a member but no second user.
    const int uzivatelu = p.pocetUzivatelu();
    p.stranka->spust(QStringLiteral("Nový záznam"));
    napis(n->formular()->jmeno(), QStringLiteral("Čeněk"));
    napis(n->formular()->narozeniny(), QStringLiteral("15.6.1990"));
    // The keypad's Enter must do the same as Return, and from the date field as well as from the
    // name.
    QTest::keyClick(n->formular()->narozeniny(), Qt::Key_Enter);
    QVERIFY(!n->isVisible());
    QCOMPARE(r.recordCount(), 4);
    QCOMPARE(p.pocetUzivatelu(), uzivatelu);
    // Born 15.6.1990 and today is 15.6.2004: fourteen years, with "DNES" in place of a zero count
    // of days.
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Čeněk", "15.6.1990", "14", "DNES"}));
}

void TestRodinaOkna::addFromTheHomePage()
{
    Prostredi p;
    p.clenove({QStringLiteral("Adam=1.1.1950"), QStringLiteral("Zuzana=1.7.1960")});
    Dataset& t4 = *p.domov->dataset(QStringLiteral("Table4"));
    // The home tables are opened without entering the page, so "R" stays closed, which is checked
    // further down.
    QVERIFY(p.domov->otevri(DomovskeTabulky::Kam::Posledni));
    auto* n = Okna::dej<TRodinaNDialog>();
    n->otevri(&t4, Rodina::Puvod::Domov);
    // Opening the dialog already puts the caller's dataset into Insert, so each way out has to
    // post or cancel that record.
    QCOMPARE(t4.state(), Dataset::State::Insert);
    napis(n->formular()->jmeno(), QStringLiteral("Marek"));
    napis(n->formular()->narozeniny(), QStringLiteral("2.2.1982"));
    QTest::mouseClick(n->akce(), Qt::LeftButton);
    QVERIFY(!n->isVisible());
    QCOMPARE(t4.recordCount(), 3);
    QCOMPARE(t4.text("OSOBA"), QStringLiteral("Zuzana")); // last by name
    // Only a lower bound, since the number of refreshes while adding is not fixed here. The later
    // checks count from the value read after this.
    QVERIFY(p.hlavni.pocty >= 1);
    QVERIFY(!p.data->sada(QStringLiteral("R")).isOpen()); // the page's dataset is not touched

    // "Zpět" from the home page drops the new record and still refreshes the counts.
    const int pocty = p.hlavni.pocty;
    n->otevri(&t4, Rodina::Puvod::Domov);
    napis(n->formular()->jmeno(), QStringLiteral("Nikdo"));
    // The typed name must leave nothing behind: the pending insert is cancelled, the member count
    // stays at 3 and no user "Nikdo" appears.
    QTest::mouseClick(n->zpet(), Qt::LeftButton);
    QCOMPARE(t4.state(), Dataset::State::Browse);
    QCOMPARE(t4.recordCount(), 3);
    QCOMPARE(p.hlavni.pocty, pocty + 1);
    QVERIFY(!p.jeUzivatel(QStringLiteral("Nikdo")));

    // Details show the home page's current member, read-only.
    auto* podrobnosti = Okna::dej<TRodinaPDialog>();
    podrobnosti->otevri(&t4);
    QCOMPARE(podrobnosti->formular()->jmeno()->text(), QStringLiteral("Zuzana"));
    QVERIFY(podrobnosti->formular()->jmeno()->isReadOnly());
    QTest::keyClick(podrobnosti->formular()->jmeno(), Qt::Key_Escape);
    QVERIFY(!podrobnosti->isVisible());
    QVERIFY(p.hlavni.okno()->isEnabled());

    // Deleting from the home page: the home list ends at its first member and the counts follow.
    auto* odstraneni = Okna::dej<TRodinaODialog>();
    odstraneni->otevri(&t4, Rodina::Puvod::Domov);
    // The reply is set before the click, because the question is asked and answered while the
    // click is being handled.
    p.zpravy.odpovez(Zpravy::Ano);
    QTest::mouseClick(odstraneni->odstranit(), Qt::LeftButton);
    QVERIFY(!odstraneni->isVisible());
    QCOMPARE(t4.recordCount(), 2);
    QCOMPARE(t4.text("OSOBA"), QStringLiteral("Adam"));
    // One refresh from "Zpět" and one from the deletion; looking at the details adds none.
    QCOMPARE(p.hlavni.pocty, pocty + 2);
}

void TestRodinaOkna::invalidDateKeepsTheDialogOpen()
{
    Prostredi p;
    p.vstup();
    auto* n = Okna::dej<TRodinaNDialog>();
    p.stranka->spust(QStringLiteral("Nový záznam"));
    napis(n->formular()->jmeno(), QStringLiteral("Adam"));
    // A complete date that the calendar does not have. The button is enabled, so it is saving that
    // refuses it, with a single warning that quotes the text as typed.
    napis(n->formular()->narozeniny(), QStringLiteral("31.2.1990"));
    napis(n->formular()->svatek(), QStringLiteral("24.12."));
    QTest::mouseClick(n->akce(), Qt::LeftButton);
    QCOMPARE(p.zpravy.zpravy.size(), 1);
    QCOMPARE(p.zpravy.zpravy[0].druh, Zpravy::Druh::Vystraha);
    QVERIFY(p.zpravy.zpravy[0].text.contains(QStringLiteral("„31.2.1990“")));
    // The refusal must cost the user nothing: the dialog stays open with all three fields as
    // typed, ready for correction.
    QVERIFY(n->isVisible());
    QCOMPARE(n->formular()->jmeno()->text(), QStringLiteral("Adam"));
    QCOMPARE(n->formular()->narozeniny()->text(), QStringLiteral("31.2.1990"));
    QCOMPARE(n->formular()->svatek()->text(), QStringLiteral("24.12."));
    // Rejecting drops the pending record. Neither a member nor a user may remain, so the refused
    // attempt must not have created the user early.
    n->reject();
    QCOMPARE(p.data->sada(QStringLiteral("R")).recordCount(), 0);
    QVERIFY(!p.jeUzivatel(QStringLiteral("Adam")));
}

void TestRodinaOkna::editRenames()
{
    Prostredi p;
    p.clenove({QStringLiteral("Jana=5.3.1975")});
    p.vstup();
    auto* e = Okna::dej<TRodinaEDialog>();
    p.stranka->spust(QStringLiteral("Editovat záznam"));
    QVERIFY(e->isVisible());
    QCOMPARE(e->akce()->text(), QStringLiteral("Editovat"));
    QCOMPARE(e->formular()->narozeniny()->text(), QStringLiteral("5.3.1975"));
    e->formular()->jmeno()->clear();
    // An empty name disables "Editovat", just as it does "Przidat" when adding.
    QVERIFY(!e->akce()->isEnabled());
    napis(e->formular()->jmeno(), QStringLiteral("Jana Nová"));
    e->formular()->narozeniny()->clear();
    // The new date differs in day and month, so DEN and MESIC must change from 5 and 3 to 17 and
    // 11. Stale values would show here.
    napis(e->formular()->narozeniny(), QStringLiteral("17.11.1975"));
    QTest::mouseClick(e->akce(), Qt::LeftButton);
    QVERIFY(!e->isVisible());
    Dataset& r = p.data->sada(QStringLiteral("R"));
    QCOMPARE(r.recordCount(), 1);
    QCOMPARE(r.text("OSOBA"), QStringLiteral("Jana Nová"));
    QCOMPARE(r.text("DEN"), QStringLiteral("17"));
    QCOMPARE(r.text("MESIC"), QStringLiteral("11"));
    // Renaming a member creates a user under the new name.
    QVERIFY(p.jeUzivatel(QStringLiteral("Jana Nová")));
    QCOMPARE(p.stranka->narozeniny().value(0), QStringLiteral("Jana Nová"));

    // Esc throws the changes away.
    p.stranka->spust(QStringLiteral("Editovat záznam"));
    // Typed into the filled field, so the name on screen really differs from the stored one when
    // Esc comes.
    napis(e->formular()->jmeno(), QStringLiteral("X"));
    QTest::keyClick(e->formular()->jmeno(), Qt::Key_Escape);
    QVERIFY(!e->isVisible());
    QCOMPARE(r.state(), Dataset::State::Browse);
    QCOMPARE(r.text("OSOBA"), QStringLiteral("Jana Nová"));
}

void TestRodinaOkna::deleteAsksFirst()
{
    Prostredi p;
    Hodiny::nastavDnes(QDate(2004, 6, 15));
    // Jan's birthday is tomorrow and Eva's in five days, so deleting Jan must move the nearest
    // birthday on to Eva.
    p.clenove({QStringLiteral("Jan=16.6.1970"), QStringLiteral("Eva=20.6.1980")});
    p.vstup();
    QCOMPARE(p.stranka->narozeniny().value(0), QStringLiteral("Jan"));
    Dataset& r = p.data->sada(QStringLiteral("R"));
    // The command takes the dataset's current record, so the test places it on Jan explicitly.
    QVERIFY(r.locate("OSOBA", QStringLiteral("Jan")));
    auto* o = Okna::dej<TRodinaODialog>();
    p.stranka->spust(QStringLiteral("Odstranit záznam"));
    QVERIFY(o->isVisible());
    QCOMPARE(o->formular()->jmeno()->text(), QStringLiteral("Jan"));

    p.zpravy.odpovez(Zpravy::Ne);
    // Return on the focused button must ask as a click does. After "Ne" the record and the dialog
    // both stay, and the next step uses the same open dialog.
    QTest::keyClick(o->odstranit(), Qt::Key_Return);
    QCOMPARE(p.zpravy.zpravy.size(), 1);
    QCOMPARE(p.zpravy.zpravy[0].text, QStringLiteral("Opravdu chcete tento záznam odstranit?"));
    QCOMPARE(p.zpravy.zpravy[0].druh, Zpravy::Druh::Dotaz);
    QVERIFY(o->isVisible());
    QCOMPARE(r.recordCount(), 2);

    p.zpravy.odpovez(Zpravy::Ano);
    QTest::mouseClick(o->odstranit(), Qt::LeftButton);
    QVERIFY(!o->isVisible());
    QCOMPARE(r.recordCount(), 1);
    QCOMPARE(p.mrizka(), QStringList{"Eva"});
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Eva", "20.6.1980", "24", "5"}));

    // The last member gone: the four texts are empty.
    p.zpravy.odpovez(Zpravy::Ano);
    p.stranka->spust(QStringLiteral("Odstranit záznam"));
    QTest::mouseClick(o->odstranit(), Qt::LeftButton);
    QCOMPARE(r.recordCount(), 0);
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"", "", "", ""}));
    // With no member left there is nothing to delete, so the command is disabled.
    QVERIFY(!p.stranka->akce(QStringLiteral("Odstranit záznam"))->isEnabled());
}

void TestRodinaOkna::nearestBirthdayOnEntering()
{
    Prostredi p;
    p.clenove({QStringLiteral("Eva=14.6.1980"), QStringLiteral("Ema=1.1.2000")});
    Hodiny::nastavDnes(QDate(2004, 6, 15));
    p.vstup();
    // Eva's 14.6. was yesterday, so her next one is almost a year away. Ema's is 1.1.2005: 15 days
    // left in June, 184 from July to December and one more make 200, and she turns 5.
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Ema", "1.1.2000", "5", "200"}));
    Hodiny::nastavDnes(QDate(2004, 6, 14));
    // The page counts the days on entering, so it has to be entered again after the day changes.
    p.vstup();
    QCOMPARE(p.stranka->narozeniny(), (QStringList{"Eva", "14.6.1980", "24", "DNES"}));
    // Entering ends on the last record.
    QCOMPARE(p.data->sada(QStringLiteral("R")).position(), p.data->sada(QStringLiteral("R")).recordCount() - 1);
}

void TestRodinaOkna::visibilityForOtherUsers()
{
    Prostredi p;
    p.clenove({QStringLiteral("Jan=1.5.1970"), QStringLiteral("Eva=2.5.1970"), QStringLiteral("Ema=3.5.1971")});
    p.vstup();
    QCOMPARE(p.mrizka().size(), 3);
    // The name alone changes nothing on the page; the next entry or command reads it.
    p.hlavni.jmeno = QStringLiteral("Eva");
    p.vstup();
    QCOMPARE(p.mrizka(), QStringList{"Eva"});
    // Cancelling the filter does not lift the limit to the user's own record. That limit is no
    // filter either, so both descriptions read "bez výběru".
    p.stranka->spust(QStringLiteral("Zrušit výběr"));
    QCOMPARE(p.mrizka(), QStringList{"Eva"});
    QCOMPARE(p.stranka->popisVyberu(), (QStringList{"bez výběru", "bez výběru"}));
    // Back to the administrator: everybody again.
    p.hlavni.jmeno = QStringLiteral("administrátor");
    // Not entered again here: cancelling the filter itself takes up the changed user.
    p.stranka->spust(QStringLiteral("Zrušit výběr"));
    QCOMPARE(p.mrizka().size(), 3);
}

void TestRodinaOkna::filterDialog()
{
    Prostredi p;
    // Two members called Eva, born in 1970 and 1999: the name list must show her once, and the
    // joined filter must tell them apart.
    p.clenove({QStringLiteral("Jan=1.5.1970"), QStringLiteral("Eva=2.5.1970"), QStringLiteral("Ema=3.5.1971"),
               QStringLiteral("Eva=9.9.1999")});
    p.hlavni.jmeno = QStringLiteral("Ema");
    p.vstup();
    auto* k = Okna::dej<TRodinaKDialog>();
    p.stranka->spust(QStringLiteral("Provést výběr"));
    QVERIFY(k->isVisible());
    QVERIFY(!k->podleOsoby()->isEnabled()); // the administrator's alone
    QCOMPARE(k->osoba()->count(), 3);       // Ema, Eva, Jan: each name once
    QVERIFY(!k->vybrat()->isEnabled());
    k->podleData()->setChecked(true);
    // The x is refused, which leaves "197". Three digits are no year, so "Vybrat" stays disabled
    // until the 0 makes it 1970.
    napis(k->rok(), QStringLiteral("1x97")); // the combo box has the focus, not its line edit
    QCOMPARE(k->rok()->currentText(), QStringLiteral("197"));
    QVERIFY(!k->vybrat()->isEnabled());
    napis(k->rok(), QStringLiteral("0"));
    QVERIFY(k->vybrat()->isEnabled());
    QTest::keyClick(k->rok(), Qt::Key_Return);
    QVERIFY(!k->isVisible());
    // Ema was born in 1971: a year filter on 1970 leaves her nothing.
    QCOMPARE(p.mrizka(), QStringList{});
    // The first text describes the person filter, the second the date filter.
    QCOMPARE(p.stranka->popisVyberu(), (QStringList{"bez výběru", "1970"}));
    p.stranka->spust(QStringLiteral("Zrušit výběr"));
    QCOMPARE(p.mrizka(), QStringList{"Ema"});

    // The administrator: a person and a range, joined.
    p.hlavni.jmeno = QStringLiteral("administrátor");
    p.stranka->spust(QStringLiteral("Provést výběr"));
    QVERIFY(k->podleOsoby()->isEnabled());
    // The dialog opens blank: the year chosen last time is neither ticked nor kept.
    QVERIFY(!k->podleData()->isChecked());
    QVERIFY(k->rok()->currentText().isEmpty());
    k->podleOsoby()->setChecked(true);
    k->osoba()->setCurrentText(QStringLiteral("Eva"));
    k->podleData()->setChecked(true);
    k->volbaRozmezi()->setChecked(true);
    napis(k->od(), QStringLiteral("1.1.1980"));
    napis(k->do_(), QStringLiteral("31.12.1970"));
    QVERIFY(!k->vybrat()->isEnabled()); // "od" later than "do"
    k->od()->clear();
    // With the range 1.1.1960 to 31.12.1970 Jan falls out by name and the Eva of 1999 by date, so
    // one row is left. Its birthday is checked below, since the name alone would fit both.
    napis(k->od(), QStringLiteral("1.1.1960"));
    QTest::mouseClick(k->vybrat(), Qt::LeftButton);
    QCOMPARE(p.mrizka(), QStringList{"Eva"});
    QCOMPARE(p.stranka->popisVyberu(), (QStringList{"Eva", "od 1.1.1960 do 31.12.1970"}));
    QCOMPARE(p.data->sada(QStringLiteral("R")).text("NAROZENINY"), QStringLiteral("2.5.1970"));

    // "Zpět" leaves the filter as it was.
    p.stranka->spust(QStringLiteral("Provést výběr"));
    // The button is found by its object name, so renaming that object in the dialog breaks this
    // line.
    QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("zpet")), Qt::LeftButton);
    QCOMPARE(p.mrizka(), QStringList{"Eva"});
}

void TestRodinaOkna::picker_data()
{
    // "jak" picks the way the dialog is left and "pole" is what the caller's field must then hold.
    // The three ways of choosing give "Eva"; the two ways of leaving keep "původní".
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("pole");
    QTest::newRow("Vložit") << "vlozit"
                            << "Eva";
    QTest::newRow("Enter") << "enter"
                           << "Eva";
    QTest::newRow("double click") << "dvojklik"
                                  << "Eva";
    QTest::newRow("Esc") << "esc"
                         << "původní";
    QTest::newRow("Zpět") << "zpet"
                          << "původní";
}

void TestRodinaOkna::picker()
{
    QFETCH(QString, jak);
    QFETCH(QString, pole);
    Prostredi p;
    p.clenove({QStringLiteral("Jan=1.5.1970"), QStringLiteral("Eva=2.5.1970"), QStringLiteral("Jan=3.5.1971"),
               QStringLiteral("Čestmír=1.1.1990")});
    // The Family page's filter does not narrow the picker.
    p.hlavni.jmeno = QStringLiteral("Jan");
    p.vstup();
    // The page shows only the two members named Jan, while the picker below lists everybody, with
    // Jan once.
    QCOMPARE(p.mrizka().size(), 2);

    // Declared after p and before the field, so the field is destroyed first, then this dialog,
    // then the main window. A parent going first would delete an object that lives on the stack.
    QDialog volajici(p.hlavni.okno());
    QLineEdit prijemce(QStringLiteral("původní"), &volajici);
    volajici.show();
    auto* lidi = Okna::dej<TLidiDialog>();
    // Dialogs of other modules see only the service.
    VyberOsoby* sluzba = lidi;
    // The callback runs only when a name is chosen. It holds the field by reference, so the field
    // must outlive the open picker.
    sluzba->vyber(&volajici, [&](const QString& j) { prijemce.setText(j); });
    QVERIFY(lidi->isVisible());
    // The picker blocks the dialog that called it and must enable it again on every way out, as
    // the last check asks.
    QVERIFY(!volajici.isEnabled());
    QCOMPARE(lidi->size(), QSize(220, 291));
    QStringList jmena;
    for (int i = 0; i < lidi->seznam()->count(); ++i)
        jmena << lidi->seznam()->item(i)->text();
    QCOMPARE(jmena, (QStringList{"Čestmír", "Eva", "Jan"}));

    // Row 1 is Eva in the sorted list; row 0 would be Čestmír.
    lidi->seznam()->setCurrentRow(1);
    QListWidget* s = lidi->seznam();
    if (jak == QLatin1String("vlozit"))
        QTest::mouseClick(lidi->vlozit(), Qt::LeftButton);
    else if (jak == QLatin1String("enter"))
        QTest::keyClick(s, Qt::Key_Return);
    else if (jak == QLatin1String("dvojklik")) {
        // A double click is a click followed by the double-click event, as a mouse sends it.
        const QPoint kde = s->visualItemRect(s->item(1)).center();
        // The events go to the viewport, because that is where an item view takes the mouse, and
        // the row's rectangle is in its coordinates.
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, kde);
        QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, kde);
    } else if (jak == QLatin1String("esc"))
        QTest::keyClick(s, Qt::Key_Escape);
    else
        QTest::mouseClick(lidi->zpet(), Qt::LeftButton);
    QVERIFY(!lidi->isVisible());
    QCOMPARE(prijemce.text(), pole);
    QVERIFY(volajici.isEnabled());
}

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestRodinaOkna)
#include "TestRodinaOkna.moc"
