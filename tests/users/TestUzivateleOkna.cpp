// The login and the user administration as a user works them: typed names
// and passwords, the buttons' states, the messages and who is logged in.
#include "Katalog.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Sifra.h"
#include "TDataModule1.h"
#include "TPrihlaseniDialog.h"
#include "TZmenaDialog.h"
#include "Uzivatele.h"
#include "ZpravySkript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the main window: keeps the user and notices being closed.
class Hlavni : public QWidget, public HlavniOkno
{
public:
    QWidget* okno() override { return this; }
    QString uzivatel() const override { return m_uzivatel; }
    void nastavUzivatele(const QString& jmeno) override { m_uzivatel = jmeno; }
    void ukazUvod() override {}
    void ukazStranku(StrankaId) override {}
    void ukazManual(StrankaId) override {}
    void obnovPocty() override {}
    int animaceSkupin() const override { return 0; }
    // Counts the close events, so a test can tell a login left with Esc while a user is logged in
    // (0) from one that ends the program (1).
    int zavreno = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++zavreno;
        QWidget::closeEvent(e);
    }

private:
    QString m_uzivatel;
};

// Types like a keyboard; QTest::keyClicks knows only ASCII.
void pis(QWidget* w, const QString& text)
{
    // The key code says nothing; the widget inserts the text that the event carries, so "ř"
    // arrives whole. The event goes straight to w without regard to focus, and an editable combo
    // box passes it on to its line edit.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Keeping the texts in the order shown lets one comparison check the wording, the number and the
// order of the messages.
QStringList texty(const ZpravySkript& s)
{
    QStringList out;
    for (const auto& z : s.zpravy)
        out << z.text;
    return out;
}

QStringList polozky(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

// QtTest runs init and cleanup around every test function, so each starts with the same three
// users, nobody logged in and both dialogs newly made but hidden. prihlas stands outside the slots
// section and so is not run as a test.
class TestUzivateleOkna : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loginAsAUserWould();
    void nameIsTakenAsTyped();
    void leavingTheLogin();
    void memberWithoutPasswordAndLogOut();
    void administratorManagesUsers();
    void memberChangesOnlyHisOwnPassword();

private:
    void prihlas(const QString& jmeno, const QString& heslo);
    QTemporaryDir m_app;
    std::unique_ptr<TDataModule1> m_data;
    std::unique_ptr<Hlavni> m_hlavni;
    std::unique_ptr<TPrihlaseniDialog> m_login;
    std::unique_ptr<TZmenaDialog> m_zmena;
};

// Sets up "administrátor" through zalozPrvnihoUzivatele, Jana without a password and Petr with
// one. A failed QVERIFY here keeps the test function from running.
void TestUzivateleOkna::init()
{
    QVERIFY(m_app.isValid());
    // This deletes the folder itself too, hence the mkpath. Without the wipe, users and passwords
    // changed by one test would carry over into the next.
    QDir(m_app.path()).removeRecursively();
    QDir().mkpath(m_app.path());
    Nastaveni::useFile(m_app.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(m_app.path(), &e));
    QVERIFY(Uzivatele::zalozPrvnihoUzivatele(m_app.path(), &e));
    m_data = std::make_unique<TDataModule1>(Katalog::slozkaDat(m_app.path()));
    QVERIFY(Uzivatele(m_data->Table1).zajisti(QStringLiteral("Jana"), &e));
    // pridej takes the text as it will be stored, so the password is enciphered first, with the
    // phrase that administratorManagesUsers also uses to decipher Ota's record.
    QVERIFY(
        Uzivatele(m_data->Table1)
            .pridej(QStringLiteral("Petr"), Sifra::zasifruj(QStringLiteral("řeřicha"), Uzivatele::heslovaFraze()), &e));
    Okna::nastavData(m_data.get());
    m_hlavni = std::make_unique<Hlavni>();
    Okna::nastavHlavni(m_hlavni.get());
    m_hlavni->show();
    m_login = std::make_unique<TPrihlaseniDialog>();
    m_zmena = std::make_unique<TZmenaDialog>();
}

// Takes everything down in the reverse order of init: the dialogs go first, and Okna loses each
// raw pointer before the object behind it is destroyed.
void TestUzivateleOkna::cleanup()
{
    m_zmena.reset();
    m_login.reset();
    Okna::nastavHlavni(nullptr);
    m_hlavni.reset();
    Okna::nastavData(nullptr);
    m_data.reset();
}

// The callers show the login dialog first. Emptying both boxes matters after a failed attempt,
// which can leave the name in place, as the typed text would otherwise be added to it.
void TestUzivateleOkna::prihlas(const QString& jmeno, const QString& heslo)
{
    m_login->jmeno()->setEditText(QString());
    m_login->heslo()->clear();
    pis(m_login->jmeno(), jmeno);
    pis(m_login->heslo(), heslo);
    QTest::keyClick(m_login->heslo(), Qt::Key_Return);
}

void TestUzivateleOkna::loginAsAUserWould()
{
    ZpravySkript skript;
    m_login->show();
    QVERIFY(!m_hlavni->isEnabled());
    QCOMPARE(polozky(m_login->jmeno()), (QStringList{"administrátor", "Jana", "Petr"}));
    QVERIFY(!m_login->prihlasit()->isEnabled());
    QVERIFY(!m_login->odhlasit()->isEnabled());

    prihlas(QStringLiteral("Administrátor"), QStringLiteral("kvelbor")); // case matters
    prihlas(QStringLiteral("administrátor"), QStringLiteral("Kvelbor"));
    // The first attempt fails on the name and the second on the password. After a wrong password
    // its box is emptied and the name stays, so only the password has to be typed again.
    QCOMPARE(texty(skript), (QStringList{"Zadaný uživatel neexistuje.", "Heslo bylo zadáno chybně."}));
    QVERIFY(m_login->heslo()->text().isEmpty());
    QCOMPARE(m_login->jmeno()->currentText(), QStringLiteral("administrátor"));
    QVERIFY(m_hlavni->uzivatel().isEmpty());
    QVERIFY(m_login->isVisible());

    prihlas(QStringLiteral("administrátor"), QStringLiteral("kvelbor"));
    QCOMPARE(m_hlavni->uzivatel(), QStringLiteral("administrátor"));
    QVERIFY(!m_login->isVisible());
    QVERIFY(m_hlavni->isEnabled());
    // Still the two messages from the failed attempts: a successful login says nothing.
    QCOMPARE(skript.zpravy.size(), 2);
}

void TestUzivateleOkna::nameIsTakenAsTyped()
{
    // Neither the completion nor Enter in the name box may turn "petr" into
    // "Petr", and blanks alone are no name.
    ZpravySkript skript;
    m_login->show();
    for (const QString& jmeno : {QStringLiteral("petr"), QStringLiteral("   ")}) {
        m_login->jmeno()->setEditText(QString());
        pis(m_login->jmeno(), jmeno);
        // This is Petr's right password, so a name quietly changed from "petr" to "Petr" would log
        // him in and fail the check below.
        pis(m_login->heslo(), QStringLiteral("řeřicha"));
        QTest::keyClick(m_login->jmeno()->lineEdit(), Qt::Key_Return);
        QVERIFY(m_hlavni->uzivatel().isEmpty());
    }
    QCOMPARE(texty(skript), (QStringList{"Zadaný uživatel neexistuje.", "Jméno uživatele nesmí být prázdné."}));
    // 42 is the code of the asterisk, which the style sheet asks Qt to draw in place of the typed
    // characters.
    QCOMPARE(m_login->heslo()->styleSheet().contains(QLatin1String("lineedit-password-character: 42")), true);
    m_login->hide();
}

void TestUzivateleOkna::leavingTheLogin()
{
    ZpravySkript skript;
    // Logged in, then "Odhlásit uživatele" and Esc: back with the same user.
    m_login->show();
    prihlas(QStringLiteral("Petr"), QStringLiteral("řeřicha"));
    QCOMPARE(m_hlavni->uzivatel(), QStringLiteral("Petr"));
    m_login->show();
    QVERIFY(m_login->odhlasit()->isEnabled());
    QTest::keyClick(m_login->jmeno(), Qt::Key_Escape);
    QVERIFY(!m_login->isVisible());
    QCOMPARE(m_hlavni->uzivatel(), QStringLiteral("Petr"));
    QCOMPARE(m_hlavni->zavreno, 0);
    QVERIFY(m_hlavni->isEnabled());
    // Nobody logged in: Esc ends the program.
    m_login->show();
    m_login->odhlasit()->click();
    QVERIFY(m_hlavni->uzivatel().isEmpty());
    // With no user left to go back to, the same key now closes the main window; the count was 0
    // above, so the single close comes from here.
    QTest::keyClick(m_login->jmeno(), Qt::Key_Escape);
    QCOMPARE(m_hlavni->zavreno, 1);
    QVERIFY(skript.zpravy.isEmpty());
}

void TestUzivateleOkna::memberWithoutPasswordAndLogOut()
{
    ZpravySkript skript;
    m_login->show();
    // Jana has no stored password, so whatever is typed lets her in.
    prihlas(QStringLiteral("Jana"), QStringLiteral("cokoli"));
    QCOMPARE(m_hlavni->uzivatel(), QStringLiteral("Jana"));
    m_login->show();
    QTest::mouseClick(m_login->odhlasit(), Qt::LeftButton);
    QVERIFY(m_hlavni->uzivatel().isEmpty());
    QVERIFY(m_login->isVisible());
    QVERIFY(m_login->jmeno()->currentText().isEmpty());
    QVERIFY(!m_login->odhlasit()->isEnabled());
    // Enter with an empty name does nothing.
    QTest::keyClick(m_login->heslo(), Qt::Key_Return);
    QVERIFY(skript.zpravy.isEmpty());
    QVERIFY(m_login->isVisible());
}

void TestUzivateleOkna::administratorManagesUsers()
{
    ZpravySkript skript;
    // Sets the user directly, without the login. The dialog was built in init, before any name was
    // set, so it has to take over the user's rights when it is shown.
    m_hlavni->nastavUzivatele(QStringLiteral("administrátor"));
    m_zmena->show();
    QCOMPARE(m_zmena->stranka(), int(TZmenaDialog::NovyUzivatel));
    QVERIFY(!m_zmena->zalozit()->isEnabled());
    pis(m_zmena->noveJmeno(), QStringLiteral("Ota"));
    pis(m_zmena->noveHeslo(), QStringLiteral("abc"));
    pis(m_zmena->novePotvrzeni(), QStringLiteral("abd"));
    QTest::keyClick(m_zmena->novePotvrzeni(), Qt::Key_Return); // Enter has no function here
    QVERIFY(skript.zpravy.isEmpty());
    m_zmena->zalozit()->click();
    QCOMPARE(texty(skript), QStringList{"Nové heslo bylo chybně ověřeno."});
    QVERIFY(m_zmena->noveHeslo()->text().isEmpty() && m_zmena->novePotvrzeni()->text().isEmpty());
    // Only the passwords are retyped: the mismatch left "Ota" in the name box, and he is found in
    // the table under that name below.
    pis(m_zmena->noveHeslo(), QStringLiteral("abc"));
    pis(m_zmena->novePotvrzeni(), QStringLiteral("abc"));
    m_zmena->zalozit()->click();
    QVERIFY(!m_zmena->isVisible());
    // najdi also returns a value for an unknown user, as the check after the removal shows, so
    // existuje has to be tested too.
    auto ota = Uzivatele(m_data->Table1).najdi(QStringLiteral("Ota"), nullptr);
    QVERIFY(ota && ota->existuje);
    QCOMPARE(Sifra::desifruj(ota->heslo, Uzivatele::heslovaFraze()).value_or(QString()), QStringLiteral("abc"));

    // Removing: "administrátor" is refused, another user only after "&Ano".
    m_zmena->show();
    m_zmena->tlacitkoStranky(TZmenaDialog::OdebratUzivatele)->click();
    QCOMPARE(polozky(m_zmena->odebratJmeno()), (QStringList{"administrátor", "Jana", "Ota", "Petr"}));
    QVERIFY(!m_zmena->odebrat()->isEnabled());
    m_zmena->odebratJmeno()->setCurrentText(QStringLiteral("administrátor"));
    m_zmena->odebrat()->click();
    m_zmena->odebratJmeno()->setCurrentText(QStringLiteral("Ota"));
    // The answer is set before the click, since click() returns only when the question has been
    // asked and answered.
    skript.odpovez(Zpravy::Ne);
    m_zmena->odebrat()->click();
    QVERIFY(Uzivatele(m_data->Table1).najdi(QStringLiteral("Ota"), nullptr)->existuje);
    skript.odpovez(Zpravy::Ano);
    m_zmena->odebrat()->click();
    QVERIFY(!Uzivatele(m_data->Table1).najdi(QStringLiteral("Ota"), nullptr)->existuje);
    QVERIFY(!m_zmena->isVisible());
    const QStringList t = texty(skript);
    // Leaves out the first message, the mismatch from adding Ota. The removal question stands
    // twice, once for Ne and once for Ano.
    QCOMPARE(t.mid(1),
             (QStringList{"Uživatele \"administrátor\" nelze smazat.", "Opravdu chcete vybraného uživatele odstranit?",
                          "Opravdu chcete vybraného uživatele odstranit?"}));
}

void TestUzivateleOkna::memberChangesOnlyHisOwnPassword()
{
    ZpravySkript skript;
    m_hlavni->nastavUzivatele(QStringLiteral("Jana"));
    m_zmena->show();
    QCOMPARE(m_zmena->stranka(), int(TZmenaDialog::ZmenaHesla));
    QVERIFY(!m_zmena->tlacitkoStranky(TZmenaDialog::NovyUzivatel)->isEnabled());
    QVERIFY(!m_zmena->tlacitkoStranky(TZmenaDialog::OdebratUzivatele)->isEnabled());
    QCOMPARE(polozky(m_zmena->zmenaJmeno()), QStringList{"Jana"});
    QCOMPARE(m_zmena->zmenaJmeno()->currentText(), QStringLiteral("Jana"));
    // No old password is asked for a user who has none.
    pis(m_zmena->zmenaHeslo(), QStringLiteral("tajné"));
    pis(m_zmena->zmenaPotvrzeni(), QStringLiteral("tajné"));
    m_zmena->zmenit()->click();
    QVERIFY(skript.zpravy.isEmpty());
    QVERIFY(!m_zmena->isVisible());
    // Now the old one is needed.
    m_zmena->show();
    QVERIFY(m_zmena->zmenaHeslo()->text().isEmpty());
    pis(m_zmena->stareHeslo(), QStringLiteral("spatne"));
    m_zmena->zmenit()->click();
    QCOMPARE(texty(skript), QStringList{"Původní heslo bylo zadáno chybně."});
    QVERIFY(m_zmena->stareHeslo()->text().isEmpty());
    QVERIFY(m_zmena->isVisible());
    // Logging in with the new password works.
    m_zmena->hide();
    // Clears the user, so that the last comparison can succeed only through a real login.
    m_hlavni->nastavUzivatele(QString());
    m_login->show();
    prihlas(QStringLiteral("Jana"), QStringLiteral("tajné"));
    QCOMPARE(m_hlavni->uzivatel(), QStringLiteral("Jana"));
}

QTEST_MAIN(TestUzivateleOkna)
#include "TestUzivateleOkna.moc"
