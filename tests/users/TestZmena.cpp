// The user administration rules: who may use which page, and for each
// button what is stored and what the dialog is told to show, clear and focus.
#include "Zmena.h"

#include "Instalace.h"
#include "Prihlaseni.h"
#include "Sifra.h"

#include <QtTest>

namespace {

// Zmena, Prihlaseni and Sifra must all be given this same phrase: a password enciphered with one
// phrase cannot be read back with another.
const QString kMr = QStringLiteral("MR 6817");
const QString kAdmin = QStringLiteral("administrátor");

// The password a user has now, as the login sees it: nothing for an unknown
// user, the deciphered text otherwise ("" for none).
std::optional<QString> hesloNyni(const Instalace& inst, const QString& jmeno)
{
    // An empty optional means there is no such user, whereas an empty text means a user without a
    // password; zmenHeslo shows the former as "(none)" to keep the two apart.
    const std::optional<QString> ulozene = inst.heslo(jmeno);
    if (!ulozene)
        return std::nullopt;
    // This text is handed back as stored, because deciphering it fails. The last row of
    // zmenHeslo_data can so check that a change that was stopped left it untouched.
    if (*ulozene == kPoskozene)
        return *ulozene;
    return Sifra::desifruj(*ulozene, kMr);
}

} // namespace

// QtTest pairs a test with the _data function named after it and runs it once for every row. Each
// run builds its own Instalace from domacnost(), so no row sees what an earlier one stored.
class TestZmena : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagesAndLists_data();
    void pagesAndLists();
    void zaloz_data();
    void zaloz();
    void addedUserLogsIn();
    void odeber_data();
    void odeber();
    void zmenHeslo_data();
    void zmenHeslo();
    void changedPasswordLogsIn();
};

void TestZmena::pagesAndLists_data()
{
    QTest::addColumn<QString>("prihlaseny");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QStringList>("keZmene");
    QTest::addColumn<QStringList>("kOdebrani");
    QTest::addColumn<QString>("predvybrane");
    const QStringList vsichni = {"administrátor", "Jana", "Petr", "Poškozený"};
    // The administrator gets no preselected name; the others get their own, even when the list
    // lacks it, as the "Administrátor" row shows.
    QTest::newRow("administrator") << kAdmin << true << vsichni << vsichni << QString();
    // Others see only themselves: nobody can set a password on another's account.
    QTest::newRow("member with password") << "Jana" << false << QStringList{"Jana"} << QStringList() << "Jana";
    QTest::newRow("member without password") << "Petr" << false << QStringList{"Petr"} << QStringList() << "Petr";
    // Rights go by the exact name.
    QTest::newRow("not quite the administrator")
        << "Administrátor" << false << QStringList() << QStringList() << "Administrátor";
}

void TestZmena::pagesAndLists()
{
    QFETCH(QString, prihlaseny);
    QFETCH(bool, spravce);
    QFETCH(QStringList, keZmene);
    QFETCH(QStringList, kOdebrani);
    QFETCH(QString, predvybrane);
    Instalace inst(domacnost());
    Zmena z(inst.tabulka, prihlaseny, kMr);
    QCOMPARE(z.jeAdministrator(), spravce);
    // The opening page follows from the rights: adding users for the administrator, and for others
    // the password page, the one page open to everyone.
    QCOMPARE(z.uvodniStranka(), spravce ? Zmena::Stranka::NovyUzivatel : Zmena::Stranka::ZmenaHesla);
    QCOMPARE(z.smi(Zmena::Stranka::NovyUzivatel), spravce);
    QCOMPARE(z.smi(Zmena::Stranka::OdebratUzivatele), spravce);
    QVERIFY(z.smi(Zmena::Stranka::ZmenaHesla));
    DataError e;
    // A list that could not be read becomes "error", so it cannot pass for the empty list that
    // members expect in kOdebrani.
    QCOMPARE(z.jmenaKeZmene(&e).value_or(QStringList{"error"}), keZmene);
    QCOMPARE(z.jmenaKOdebrani(&e).value_or(QStringList{"error"}), kOdebrani);
    QCOMPARE(z.predvybraneJmeno(), predvybrane);
}

void TestZmena::zaloz_data()
{
    QTest::addColumn<QString>("prihlaseny");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("nove");
    QTest::addColumn<QString>("potvrzeni");
    // popis turns the whole outcome into one text: the title and kind of the message, its wording,
    // the boxes to clear and the box to focus, or "hotovo" on success. Comparing it also checks
    // that nothing more is cleared than listed.
    QTest::addColumn<QString>("odezva");
    QTest::addColumn<bool>("pridan");
    QTest::addColumn<QString>("ulozeno"); // HESLO of the new user when added
    // The two lengths stand on either side of the limit of 189 characters: the first must be
    // stored and the second refused.
    const QString x189(189, QLatin1Char('x'));
    const QString x190(190, QLatin1Char('x'));
    // Shared by the two rows with a bad confirmation: both password boxes are cleared and the name
    // is kept.
    const QString nesouhlasi = QStringLiteral(
        "Výstraha/chyba: Nové heslo bylo chybně ověřeno. | vymazat: NoveHeslo Potvrzeni | fokus: NoveHeslo");

    // Known HESLO texts from odpovedi_sifry.py.
    QTest::newRow("with password") << kAdmin << "Hana"
                                   << "abc"
                                   << "abc"
                                   << "hotovo" << true << kAbc;
    // No password is stored as an empty text and is not enciphered; an empty confirmation matches
    // it.
    QTest::newRow("without password") << kAdmin << "Hana"
                                      << ""
                                      << ""
                                      << "hotovo" << true << "";
    QTest::newRow("existing user") << kAdmin << "Jana"
                                   << "abc"
                                   << "abc"
                                   << "Informace/informace: Zadaný uživatel již existuje." << false << "";
    QTest::newRow("the administrator again") << kAdmin << kAdmin << "abc"
                                             << "abc"
                                             << "Informace/informace: Zadaný uživatel již existuje." << false << "";
    // Names are compared with their case, so "jana" joins "Jana" as a second user.
    QTest::newRow("name differing in case is new") << kAdmin << "jana"
                                                   << "abc"
                                                   << "abc"
                                                   << "hotovo" << true << kAbc;
    QTest::newRow("confirmation differs") << kAdmin << "Hana"
                                          << "abc"
                                          << "abd" << nesouhlasi << false << "";
    // A forgotten confirmation counts as a mismatch; it is not passed over.
    QTest::newRow("confirmation missing") << kAdmin << "Hana"
                                          << "abc"
                                          << "" << nesouhlasi << false << "";
    // The expected text comes from Sifra itself, so this row proves that the longest password is
    // stored in full, while kAbc above checks against a known result.
    QTest::newRow("189 characters fit") << kAdmin << "Hana" << x189 << x189 << "hotovo" << true
                                        << Sifra::zasifruj(x189, kMr);
    QTest::newRow("190 characters do not")
        << kAdmin << "Hana" << x190 << x190
        << "Výstraha/chyba: Nové heslo je příliš dlouhé. Heslo může mít nejvýše 189 znaků. | vymazat: NoveHeslo "
           "Potvrzeni | fokus: NoveHeslo"
        << false << "";
    // Stored as '?', it could never be typed back.
    QTest::newRow("character outside Windows-1250 in the password")
        << kAdmin << "Hana"
        << "heslo€☃"
        << "heslo€☃"
        << "Výstraha/chyba: Nové heslo obsahuje znak, který nelze uložit. Použijte písmena, číslice a znaky české "
           "klávesnice. | vymazat: NoveHeslo Potvrzeni | fokus: NoveHeslo"
        << false << "";
    // The password is left empty, which is allowed, so it is the name that is refused. The name
    // box is focused but not cleared, so the typed name can be corrected.
    QTest::newRow("character outside Windows-1250 in the name")
        << kAdmin << "Hana☃"
        << ""
        << ""
        << "Výstraha/chyba: Jméno uživatele obsahuje znak, který nelze uložit. Použijte písmena, číslice a znaky "
           "české klávesnice. | fokus: Jmeno"
        << false << "";
    // One outcome for the next two rows: a name of three blanks is treated like no name at all.
    const QString prazdne =
        QStringLiteral("Výstraha/chyba: Jméno uživatele nesmí být prázdné. | vymazat: Jmeno | fokus: Jmeno");
    QTest::newRow("empty name") << kAdmin << ""
                                << "abc"
                                << "abc" << prazdne << false << "";
    QTest::newRow("name of blanks only") << kAdmin << "   "
                                         << "abc"
                                         << "abc" << prazdne << false << "";
    // The name and passwords are the ones accepted from the administrator in the first row, so the
    // refusal can come only from the user's rights. The rule holds in Zmena itself and does not
    // rely on the dialog disabling its pages.
    QTest::newRow("member may not add users")
        << "Jana"
        << "Hana"
        << "abc"
        << "abc"
        << "Výstraha/chyba: Zadávat a rušit uživatele smíte pouze na administrátorský přístup" << false << "";
}

void TestZmena::zaloz()
{
    QFETCH(QString, prihlaseny);
    QFETCH(QString, jmeno);
    QFETCH(QString, nove);
    QFETCH(QString, potvrzeni);
    QFETCH(QString, odezva);
    QFETCH(bool, pridan);
    QFETCH(QString, ulozeno);
    Instalace inst(domacnost());
    // The copy is taken before the call and turned into the expected table, so the last comparison
    // also finds changes to records that the call had no business with.
    auto pred = inst.obsah();
    Zmena z(inst.tabulka, prihlaseny, kMr);
    QCOMPARE(popis(z.zaloz(jmeno, nove, potvrzeni)), odezva);
    if (pridan)
        pred.append({jmeno, ulozeno});
    // After a refusal pred is still the old content, so this line demands that nothing was
    // written.
    QCOMPARE(inst.obsah(), pred);
}

// Checks that the two classes agree: what Zmena enciphers and stores, Prihlaseni must accept.
void TestZmena::addedUserLogsIn()
{
    Instalace inst(domacnost());
    Zmena z(inst.tabulka, kAdmin, kMr);
    const QString heslo = QStringLiteral("Příliš žluťoučký kůň");
    QVERIFY(z.zaloz(QStringLiteral("Hana"), heslo, heslo).hotovo);
    Prihlaseni p(inst.tabulka, kMr);
    QCOMPARE(popis(p.prihlas(QStringLiteral("Hana"), heslo)), QStringLiteral("hotovo jako Hana"));
    // The same words without their accents must fail. If storing lost the accents, both spellings
    // could match and the first login alone would not show it.
    QVERIFY(!p.prihlas(QStringLiteral("Hana"), QStringLiteral("Prilis zlutoucky kun")).hotovo);
}

// Each row gives two outcomes, since removing takes two calls: overOdebrani says whether there is
// a question to ask, and odeber does the work. A refusal has the same text in both.
void TestZmena::odeber_data()
{
    QTest::addColumn<QString>("prihlaseny");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("otazka"); // outcome of overOdebrani
    QTest::addColumn<QString>("odezva"); // outcome of odeber
    QTest::addColumn<bool>("odebran");
    const QString dotaz = QStringLiteral("Dotaz/dotaz: Opravdu chcete vybraného uživatele odstranit?");
    const QString nelze = QStringLiteral("Informace/informace: Uživatele \"administrátor\" nelze smazat.");
    const QString neexistuje = QStringLiteral("Informace/informace: Zadaný uživatel neexistuje.");
    const QString jenSpravce =
        QStringLiteral("Výstraha/chyba: Zadávat a rušit uživatele smíte pouze na administrátorský přístup");

    QTest::newRow("member without password") << kAdmin << "Petr" << dotaz << "hotovo" << true;
    QTest::newRow("member with password") << kAdmin << "Jana" << dotaz << "hotovo" << true;
    QTest::newRow("the administrator") << kAdmin << kAdmin << nelze << nelze << false;
    // Trailing blanks are no part of a name: this is still the administrator.
    QTest::newRow("the administrator with a blank") << kAdmin << "administrátor " << nelze << nelze << false;
    QTest::newRow("unknown user") << kAdmin << "Karel" << neexistuje << neexistuje << false;
    QTest::newRow("member may not remove others") << "Jana"
                                                  << "Petr" << jenSpravce << jenSpravce << false;
    // The administrator's rights are needed for every removal, so owning the account does not
    // help.
    QTest::newRow("member may not remove himself") << "Jana"
                                                   << "Jana" << jenSpravce << jenSpravce << false;
}

void TestZmena::odeber()
{
    QFETCH(QString, prihlaseny);
    QFETCH(QString, jmeno);
    QFETCH(QString, otazka);
    QFETCH(QString, odezva);
    QFETCH(bool, odebran);
    Instalace inst(domacnost());
    auto pred = inst.obsah();
    Zmena z(inst.tabulka, prihlaseny, kMr);
    QCOMPARE(popis(z.overOdebrani(jmeno)), otazka);
    QCOMPARE(inst.obsah(), pred); // asking changes nothing
    // odeber is called here even when overOdebrani has refused, so it must repeat the checks on
    // its own; a caller that skips the question gets the same refusal.
    QCOMPARE(popis(z.odeber(jmeno)), odezva);
    // Only the record with exactly this name may disappear, and the others keep their order.
    if (odebran)
        pred.removeIf([&](const QPair<QString, QString>& u) { return u.first == jmeno; });
    QCOMPARE(inst.obsah(), pred);
}

void TestZmena::zmenHeslo_data()
{
    QTest::addColumn<QString>("prihlaseny");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("stare");
    QTest::addColumn<QString>("nove");
    QTest::addColumn<QString>("potvrzeni");
    QTest::addColumn<QString>("odezva");
    QTest::addColumn<QString>("poTom"); // the user's password afterwards
    const QString x189(189, QLatin1Char('x'));
    const QString x190(190, QLatin1Char('x'));
    // Only the old password box is cleared; the new password and its confirmation stay typed in.
    const QString puvodni =
        QStringLiteral("Výstraha/chyba: Původní heslo bylo zadáno chybně. | vymazat: StareHeslo | fokus: StareHeslo");
    // Two forms of the same refusal: without a stored password nothing is cleared, and after a
    // correct old password both new boxes are.
    const QString nesouhlasi = QStringLiteral("Výstraha/chyba: Nové heslo bylo chybně ověřeno.");
    const QString nesouhlasiPoKontrole = nesouhlasi + " | vymazat: NoveHeslo Potvrzeni | fokus: NoveHeslo";
    const QString ciziHeslo = QStringLiteral("Výstraha/chyba: Heslo jiného uživatele smí změnit pouze administrátor.");

    // A member and his own password.
    QTest::newRow("own, right old password") << "Jana"
                                             << "Jana"
                                             << "abc"
                                             << "xyz"
                                             << "xyz"
                                             << "hotovo"
                                             << "xyz";
    // "abd" differs from the stored "abc" in the last letter; the new password is discarded and
    // "abc" still holds.
    QTest::newRow("own, wrong old password") << "Jana"
                                             << "Jana"
                                             << "abd"
                                             << "xyz"
                                             << "xyz" << puvodni << "abc";
    QTest::newRow("own, old password missing") << "Jana"
                                               << "Jana"
                                               << ""
                                               << "xyz"
                                               << "xyz" << puvodni << "abc";
    QTest::newRow("own, confirmation differs") << "Jana"
                                               << "Jana"
                                               << "abc"
                                               << "xyz"
                                               << "xy" << nesouhlasiPoKontrole << "abc";
    // A member may give up his password: two empty boxes match, and the record then holds an empty
    // one. The administrator may not, as a later row shows.
    QTest::newRow("own, password removed") << "Jana"
                                           << "Jana"
                                           << "abc"
                                           << ""
                                           << ""
                                           << "hotovo"
                                           << "";
    // No stored password: no old one is asked for, and a mismatch clears nothing.
    QTest::newRow("own, none yet") << "Petr"
                                   << "Petr"
                                   << "cokoli"
                                   << "p"
                                   << "p"
                                   << "hotovo"
                                   << "p";
    QTest::newRow("own, none yet, confirmation differs") << "Petr"
                                                         << "Petr"
                                                         << ""
                                                         << "p"
                                                         << "q" << nesouhlasi << "";
    QTest::newRow("own, Czech letters") << "Petr"
                                        << "Petr"
                                        << ""
                                        << "žluťoučký"
                                        << "žluťoučký"
                                        << "hotovo"
                                        << "žluťoučký";
    // Members cannot touch other accounts, least of all those without a password.
    QTest::newRow("member sets another's first password") << "Jana"
                                                          << "Petr"
                                                          << ""
                                                          << "p"
                                                          << "p" << ciziHeslo << "";
    // "abc" is Jana's right password, and Petr is refused all the same: who is asking counts, not
    // what he knows.
    QTest::newRow("member knows another's password") << "Petr"
                                                     << "Jana"
                                                     << "abc"
                                                     << "p"
                                                     << "p" << ciziHeslo << "abc";
    QTest::newRow("member changes the administrator") << "Jana" << kAdmin << "kvelbor"
                                                      << "p"
                                                      << "p" << ciziHeslo << "kvelbor";
    // The administrator changes others' passwords, but a set one only with
    // the old password.
    QTest::newRow("administrator, member without password") << kAdmin << "Petr"
                                                            << ""
                                                            << "p"
                                                            << "p"
                                                            << "hotovo"
                                                            << "p";
    // Being administrator does not replace the old password: without it Jana's stays "abc", and
    // the next row succeeds with it.
    QTest::newRow("administrator, member's password unknown") << kAdmin << "Jana"
                                                              << ""
                                                              << "p"
                                                              << "p" << puvodni << "abc";
    QTest::newRow("administrator, member's password known") << kAdmin << "Jana"
                                                            << "abc"
                                                            << "p"
                                                            << "p"
                                                            << "hotovo"
                                                            << "p";
    QTest::newRow("administrator, own") << kAdmin << kAdmin << "kvelbor"
                                        << "nove"
                                        << "nove"
                                        << "hotovo"
                                        << "nove";
    QTest::newRow("administrator, own, wrong old") << kAdmin << kAdmin << "kvelbo"
                                                   << "nove"
                                                   << "nove" << puvodni << "kvelbor";
    // The old password is right and both new boxes agree, so the empty password alone is refused.
    // This keeps the account that manages the users from being open to anyone.
    QTest::newRow("administrator, own, emptied")
        << kAdmin << kAdmin << "kvelbor"
        << ""
        << ""
        << "Výstraha/chyba: Pro uživatele \"administrátor\" musí být nastaveno heslo. | fokus: NoveHeslo"
        << "kvelbor";
    // With no record to read, hesloNyni yields nothing and the test shows "(none)"; it also proves
    // that no record for Karel was created.
    QTest::newRow("administrator, unknown user") << kAdmin << "Karel"
                                                 << ""
                                                 << "p"
                                                 << "p"
                                                 << "Informace/informace: Zadaný uživatel neexistuje."
                                                 << "(none)";
    QTest::newRow("189 characters fit") << "Jana"
                                        << "Jana"
                                        << "abc" << x189 << x189 << "hotovo" << x189;
    QTest::newRow("190 characters do not")
        << "Jana"
        << "Jana"
        << "abc" << x190 << x190
        << "Výstraha/chyba: Nové heslo je příliš dlouhé. Heslo může mít nejvýše 189 znaků. | vymazat: NoveHeslo "
           "Potvrzeni | fokus: NoveHeslo"
        << "abc";
    // Petr has no password, so the old one is not asked for, and the empty result shows that
    // nothing was stored in place of the characters.
    QTest::newRow("character outside Windows-1250")
        << "Petr"
        << "Petr"
        << ""
        << "日本"
        << "日本"
        << "Výstraha/chyba: Nové heslo obsahuje znak, který nelze uložit. Použijte písmena, číslice a znaky české "
           "klávesnice. | vymazat: NoveHeslo Potvrzeni | fokus: NoveHeslo"
        << "";
    // An 11-character stored text: the change stops and nothing is written.
    QTest::newRow("stored text cannot be deciphered") << kAdmin << "Poškozený"
                                                      << "kvelbor"
                                                      << "p"
                                                      << "p"
                                                      << "chyba: Base64: Incorrect string format" << kPoskozene;
}

// Checks three things after each call: the answer, the password the named user now has, and that
// the other records are as they were.
void TestZmena::zmenHeslo()
{
    QFETCH(QString, prihlaseny);
    QFETCH(QString, jmeno);
    QFETCH(QString, stare);
    QFETCH(QString, nove);
    QFETCH(QString, potvrzeni);
    QFETCH(QString, odezva);
    QFETCH(QString, poTom);
    Instalace inst(domacnost());
    const auto pred = inst.obsah();
    Zmena z(inst.tabulka, prihlaseny, kMr);
    QCOMPARE(popis(z.zmenHeslo(jmeno, stare, nove, potvrzeni)), odezva);
    QCOMPARE(hesloNyni(inst, jmeno).value_or(QStringLiteral("(none)")), poTom);
    // Nobody else's record changed, and no record came or went.
    auto po = inst.obsah();
    // The sizes are compared first because the loop below uses the positions of pred in po.
    // QCOMPARE leaves the function on a mismatch, so the loop cannot run past the end of po.
    QCOMPARE(po.size(), pred.size());
    // The named user is passed over here, since his password was checked through poTom; the others
    // must stand unchanged at the same positions.
    for (qsizetype i = 0; i < pred.size(); ++i)
        if (pred[i].first != jmeno)
            QCOMPARE(po[i], pred[i]);
}

// A changed password must both open the account and shut out the old one; either check alone would
// miss half of that.
void TestZmena::changedPasswordLogsIn()
{
    Instalace inst(domacnost());
    Zmena z(inst.tabulka, QStringLiteral("Jana"), kMr);
    QVERIFY(
        z.zmenHeslo(QStringLiteral("Jana"), QStringLiteral("abc"), QStringLiteral("Ěšč řžý"), QStringLiteral("Ěšč řžý"))
            .hotovo);
    Prihlaseni p(inst.tabulka, kMr);
    QVERIFY(!p.prihlas(QStringLiteral("Jana"), QStringLiteral("abc")).hotovo);
    QCOMPARE(popis(p.prihlas(QStringLiteral("Jana"), QStringLiteral("Ěšč řžý"))), QStringLiteral("hotovo jako Jana"));
}

// The rule classes need no window, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestZmena)
#include "TestZmena.moc"
