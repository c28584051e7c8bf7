// The car rules without windows: the odometer chain, the register, the
// entries' amounts and mirrors on both confirmation paths, the filter and
// the statistics, on a data folder of its own.
#include "AutaLogika.h"
#include "Dataset.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "TDataModule1.h"
#include "TestTabulky.h"
#include "AutaData.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Auta::Cesta;
using Auta::Krok;
using TestTabulky::obsah;
using TestTabulky::zapis;

// Lets these lists travel through QVariant, which the columns of the test data and QFETCH rely on.
Q_DECLARE_METATYPE(QList<std::optional<Castka>>)
Q_DECLARE_METATYPE(QList<std::optional<qint64>>)

namespace {

const QString kAuto = QStringLiteral("1A2 3456");
// The logbook is named after the plate, blank included; nazevKnihy checks that rule.
const QString kKniha = QStringLiteral("1A2 3456.dbf");
const QString kUcet = QStringLiteral("123/0800");
// The account's movements lie in a file named by its number without the slash.
const QString kSouborUctu = QStringLiteral("1230800.dbf");
// The description that a mirror entry carries in both the wallet and the account.
const QString kPopis = QStringLiteral("Automobil - 1A2 3456");
// These lists set the order of the columns in the expected rows, joined by "|". In
// "10.1.2004|A|1000|1000|||" the last three, TANKOVANI, CENA and OSTATNI_C, are empty.
const QList<QByteArray> kJizda{"DATUM", "POPIS", "TACHOMETR", "KM", "TANKOVANI", "CENA", "OSTATNI_C"};
const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};
const QList<QByteArray> kZaznam{"DATUM", "CASTKA", "POPIS", "OSOBA"};

// Reads a literal as the program reads typed text, with a decimal comma, so "1000,4" is a valid
// reading.
std::optional<Castka> c(const char* t)
{
    return Castka::cti(QString::fromLatin1(t));
}

// Mind the order of the optional arguments: price, other cost, then litres. The driver is fixed,
// so a wallet mirror made from such an entry is expected with "Jana".
Auta::Zaznam zaznam(const QString& datum, const QString& popis, const QString& tach, const QString& cena = {},
                    const QString& ostatniC = {}, const QString& tank = {})
{
    Auta::Zaznam z;
    z.datum = datum;
    z.popis = popis;
    z.tachometr = tach;
    z.cena = cena;
    z.ostatniC = ostatniC;
    z.tankovani = tank;
    z.osoba = QStringLiteral("Jana");
    return z;
}

} // namespace

// Tests the rules against real tables. A and A1 are two datasets on the same logbook: A holds the
// record being added, edited or removed, A1 is handed over for the chain and the totals. Results
// are checked by reading the files back through kniha(), penezenka() and pohyby(), not by asking
// the datasets.
class TestAutaLogika : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run; init makes a subfolder in it for each test.
    QTemporaryDir m_app;
    QString m_data;
    std::unique_ptr<TDataModule1> m_dm;

    Dataset& a() { return m_dm->sada(QStringLiteral("A")); }
    Dataset& a1() { return m_dm->sada(QStringLiteral("A1")); }
    QStringList kniha() const { return obsah(m_data, kKniha, kJizda); }
    QStringList penezenka() const { return obsah(m_data, Penezenka::kSoubor, kZaznam); }
    QStringList pohyby() const { return obsah(m_data, kSouborUctu, kPohyb); }
    // Describes what the user ticked: mirrors to the wallet, to the account, or neither. The
    // initial-state flag is not touched here; pocatecniStav sets it on its own copy.
    Auta::Potvrzeni potvrzeni(bool penezenka, bool ucet, const QString& cislo = kUcet) const
    {
        Auta::Potvrzeni p;
        p.slozkaDat = m_data;
        p.spz = kAuto;
        p.penezenka = penezenka;
        p.ucet = ucet;
        p.cislo = cislo;
        return p;
    }
    // Adds through the add rule, as the dialog does.
    void pridej(const Auta::Zaznam& z, const Auta::Potvrzeni& p, Krok ocekavany = Krok::Hotovo)
    {
        // The rule expects A to have a new record open already, hence append first. When a refusal
        // is expected, the open record is cancelled afterwards, so the logbook is back as it was
        // and the next call can append again.
        DataError e;
        QVERIFY(a().append(&e));
        QCOMPARE(Auta::pridejZaznam(a(), a1(), p, z, &e), ocekavany);
        if (ocekavany != Krok::Hotovo)
            a().cancel();
    }
    bool najdi(const QString& datum, const QString& popis)
    {
        // Leaves A standing on the record found, which the following edit or removal then works
        // on. The filter goes first because it could hide the record. Date and description are
        // compared together, as several entries may share a date.
        a().clearFilter();
        a().setOrder(QStringLiteral("DATUM"));
        for (a().first(); !a().eof(); a().next()) {
            if (a().text("DATUM") == datum && a().text("POPIS") == popis)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_app.isValid());
        DataError e;
        // The temporary folder outlives the single test, so a random subfolder keeps the tables
        // and settings of one test from the next.
        const QString app =
            m_app.path() + QStringLiteral("/") + QString::number(QRandomGenerator::global()->generate());
        QVERIFY(QDir().mkpath(app));
        QVERIFY2(Katalog::zalozInstalaci(app, &e), qPrintable(e.message));
        m_data = Katalog::slozkaDat(app);
        // Settings are reached through static calls, so they have to be pointed at this test's own
        // file before a rule reads or writes them.
        Nastaveni::useFile(app + QStringLiteral("/KV2004.ini"));
        // Order matters from here on: the register rows, the account's file and the logbook must
        // exist before the datasets are directed at the logbook and A is opened. The account needs
        // both its row in the register and its own table for movements.
        QVERIFY(zapis(m_data, Cile::kUcty, Cile::poleUcty(), {"CISLO"}, {kUcet}));
        QVERIFY(zapis(m_data, Cile::kAuta, Cile::poleAut(), {"SPZ", "DRUH"}, {kAuto + u"|Fabia"}));
        QVERIFY(DbfTable::create(m_data + u'/' + kSouborUctu, Cile::poleUctu(), &e));
        QVERIFY2(Auta::zalozKnihu(m_data, kAuto, &e), qPrintable(e.message));
        m_dm = std::make_unique<TDataModule1>(m_data);
        m_dm->pridej(QStringLiteral("A"));
        m_dm->pridej(QStringLiteral("A1"));
        m_dm->nasmeruj({QStringLiteral("A"), QStringLiteral("A1")}, kKniha, Cile::poleKnihyJizd());
        a().setFolder(m_data);
        a1().setFolder(m_data);
        QVERIFY(a().open(&e));
    }
    // The datasets go with the data module, so the next init starts with new ones for its own
    // folder.
    void cleanup() { m_dm.reset(); }

    // --- Odometer chain ---

    void retez_data()
    {
        QTest::addColumn<QList<std::optional<Castka>>>("tachometry");
        QTest::addColumn<QList<std::optional<qint64>>>("km");
        using T = QList<std::optional<Castka>>;
        using K = QList<std::optional<qint64>>;
        // An entry with reading 0 gets 0 km and does not become the new base: the third one counts
        // 1300 - 1000 = 300.
        QTest::newRow("readings, one left empty as 0") << T{c("1000"), c("0"), c("1300")} << K{1000, 0, 300};
        QTest::newRow("first reading counts whole") << T{c("15000")} << K{15000};
        // A missing reading is not the same as 0: its km stay empty too, and the chain passes over
        // it to 1200 - 1000 = 200.
        QTest::newRow("mirror entries without a reading stay")
            << T{c("1000"), std::nullopt, c("1200")} << K{1000, std::nullopt, 200};
        QTest::newRow("lower reading gives negative km") << T{c("1000"), c("900")} << K{1000, -100};
        // The readings are rounded before they are subtracted: 1000, 1301 and 1401 give 1000, 301
        // and 100, in sum 1401. Rounding the differences instead would give 300 for the second
        // entry.
        QTest::newRow("decimal readings add up to the last, rounded")
            << T{c("1000,4"), c("1300,6"), c("1400,5")} << K{1000, 301, 100};
        QTest::newRow("empty logbook") << T{} << K{};
    }
    void retez()
    {
        QFETCH(QList<std::optional<Castka>>, tachometry);
        QFETCH(QList<std::optional<qint64>>, km);
        QCOMPARE(Auta::kmRetezu(tachometry), km);
    }

    // The logbook's worked example through the add rule, then an entry dated before
    // them, entries of one date in stored order, and a mirror without reading.
    void retezPresKnihu()
    {
        pridej(zaznam(u"10.1.2004"_s, u"A"_s, u"1000"_s), potvrzeni(false, false));
        // An empty reading typed in the dialog is stored as 0, unlike the mirror below, whose
        // field stays empty.
        pridej(zaznam(u"15.1.2004"_s, u"B"_s, QString()), potvrzeni(false, false));
        pridej(zaznam(u"20.1.2004"_s, u"C"_s, u"1300"_s), potvrzeni(false, false));
        QCOMPARE(kniha(),
                 (QStringList{u"10.1.2004|A|1000|1000|||"_s, u"15.1.2004|B|0|0|||"_s, u"20.1.2004|C|1300|300|||"_s}));
        // The total is the sum of the km, 1000 + 0 + 300, and so equals the last reading.
        QCOMPARE(*Auta::celkemKm(a1()), u"1300"_s);

        pridej(zaznam(u"5.1.2004"_s, u"D"_s, u"900"_s), potvrzeni(false, false));
        pridej(zaznam(u"20.1.2004"_s, u"E"_s, u"1350"_s), potvrzeni(false, false));
        // Written straight into the table, past the add rule, so that TACHOMETR and KM stay empty.
        QVERIFY(zapis(m_data, kKniha, Cile::poleKnihyJizd(), {"DATUM", "POPIS", "CENA"},
                      {u"12.1.2004|NUTNO DOPLNIT - TANKOVÁNÍ|900"_s}));
        DataError e;
        QVERIFY(Auta::prepocitejKm(a1(), &e));
        // Rows appear in stored order, while the chain runs by date: D is now first with 900, A
        // follows with 1000 - 900 = 100. C and E share a date; stored order puts C first, so E
        // gets 1350 - 1300 = 50.
        QCOMPARE(kniha(), (QStringList{u"10.1.2004|A|1000|100|||"_s, u"15.1.2004|B|0|0|||"_s,
                                       u"20.1.2004|C|1300|300|||"_s, u"5.1.2004|D|900|900|||"_s,
                                       u"20.1.2004|E|1350|50|||"_s, u"12.1.2004|NUTNO DOPLNIT - TANKOVÁNÍ||||900|"_s}));
        // 900 + 100 + 0 + 300 + 50: the entry added before the others changes the split, not the
        // way the sum meets the last reading.
        QCOMPARE(*Auta::celkemKm(a1()), u"1350"_s);
    }

    // The initial-state entry: "ano" stores the reading as the setting; the
    // consumption leaves its km out; deleting it resets the setting to "0".
    void pocatecniStav()
    {
        Auta::Potvrzeni p = potvrzeni(false, false);
        p.pocatecni = true;
        pridej(zaznam(u"1.2.2004"_s, u"Start"_s, u"15000"_s, {}, {}, u"40"_s), p);
        QCOMPARE(Auta::pocatek(kAuto), u"15000"_s);
        // The 15000 km are the car's state at the start, not a drive. With them left out no
        // distance remains to divide by.
        QCOMPARE(*Auta::prumernaSpotreba(*m_dm, kAuto), Auta::kNelzeSpocitat);
        // The 40 litres of the initial entry still count, so the sum is 40 + 30 litres over 15400
        // - 15000 km.
        pridej(zaznam(u"3.2.2004"_s, u"Brno"_s, u"15400"_s, u"1200"_s, {}, u"30"_s), potvrzeni(false, false));
        // 70 litres over 400 km.
        QCOMPARE(*Auta::prumernaSpotreba(*m_dm, kAuto), u"17,5 litrů na 100 km"_s);
        // An entry's own km are turned into the total reached with it: 400 km for Brno give 15000
        // + 400 = 15400. Km of 0 stay "0".
        QCOMPARE(*Auta::porovnavaciHodnota(a1(), QDate(2004, 2, 1), u"Start"_s, u"15000"_s), u"15000"_s);
        QCOMPARE(*Auta::porovnavaciHodnota(a1(), QDate(2004, 2, 3), u"Brno"_s, u"400"_s), u"15400"_s);
        QCOMPARE(*Auta::porovnavaciHodnota(a1(), QDate(2004, 2, 3), u"Brno"_s, u"0"_s), u"0"_s);

        // Removing an ordinary entry must leave the setting alone; the reset belongs to the entry
        // that set it.
        QVERIFY(najdi(u"3.2.2004"_s, u"Brno"_s));
        QCOMPARE(Auta::odeberZaznam(a(), a1(), potvrzeni(false, false)), Krok::Hotovo);
        QCOMPARE(Auta::pocatek(kAuto), u"15000"_s);
        QVERIFY(najdi(u"1.2.2004"_s, u"Start"_s));
        QCOMPARE(Auta::odeberZaznam(a(), a1(), potvrzeni(false, false)), Krok::Hotovo);
        QCOMPARE(Auta::pocatek(kAuto), u"0"_s);
        QCOMPARE(*Auta::celkemKm(a1()), u"0"_s);
    }

    // --- Amounts and mirrors ---

    void castka_data()
    {
        QTest::addColumn<QString>("cena");
        QTest::addColumn<QString>("ostatni");
        QTest::addColumn<QString>("castka"); // "none" for no amount
        QTest::newRow("price as typed") << u"800,50"_s << QString() << u"800,50"_s;
        QTest::newRow("other cost") << QString() << u"200"_s << u"200"_s;
        // The sum has to stay decimal, so that no binary remainder shows up behind 800,3.
        QTest::newRow("both summed exactly") << u"800,1"_s << u"0,2"_s << u"800,3"_s;
        // A field holding just a blank counts as empty.
        QTest::newRow("neither") << QString() << u" "_s << u"none"_s;
        // Text that is no number gives no amount, rather than 0.
        QTest::newRow("no number") << u"8,0,0"_s << QString() << u"none"_s;
    }
    void castka()
    {
        QFETCH(QString, cena);
        QFETCH(QString, ostatni);
        QFETCH(QString, castka);
        QCOMPARE(Auta::castkaZaznamu(cena, ostatni).value_or(u"none"_s), castka);
    }

    void zrcadlaPridani()
    {
        // Price and other cost go into one mirror, 800 + 200, with a minus sign because money
        // leaves the wallet and the account.
        pridej(zaznam(u"2.3.2004"_s, u"Tank"_s, u"100"_s, u"800"_s, u"200"_s), potvrzeni(true, true));
        QCOMPARE(penezenka(), QStringList{u"2.3.2004|-1000|"_s + kPopis + u"|Jana"_s});
        QCOMPARE(pohyby(), QStringList{u"2.3.2004|-1000|"_s + kPopis});
        QCOMPARE(Nastaveni::text(Auta::kPosledniUcet), kUcet);
        // No amount: no mirror, but the account is still looked up and remembered.
        Nastaveni::nastav(Auta::kPosledniUcet, QString());
        pridej(zaznam(u"3.3.2004"_s, u"Jizda"_s, u"150"_s), potvrzeni(true, true));
        QCOMPARE(penezenka().size(), 1);
        QCOMPARE(pohyby().size(), 1);
        QCOMPARE(Nastaveni::text(Auta::kPosledniUcet), kUcet);
    }

    // A missing account stops before anything is written, so confirming
    // again after choosing the right one writes the wallet mirror once.
    void chybejiciUcetPridani()
    {
        // The same entry is confirmed twice, first with an account that is not in the register.
        // The wallet is checked too, since a mirror written before the account was looked up would
        // be there twice after the second attempt.
        const Auta::Zaznam z = zaznam(u"2.3.2004"_s, u"Tank"_s, u"100"_s, u"500"_s);
        pridej(z, potvrzeni(true, true, u"999/0100"_s), Krok::ChybiUcet);
        QVERIFY(penezenka().isEmpty());
        QVERIFY(kniha().isEmpty());
        pridej(z, potvrzeni(true, true));
        QCOMPARE(penezenka().size(), 1);
        QCOMPARE(kniha().size(), 1);
    }

    // The two confirmation paths of the edit dialog, with the wallet
    // mirror's amount changed by hand in the wallet.
    void editace_data()
    {
        // The path is passed as int and cast back in the test, so the enum needs no declaration as
        // a metatype.
        QTest::addColumn<int>("cesta");
        QTest::addColumn<QStringList>("penezenka");
        QTest::addColumn<QStringList>("pohyby");
        // The amount plays no part in this search, so the row changed to -450 is found and becomes
        // -700, with the new driver.
        QTest::newRow("button finds the wallet mirror by date and description")
            << int(Cesta::Tlacitko) << QStringList{u"9.3.2004|-700|"_s + kPopis + u"|Petr"_s}
            << QStringList{u"9.3.2004|-700|"_s + kPopis};
        // Here the amount is compared as well: -450 in the wallet no longer matches the entry's
        // 500, and the row stays. The account's mirror still holds the old amount and is
        // rewritten.
        QTest::newRow("Enter finds no wallet mirror once its amount changed")
            << int(Cesta::Enter) << QStringList{u"2.3.2004|-450|"_s + kPopis + u"|Jana"_s}
            << QStringList{u"9.3.2004|-700|"_s + kPopis};
    }
    void editace()
    {
        QFETCH(int, cesta);
        QFETCH(QStringList, penezenka);
        QFETCH(QStringList, pohyby);
        const Auta::Zaznam stary = zaznam(u"2.3.2004"_s, u"Tank"_s, u"100"_s, u"500"_s);
        pridej(stary, potvrzeni(true, true));
        {
            // A dataset of its own, closed at the end of the block, makes the change behind the
            // back of the rules under test.
            Dataset p(u"p"_s, Penezenka::kSoubor);
            p.setFolder(m_data);
            QVERIFY(p.open());
            p.first();
            QVERIFY(p.edit() && p.setCastka("CASTKA", *c("-450")) && p.post());
        }
        QVERIFY(najdi(u"2.3.2004"_s, u"Tank"_s));
        // The new entry starts from the stored one, so fields that are not changed here, such as
        // the reading, are carried over.
        Auta::Zaznam novy = Auta::nactiZaznam(a());
        novy.datum = u"9.3.2004"_s;
        novy.cena = u"700"_s;
        novy.osoba = u"Petr"_s;
        QVERIFY(a().edit());
        DataError e;
        // The old entry is read from A again. It still holds the stored values, by which the
        // mirrors are looked up, because novy has not been written yet.
        QCOMPARE(Auta::upravZaznam(a(), a1(), potvrzeni(true, true), Cesta(cesta), Auta::nactiZaznam(a()), novy, &e),
                 Krok::Hotovo);
        // The fetched variables hide the methods of the same name, hence this->.
        QCOMPARE(this->penezenka(), penezenka);
        QCOMPARE(this->pohyby(), pohyby);
        QCOMPARE(kniha(), QStringList{u"9.3.2004|Tank|100|100||700|"_s});
    }

    // A missing account leaves everything as it was, on both paths; the
    // confirmation repeated with the right account writes each mirror once.
    void editaceChybejiciUcet_data()
    {
        QTest::addColumn<int>("cesta");
        QTest::newRow("button") << int(Cesta::Tlacitko);
        QTest::newRow("Enter") << int(Cesta::Enter);
    }
    void editaceChybejiciUcet()
    {
        QFETCH(int, cesta);
        pridej(zaznam(u"2.3.2004"_s, u"Tank"_s, u"100"_s, u"500"_s), potvrzeni(true, true));
        // An earlier entry with reading 50 sits before Tank in the chain, so the edited row is
        // expected with 100 - 50 = 50 km.
        pridej(zaznam(u"1.3.2004"_s, u"Jiny"_s, u"50"_s), potvrzeni(false, false));
        QVERIFY(najdi(u"2.3.2004"_s, u"Tank"_s));
        const Auta::Zaznam stary = Auta::nactiZaznam(a());
        Auta::Zaznam novy = stary;
        novy.cena = u"600"_s;
        // Taken just before the refused confirmation, to compare all three tables with it.
        const QStringList kniha0 = kniha(), penezenka0 = penezenka(), pohyby0 = pohyby();
        QVERIFY(a().edit());
        QCOMPARE(Auta::upravZaznam(a(), a1(), potvrzeni(true, true, u"0/0"_s), Cesta(cesta), stary, novy),
                 Krok::ChybiUcet);
        QCOMPARE(kniha(), kniha0);
        QCOMPARE(penezenka(), penezenka0);
        QCOMPARE(pohyby(), pohyby0);
        // No second edit() in between: a refusal has to leave A in a state from which the user can
        // confirm again.
        QCOMPARE(Auta::upravZaznam(a(), a1(), potvrzeni(true, true), Cesta(cesta), stary, novy), Krok::Hotovo);
        QVERIFY(kniha().contains(u"2.3.2004|Tank|100|50||600|"_s));
        QCOMPARE(penezenka(), QStringList{u"2.3.2004|-600|"_s + kPopis + u"|Jana"_s});
        QCOMPARE(pohyby(), QStringList{u"2.3.2004|-600|"_s + kPopis});
    }

    void odebraniZrcadel()
    {
        // An entry with other cost alone has mirrors as well, here of -250.
        pridej(zaznam(u"2.3.2004"_s, u"Tank"_s, u"100"_s, {}, u"250"_s), potvrzeni(true, true));
        QVERIFY(najdi(u"2.3.2004"_s, u"Tank"_s));
        // The account is looked up before anything is deleted. A refusal therefore keeps the entry
        // and both mirrors, and A stays on the record for the second attempt.
        QCOMPARE(Auta::odeberZaznam(a(), a1(), potvrzeni(true, true, u"0/0"_s)), Krok::ChybiUcet);
        QCOMPARE(kniha().size(), 1);
        QCOMPARE(penezenka().size(), 1);
        QCOMPARE(pohyby().size(), 1);
        QCOMPARE(Auta::odeberZaznam(a(), a1(), potvrzeni(true, true)), Krok::Hotovo);
        QVERIFY(kniha().isEmpty());
        QVERIFY(penezenka().isEmpty());
        QVERIFY(pohyby().isEmpty());
    }

    // --- Register ---

    // Two records of one plate share a logbook: removing one keeps it.
    void odebraniAuta()
    {
        // A second register row with the same plate. Its logbook exists already, so founding it
        // again must fail instead of replacing the drives in it.
        QVERIFY(zapis(m_data, Cile::kAuta, Cile::poleAut(), {"SPZ", "DRUH"}, {kAuto + u"|Druhá"}));
        DataError e;
        QVERIFY(!Auta::zalozKnihu(m_data, kAuto, &e));
        QVERIFY(e.message.startsWith(u"Při kopírování databáze "_s));
        QVERIFY(e.message.contains(u", došlo  k chybě '"_s));
        Dataset r(u"r"_s, Cile::kAuta);
        r.setFolder(m_data);
        QVERIFY(r.open());
        r.last();
        QVERIFY(Auta::odeberAuto(r, m_data, &e));
        QVERIFY(QFile::exists(m_data + u'/' + kKniha));
        r.first();
        // A has the logbook open; it is closed so that the file can be deleted along with the last
        // car using it.
        a().close();
        QVERIFY(Auta::odeberAuto(r, m_data, &e));
        QVERIFY(!QFile::exists(m_data + u'/' + kKniha));
        QCOMPARE(r.recordCount(), 0);
    }

    void nazevKnihy_data()
    {
        QTest::addColumn<QString>("spz");
        QTest::addColumn<bool>("prijata");
        // The plate becomes a file name in the data folder. Separators and a colon are refused,
        // since "../x" would lead out of that folder; a blank is harmless and stays.
        QTest::newRow("blank kept") << u"1A2 3456"_s << true;
        QTest::newRow("slash") << u"../x"_s << false;
        QTest::newRow("backslash") << u"a\\b"_s << false;
        QTest::newRow("drive") << u"C:x"_s << false;
    }
    void nazevKnihy()
    {
        QFETCH(QString, spz);
        QFETCH(bool, prijata);
        QCOMPARE(Auta::souborKnihy(spz).has_value(), prijata);
        if (prijata)
            QCOMPARE(*Auta::souborKnihy(spz), spz + u".dbf"_s);
    }

    // A plate that is no plain key keeps its initial reading apart from
    // the section's other keys.
    void pocatekKlic()
    {
        // The equals sign and the brackets have a meaning of their own in a settings file, so the
        // plate can't simply serve as a key there.
        const QString spz = u"A=B [1]"_s;
        QVERIFY(Auta::nastavPocatek(spz, u"1200"_s));
        Nastaveni::nastav(Auta::kDefault, kAuto);
        QCOMPARE(Auta::pocatek(spz), u"1200"_s);
        QCOMPARE(Nastaveni::text(Auta::kDefault), kAuto);
    }

    void podrobnosti()
    {
        // An empty logbook is no error: 0 km and no last drive.
        QCOMPARE(Auta::podrobnosti(m_data, kAuto)->km, u"0"_s);
        QVERIFY(Auta::podrobnosti(m_data, kAuto)->posledniJizda.isEmpty());
        // The later drive is stored first, so the last drive has to be found by date and not by
        // position.
        pridej(zaznam(u"20.1.2004"_s, u"C"_s, u"1300"_s), potvrzeni(false, false));
        pridej(zaznam(u"10.1.2004"_s, u"A"_s, u"1000"_s), potvrzeni(false, false));
        QCOMPARE(Auta::podrobnosti(m_data, kAuto)->km, u"1300"_s);
        QCOMPARE(Auta::podrobnosti(m_data, kAuto)->posledniJizda, u"20.1.2004"_s);
    }

    // --- Filter ---

    void vyber()
    {
        // The apostrophe checks that text from the user is quoted properly when it becomes part of
        // a filter.
        pridej(zaznam(u"10.1.2004"_s, u"O'Hara"_s, u"10"_s), potvrzeni(false, false));
        pridej(zaznam(u"11.1.2004"_s, u"Brno"_s, u"20"_s), potvrzeni(false, false));
        Auta::Kriteria k;
        // A selection needs at least one criterion, and a ticked one needs its value: text without
        // content is refused, and so is a range whose end lies before its start.
        QVERIFY(!Auta::lzeVybrat(k));
        k.podleTextu = true;
        QVERIFY(!Auta::lzeVybrat(k));
        k.text = u"O'Hara"_s;
        k.podleData = true;
        k.volba = Auta::Kriteria::Datum::Rozmezi;
        k.od = u"11.1.2004"_s;
        k.do_ = u"10.1.2004"_s;
        QVERIFY(!Auta::lzeVybrat(k));
        // A range of a single day is valid, both ends included.
        k.od = u"10.1.2004"_s;
        const std::optional<Auta::VyberKnihy> v = Auta::sestavVyber(k);
        QVERIFY(v);
        // The three descriptions stand for period, driver and text; the middle one was not chosen.
        QCOMPARE(v->popis, (QStringList{u"od 10.1.2004 do 10.1.2004"_s, u"bez výběru"_s, u"O'Hara"_s}));
        QVERIFY(a().setFilter(v->filtr));
        QCOMPARE(a().recordCount(), 1);
        // The filter acts on A alone. The total comes from A1 and still covers both entries: 10 +
        // 10 km.
        QCOMPARE(*Auta::celkemKm(a1()), u"20"_s);
    }

    // --- Statistics ---

    void tankovani_data()
    {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<QString>("soucet");
        QTest::addColumn<QString>("cena");
        // The last day of the range must count: the entry lies on February 29, and 1215 / 40,5 is
        // 30.
        QTest::newRow("leap February") << QDate(2004, 2, 1) << QDate(2004, 2, 29) << u"40,5 litrů za 1215 Kč"_s
                                       << u"30 Kč"_s;
        // An entry with litres but an empty price adds 0 to the cost.
        QTest::newRow("December 31 in its month")
            << QDate(2003, 12, 1) << QDate(2003, 12, 31) << u"30 litrů za 0 Kč"_s << u"0 Kč"_s;
        QTest::newRow("a month without entries") << QDate(2004, 3, 1) << QDate(2004, 3, 31) << QString() << QString();
        // 100 / 3 is cut to two decimals, 33,33.
        QTest::newRow("price per litre rounded exactly")
            << QDate(2004, 1, 1) << QDate(2004, 1, 31) << u"3 litrů za 100 Kč"_s << u"33,33 Kč"_s;
    }
    void tankovani()
    {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(QString, soucet);
        QFETCH(QString, cena);
        // The row of 1.2.2004 has neither litres nor price. It falls into the February range and
        // must not change its sums.
        QVERIFY(zapis(m_data, kKniha, Cile::poleKnihyJizd(), {"DATUM", "TANKOVANI", "CENA"},
                      {u"29.2.2004|40,5|1215"_s, u"31.12.2003|30|"_s, u"1.1.2004|3|100"_s, u"1.2.2004||"_s}));
        const std::optional<Auta::Tankovani> t = Auta::tankovani(*m_dm, od, do_);
        QVERIFY(t);
        QCOMPARE(t->soucet, soucet);
        QCOMPARE(t->cena, cena);
        // The statistics must leave the helper table empty behind them.
        Dataset pom(u"pom"_s, Katalog::kPomocna);
        pom.setFolder(m_data);
        QVERIFY(pom.open());
        QCOMPARE(pom.recordCount(), 0);
    }

    void spotreba_data()
    {
        QTest::addColumn<QString>("litry");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("spotreba");
        // Litres times 100 divided by km: 70 * 100 / 400 = 17,5.
        QTest::newRow("exact") << u"70"_s << u"400"_s << u"17,5"_s;
        QTest::newRow("thirds round half away") << u"10"_s << u"300"_s << u"3,33"_s;
        QTest::newRow("half up") << u"1"_s << u"16"_s << u"6,25"_s;
        // Without km there is nothing to divide by, and without litres no consumption is reported;
        // both give no value rather than 0.
        QTest::newRow("no km") << u"10"_s << u"0"_s << u"none"_s;
        QTest::newRow("no litres") << u"0"_s << u"100"_s << u"none"_s;
    }
    void spotreba()
    {
        QFETCH(QString, litry);
        QFETCH(QString, km);
        QFETCH(QString, spotreba);
        const std::optional<Castka> s = Auta::spotreba(*Castka::cti(litry), *Castka::cti(km));
        QCOMPARE(s ? s->text() : u"none"_s, spotreba);
    }

    // Without the setting every non-empty KM counts; mirror entries add litres only.
    void spotrebaBezNastaveni()
    {
        // The new settings file of this test holds no initial reading, so the 500 km count in
        // full: (20 + 10) * 100 / 500 = 6.
        QVERIFY(zapis(m_data, kKniha, Cile::poleKnihyJizd(), {"DATUM", "KM", "TANKOVANI"},
                      {u"1.1.2004|500|20"_s, u"2.1.2004||10"_s}));
        QCOMPARE(*Auta::prumernaSpotreba(*m_dm, kAuto), u"6 litrů na 100 km"_s);
    }
};

// The rules need no window, so a core application without GUI is enough.
QTEST_GUILESS_MAIN(TestAutaLogika)
#include "TestAutaLogika.moc"
