// A household's first day with the program, through its real windows: an
// empty folder, the first password changed, two members, an account and a
// car, a refuelling paid from the wallet for the car, cash taken from the
// account into the wallet, every page visited, the program closed and
// started again. What was entered must be in the tables, on the pages and
// in the settings file, and the tables must pass kvdbf's check.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "AutaPanel.h"
#include "ClenFormular.h"
#include "DatumEdit.h"
#include "HlavniPanel.h"
#include "Hodiny.h"
#include "ModulovaStranka.h"
#include "MrizkaZaznamu.h"
#include "PenezenkaPanel.h"
#include "PenezenkaPropojeni.h"
#include "Spusteny.h"
#include "TAutaNDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPrihlaseniDialog.h"
#include "TRodinaNDialog.h"
#include "TUctyNDialog.h"
#include "TUctyZDialog.h"
#include "TZmenaDialog.h"
#include "TestTabulky.h"
#include "UctyPanel.h"
#include "UctyPropojeni.h"
#include "ZpravySkript.h"
#include "Cile.h"
#include "PenezenkaData.h"
#include "RodinaData.h"

using namespace Qt::Literals::StringLiterals;
using TestTabulky::obsah;

namespace {

const QString kAdmin = u"administrátor"_s;
const QString kNoveHeslo = u"Švestka-2004"_s;
const QString kUcet = u"19-2000145399/0800"_s;
const QString kAuto = u"1AB 2345"_s;

} // namespace

class TestPrvniDen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Hodiny::nastavDnes(QDate(2004, 6, 15)); }
    void cleanupTestCase() { Hodiny::nastavDnes({}); }
    void prvniDen();

private:
    // Types a name and a password into the login and presses "Přihlásit".
    void prihlas(const QString& jmeno, const QString& heslo);
    void odhlas(); // "Odhlásit uživatele", then the login's "Odhlásit se"
    void klikniListu(const QString& text);
    ModulovaStranka* stranka(const QString& id) const { return m_program->hlavni()->stranka(id); }
    // What the home page and the module pages show of the day's work.
    void zkontrolujStranky();
    void zkontrolujTabulky();

    QTemporaryDir m_dir;
    QString m_data;
    std::unique_ptr<Spusteny> m_program;
};

void TestPrvniDen::prihlas(const QString& jmeno, const QString& heslo)
{
    auto* p = Okna::dej<TPrihlaseniDialog>();
    QVERIFY(p->isVisible());
    p->jmeno()->setEditText(QString());
    p->jmeno()->setEditText(jmeno);
    p->heslo()->clear();
    p->heslo()->setText(heslo);
    QVERIFY(p->prihlasit()->isEnabled());
    QTest::mouseClick(p->prihlasit(), Qt::LeftButton);
}

void TestPrvniDen::odhlas()
{
    klikniListu(u"Odhlásit uživatele"_s);
    auto* p = Okna::dej<TPrihlaseniDialog>();
    QVERIFY(p->isVisible());
    QTest::mouseClick(p->odhlasit(), Qt::LeftButton);
    QCOMPARE(m_program->hlavni()->uzivatel(), QString());
}

void TestPrvniDen::klikniListu(const QString& text)
{
    QToolButton* t = m_program->hlavni()->domov()->tlacitko(text);
    QVERIFY2(t, qPrintable(text));
    t->click();
}

void TestPrvniDen::prvniDen()
{
    QVERIFY(m_dir.isValid());
    m_data = m_dir.filePath(u"Data"_s);
    ZpravySkript zpravy;

    // An empty folder: the program makes its tables and asks for the first password.
    m_program = std::make_unique<Spusteny>(m_dir.path());
    THlavniDialog* h = m_program->hlavni();
    QVERIFY(h);
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    QVERIFY(!h->isEnabled());
    prihlas(kAdmin, u"kvelbor"_s);
    QCOMPARE(h->uzivatel(), kAdmin);
    QVERIFY(h->isEnabled());

    // The first password goes at once.
    klikniListu(u"Upravit uživatele"_s);
    auto* zmena = Okna::dej<TZmenaDialog>();
    QVERIFY(zmena->isVisible());
    zmena->tlacitkoStranky(TZmenaDialog::ZmenaHesla)->click();
    zmena->zmenaJmeno()->setCurrentText(kAdmin);
    QTest::keyClicks(zmena->stareHeslo(), u"kvelbor"_s);
    zmena->zmenaHeslo()->setText(kNoveHeslo);
    zmena->zmenaPotvrzeni()->setText(kNoveHeslo);
    QTest::mouseClick(zmena->zmenit(), Qt::LeftButton);
    QVERIFY(!zmena->isVisible());
    QVERIFY(h->isEnabled());

    // Two members from the home page.
    HlavniPanel* domov = h->domov();
    auto* clen = Okna::dej<TRodinaNDialog>();
    const QList<QPair<QString, QString>> clenove{{u"Jana"_s, u"3.2.1975"_s}, {u"Petr"_s, u"20.6.1972"_s}};
    for (const auto& [jmeno, narozen] : clenove) {
        QTest::mouseClick(domov->pridat(HlavniPanel::VlevoNahore), Qt::LeftButton);
        QVERIFY(clen->isVisible());
        clen->formular()->jmeno()->setText(jmeno);
        clen->formular()->narozeniny()->setText(narozen);
        QTest::mouseClick(clen->akce(), Qt::LeftButton);
        QVERIFY(!clen->isVisible());
    }
    QCOMPARE(domov->pocet(HlavniPanel::VlevoNahore), u"2"_s);
    // Petr's birthday is in five days.
    QCOMPARE(domov->narozeniny(), (QStringList{u"Petr"_s, u"20.6.1972"_s, u"32"_s, u"5"_s}));

    // An account and a car, also from the home page.
    QTest::mouseClick(domov->pridat(HlavniPanel::VpravoNahore), Qt::LeftButton);
    auto* ucet = Okna::dej<TUctyNDialog>();
    QVERIFY(ucet->isVisible());
    ucet->cislo()->setText(kUcet);
    ucet->banka()->setText(u"Česká spořitelna"_s);
    // The owner comes from the person picker; its choice is what lands here.
    ucet->majitel()->setText(u"Jana"_s);
    QTest::mouseClick(ucet->pridat(), Qt::LeftButton);
    QVERIFY(!ucet->isVisible());
    QTest::mouseClick(domov->pridat(HlavniPanel::VlevoDole), Qt::LeftButton);
    auto* autoN = Okna::dej<TAutaNDialog>();
    QVERIFY(autoN->isVisible());
    autoN->spz()->setText(kAuto);
    autoN->nazev()->setText(u"Škoda Fabia"_s);
    QTest::mouseClick(autoN->akce(), Qt::LeftButton);
    QVERIFY(!autoN->isVisible());
    QCOMPARE(domov->pocet(HlavniPanel::VpravoNahore), u"1"_s);
    QCOMPARE(domov->pocet(HlavniPanel::VlevoDole), u"1"_s);

    // A refuelling paid from the wallet, linked to the car.
    klikniListu(u"Peněženka"_s);
    QCOMPARE(h->viditelnaStranka(), stranka(u"Penezenka"_s));
    stranka(u"Penezenka"_s)->spust(u"Nový záznam"_s);
    auto* pohyb = Okna::dej<TPenezenkaNDialog>();
    QVERIFY(pohyb->isVisible());
    pohyb->datum()->setText(u"14.6.2004"_s);
    QTest::keyClicks(pohyb->castka(), u"-1250,50"_s);
    pohyb->popis()->setEditText(u"Tankování Shell"_s);
    pohyb->osoba()->setText(u"Petr"_s);
    pohyb->propojeni()->automobil()->setChecked(true);
    pohyb->propojeni()->spz()->setCurrentText(kAuto);
    pohyb->propojeni()->pohonneHmoty()->setChecked(true);
    QTest::mouseClick(pohyb->akce(), Qt::LeftButton);
    QVERIFY(!pohyb->isVisible());
    QCOMPARE(static_cast<PenezenkaPanel*>(stranka(u"Penezenka"_s))->hotovost(), u"-1250,5"_s);

    // Cash taken from the account into the wallet.
    klikniListu(u"Účty"_s);
    auto* ucty = static_cast<UctyPanel*>(stranka(u"Ucty"_s));
    QCOMPARE(h->viditelnaStranka(), ucty);
    ucty->seznamUctu()->setCurrentText(kUcet);
    QTest::mouseClick(ucty->vybrat(), Qt::LeftButton);
    QVERIFY(!ucty->jeKryta());
    ucty->spust(u"Nový záznam"_s);
    auto* vyber = Okna::dej<TUctyZDialog>();
    QVERIFY(vyber->isVisible());
    vyber->datum()->setText(u"15.6.2004"_s);
    QTest::keyClicks(vyber->castka(), u"-3000"_s);
    vyber->popis()->setEditText(u"Výběr z bankomatu"_s);
    vyber->propojeni()->penezenka()->setChecked(true);
    QTest::mouseClick(vyber->akce(), Qt::LeftButton);
    QVERIFY(!vyber->isVisible());
    QCOMPARE(ucty->zustatek(), u"-3000"_s);

    // Every page once, and home between them.
    auto* auta = static_cast<AutaPanel*>(stranka(u"Auta"_s));
    for (const QString& modul : {u"Rodina"_s, u"Automobil"_s, u"Účty"_s, u"Záruky"_s, u"Peněženka"_s, u"Energie"_s}) {
        klikniListu(modul);
        QVERIFY2(h->viditelnaStranka(), qPrintable(modul));
        if (modul == u"Automobil"_s) {
            auta->seznamAut()->setCurrentText(kAuto);
            auta->vyberAuto();
            QCOMPARE(auta->spz(), kAuto);
        }
        h->viditelnaStranka()->spust(u"Úvodní strana"_s);
        QCOMPARE(h->viditelnaStranka(), nullptr);
    }
    QVERIFY2(zpravy.zpravy.isEmpty(), qPrintable(zpravy.zpravy.value(0).text));
    zkontrolujStranky();

    // A member logs in and sees only himself on the Family page.
    odhlas();
    prihlas(u"Petr"_s, QString());
    QCOMPARE(h->uzivatel(), u"Petr"_s);
    klikniListu(u"Rodina"_s);
    MrizkaZaznamu* rodina = stranka(u"Rodina"_s)->mrizka();
    QCOMPARE(rodina->model()->rowCount(), 1);
    QCOMPARE(rodina->model()->data(rodina->model()->index(0, 0)).toString(), u"Petr"_s);
    stranka(u"Rodina"_s)->spust(u"Úvodní strana"_s);
    QCOMPARE(domov->pocet(HlavniPanel::VlevoNahore), u"2"_s); // the home list counts the household
    odhlas();
    QVERIFY(zpravy.zpravy.isEmpty());

    // The end; the old password no longer opens the program, the new one does.
    h->close();
    QCOMPARE(QSettings(m_dir.filePath(u"KV2004.ini"_s), QSettings::IniFormat).value(u"Nastaveni/Kontrola"_s),
             QVariant(u"0"_s));
    m_program.reset();
    zkontrolujTabulky();

    m_program = std::make_unique<Spusteny>(m_dir.path());
    h = m_program->hlavni();
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    prihlas(kAdmin, u"kvelbor"_s);
    QCOMPARE(h->uzivatel(), QString());
    QCOMPARE(zpravy.zpravy.size(), 1); // the refusal of a wrong password
    prihlas(kAdmin, kNoveHeslo);
    QCOMPARE(h->uzivatel(), kAdmin);
    zkontrolujStranky();
    QCOMPARE(zpravy.zpravy.size(), 1);
    h->close();
    m_program.reset();

    // The settings file holds what the day chose.
    QSettings ini(m_dir.filePath(u"KV2004.ini"_s), QSettings::IniFormat);
    QCOMPARE(ini.value(u"Nastaveni/Kontrola"_s).toString(), u"0"_s);
    QCOMPARE(ini.value(u"Penezenka/Auto"_s).toString(), kAuto);
    QCOMPARE(ini.value(u"Ucty/Default"_s).toString(), kUcet);
    QCOMPARE(ini.value(u"Automobil/Default"_s).toString(), kAuto);
}

void TestPrvniDen::zkontrolujStranky()
{
    THlavniDialog* h = m_program->hlavni();
    HlavniPanel* domov = h->domov();
    const QStringList pocty{domov->pocet(HlavniPanel::VlevoNahore), domov->pocet(HlavniPanel::VpravoNahore),
                            domov->pocet(HlavniPanel::VlevoDole), domov->pocet(HlavniPanel::VpravoDole)};
    QCOMPARE(pocty, (QStringList{u"2"_s, u"1"_s, u"1"_s, u"2"_s}));
    QCOMPARE(domov->narozeniny().value(0), u"Petr"_s);

    klikniListu(u"Peněženka"_s);
    auto* penezenka = static_cast<PenezenkaPanel*>(stranka(u"Penezenka"_s));
    QCOMPARE(penezenka->mrizka()->model()->rowCount(), 2);
    // -1250,50 for the fuel and +3000 from the account.
    QCOMPARE(penezenka->hotovost(), u"1749,5"_s);
    klikniListu(u"Účty"_s); // the account chosen last opens by itself
    auto* ucty = static_cast<UctyPanel*>(stranka(u"Ucty"_s));
    QVERIFY(!ucty->jeKryta());
    QCOMPARE(ucty->mrizka()->model()->rowCount(), 1);
    QCOMPARE(ucty->zustatek(), u"-3000"_s);
    klikniListu(u"Automobil"_s);
    auto* auta = static_cast<AutaPanel*>(stranka(u"Auta"_s));
    QCOMPARE(auta->spz(), kAuto);
    QCOMPARE(auta->mrizka()->model()->rowCount(), 1);
    auta->spust(u"Úvodní strana"_s);
}

void TestPrvniDen::zkontrolujTabulky()
{
    // Read with the program's own table layer.
    QCOMPARE(obsah(m_data, Rodina::kSoubor, {"OSOBA", "NAROZENINY", "DEN", "MESIC"}),
             (QStringList{u"Jana|3.2.1975|3|2"_s, u"Petr|20.6.1972|20|6"_s}));
    QCOMPARE(obsah(m_data, Katalog::kUzivatele, {"UZIVATEL"}),
             (QStringList{kAdmin, u"Jana"_s, u"Petr"_s}));
    QCOMPARE(obsah(m_data, Cile::kUcty, {"CISLO", "BANKA", "MAJITEL"}),
             QStringList{kUcet + u"|Česká spořitelna|Jana"_s});
    QCOMPARE(obsah(m_data, Cile::kAuta, {"SPZ", "DRUH"}), QStringList{kAuto + u"|Škoda Fabia"_s});
    QCOMPARE(obsah(m_data, Penezenka::kSoubor, {"DATUM", "CASTKA", "POPIS", "OSOBA"}),
             (QStringList{u"14.6.2004|-1250,5|Tankování Shell|Petr"_s,
                          u"15.6.2004|3000|Vklad z účtu č. "_s + kUcet + u'|'}));
    // The account's movements: its number without the "/" names the table.
    const QString tabulkaUctu = QString(kUcet).remove(u'/') + u".dbf"_s;
    QVERIFY2(QFileInfo::exists(QDir(m_data).filePath(tabulkaUctu)),
             qPrintable(QDir(m_data).entryList(QDir::Files).join(u' ')));
    QCOMPARE(obsah(m_data, tabulkaUctu, {"DATUM", "CASTKA", "POPIS"}),
             QStringList{u"15.6.2004|-3000|Výběr z bankomatu"_s});
    // The refuelling waits in the logbook to be completed.
    QCOMPARE(obsah(m_data, kAuto + u".dbf"_s, {"DATUM", "DATUM_DO", "CENA", "POPIS", "OSOBA"}),
             QStringList{u"14.6.2004|14.6.2004|1250,5|NUTNO DOPLNIT - TANKOVÁNÍ|Petr"_s});

    // And once with kvdbf, as a user checking his data would.
    for (const QString& t : QDir(m_data).entryList({u"*.dbf"_s, u"*.DBF"_s}, QDir::Files)) {
        QProcess kvdbf;
        kvdbf.start(QStringLiteral(KVDBF_PATH), {u"check"_s, QDir(m_data).filePath(t)});
        QVERIFY(kvdbf.waitForFinished(30000));
        QVERIFY2(kvdbf.exitCode() == 0, qPrintable(t + u": "_s + QString::fromUtf8(kvdbf.readAll())));
    }
}

QTEST_MAIN(TestPrvniDen)
#include "TestPrvniDen.moc"
