// The login rules: who gets in, and what the dialog is told to show, clear
// and focus otherwise.
#include "Prihlaseni.h"

#include "Instalace.h"

#include <QtTest>

// Checks who may log in and what the dialog is told otherwise. For each row Qt Test builds a fresh
// installation, makes one login attempt and compares the whole outcome, flattened to one line by
// popis(), with the expected text. The list of names and a missing table have slots of their own,
// with their own installations. The class has no members, so no slot depends on what another one
// left behind.
class TestPrihlaseni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prihlas_data();
    void prihlas();
    void jmenaInNameOrderWithoutEmptyOnes();
    void brokenTableIsAnError();
};

// The rows run against domacnost(), so a new row can count on four records: administrátor with
// "kvelbor", Jana with "abc", Petr without a password and Poškozený with a damaged text.
void TestPrihlaseni::prihlas_data()
{
    QTest::addColumn<QString>("fraze");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<QString>("odezva");
    const QString mr = QStringLiteral("MR 6817");
    // popis() puts the animation before the slash and the kind of message after it. An unknown
    // name clears both fields and focuses the name; a wrong password, below, clears and focuses
    // the password alone.
    const QString neexistuje =
        QStringLiteral("Informace/informace: Zadaný uživatel neexistuje. | vymazat: Jmeno Heslo | fokus: Jmeno");
    const QString chybne = QStringLiteral("Výstraha/chyba: Heslo bylo zadáno chybně. | vymazat: Heslo | fokus: Heslo");

    QTest::newRow("right password") << mr << "administrátor"
                                    << "kvelbor"
                                    << "hotovo jako administrátor";
    QTest::newRow("other member, right password") << mr << "Jana"
                                                  << "abc"
                                                  << "hotovo jako Jana";
    QTest::newRow("wrong password") << mr << "administrátor"
                                    << "kvelbor1" << chybne;
    QTest::newRow("password case counts") << mr << "administrátor"
                                          << "Kvelbor" << chybne;
    QTest::newRow("empty password for a user who has one") << mr << "Jana"
                                                           << "" << chybne;
    // "kvelbor" opens administrátor, the record before Jana, so the typed password has to be
    // compared with the named user's record and no other.
    QTest::newRow("a password only the next user has") << mr << "Jana"
                                                       << "kvelbor" << chybne;
    // Petr's stored HESLO is empty, and that lets in whatever is typed. Jana's row with an empty
    // password shows that the reverse does not hold.
    QTest::newRow("no password, anything typed") << mr << "Petr"
                                                 << "cokoli"
                                                 << "hotovo jako Petr";
    QTest::newRow("no password, nothing typed") << mr << "Petr"
                                                << ""
                                                << "hotovo jako Petr";
    QTest::newRow("unknown user") << mr << "Karel"
                                  << "" << neexistuje;
    QTest::newRow("name case counts") << mr << "Administrátor"
                                      << "kvelbor" << neexistuje;
    QTest::newRow("accents count") << mr << "administrator"
                                   << "kvelbor" << neexistuje;
    // "abc" is Jana's password, so a lookup that accepted the beginning of a name would log her in
    // here.
    QTest::newRow("a prefix is no match") << mr << "Jan"
                                          << "abc" << neexistuje;
    // The field is blank-padded, so trailing blanks are not part of a name;
    // the logged-in name is the stored one.
    QTest::newRow("typed trailing blank") << mr << "Jana "
                                          << "abc"
                                          << "hotovo jako Jana";
    QTest::newRow("leading blank counts") << mr << " Jana"
                                          << "abc" << neexistuje;
    // Blanks would otherwise find the empty name of a damaged record.
    const QString prazdne =
        QStringLiteral("Výstraha/chyba: Jméno uživatele nesmí být prázdné. | vymazat: Jmeno Heslo | fokus: Jmeno");
    // The name is checked before it is looked up: the answer is the message about an empty name,
    // not the one about an unknown user.
    QTest::newRow("empty name") << mr << ""
                                << "kvelbor" << prazdne;
    QTest::newRow("blanks only") << mr << "   "
                                 << "cokoli" << prazdne;
    // The stored text has 11 characters: the login stops, the dialog stays.
    QTest::newRow("stored text cannot be deciphered") << mr << "Poškozený"
                                                      << "kvelbor"
                                                      << "chyba: Base64: Incorrect string format";
    // Tables are read only under the passphrase they were written with.
    QTest::newRow("other passphrase") << "jiná fráze"
                                      << "administrátor"
                                      << "kvelbor" << chybne;
}

void TestPrihlaseni::prihlas()
{
    QFETCH(QString, fraze);
    QFETCH(QString, jmeno);
    QFETCH(QString, heslo);
    QFETCH(QString, odezva);
    Instalace inst(domacnost());
    // obsah() reads through a dataset of its own, so the comparison sees what is stored, not the
    // state of inst.tabulka.
    const auto pred = inst.obsah();
    Prihlaseni p(inst.tabulka, fraze);
    // One string covers success, error, message, cleared fields and focus, so an unexpected extra
    // effect fails the row too.
    QCOMPARE(popis(p.prihlas(jmeno, heslo)), odezva);
    QCOMPARE(inst.obsah(), pred); // a login never writes
}

// Seven records go in out of order and six names come out. Sorting by character code would give
// Chrudoš, Hana, Jana, Petr, administrátor, Čeněk, so the expected list tells the two orders
// apart.
void TestPrihlaseni::jmenaInNameOrderWithoutEmptyOnes()
{
    Instalace inst({{QStringLiteral("Petr"), QString()},
                    {QStringLiteral("administrátor"), kKvelbor},
                    {QString(), QString()},
                    {QStringLiteral("Čeněk"), QString()},
                    {QStringLiteral("Chrudoš"), QString()},
                    {QStringLiteral("Hana"), QString()},
                    {QStringLiteral("Jana"), kAbc}});
    Prihlaseni p(inst.tabulka, QStringLiteral("MR 6817"));
    DataError e;
    const std::optional<QStringList> jmena = p.jmena(&e);
    QVERIFY2(jmena.has_value(), qPrintable(e.message));
    // Czech order: "Č" after "C", "ch" after "h".
    QCOMPARE(*jmena, QStringList({"administrátor", "Čeněk", "Hana", "Chrudoš", "Jana", "Petr"}));
}

void TestPrihlaseni::brokenTableIsAnError()
{
    // A users table that is missing: the table layer's message, no login.
    Instalace inst(domacnost());
    // Instalace creates the table only in the data folder, so this dataset has nothing to open. It
    // is left closed on purpose: the failure has to surface inside Prihlaseni.
    Dataset jinde(QStringLiteral("Table1"), Katalog::kUzivatele);
    jinde.setFolder(inst.slozka()); // the application folder, not Data
    Prihlaseni p(jinde, QStringLiteral("MR 6817"));
    // Name and password are right for the real table, which leaves the missing file as the only
    // reason to fail.
    const Odezva o = p.prihlas(QStringLiteral("administrátor"), QStringLiteral("kvelbor"));
    QVERIFY(!o.hotovo);
    QVERIFY(!o.zprava);
    QVERIFY(!o.chyba.isEmpty());
    DataError e;
    QVERIFY(!p.jmena(&e).has_value());
    // Both calls must pass on the same message, whether it arrives in Odezva or in DataError.
    QCOMPARE(e.message, o.chyba);
}

QTEST_GUILESS_MAIN(TestPrihlaseni)
#include "TestPrihlaseni.moc"
