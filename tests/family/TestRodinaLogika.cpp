// Family rules: the nearest birthday, members and their users, what a user
// sees, and the family filter.
#include "Dataset.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "RodinaLogika.h"

#include "Pomocne.h"
#include "RodinaData.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Rodina;

// addColumn() and QFETCH carry values in the meta-type system, so these types must be declared to
// it. The macro has to stand at global scope, outside the unnamed namespace that follows.
Q_DECLARE_METATYPE(Rodina::NejblizsiNarozeniny)
Q_DECLARE_METATYPE(Rodina::Kriteria)
Q_DECLARE_METATYPE(Rodina::Puvod)

namespace {

// A fresh installation in a temporary folder, with the family and the user table open. Tests add
// members through pridej(), call the rules on the two datasets or on the folder path, and read
// names back with jmena(). No page or dialog takes part.
struct Instalace
{
    Instalace()
    {
        // The settings are pointed into the temporary folder before the installation is founded,
        // so the test works with a settings file of its own.
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = Katalog::slozkaDat(app.path());
        rodina.setFolder(data);
        uzivatele.setFolder(data);
        QVERIFY(rodina.open(&e) && uzivatele.open(&e));
    }
    // Adds one member by the same route as the program: append() opens a new record and
    // ulozClena() checks, fills and posts it. The dataset stays on the added record, which several
    // tests then read.
    void pridej(const QString& jmeno, const QString& narozen)
    {
        Clen c;
        c.osoba = jmeno;
        c.narozeniny = narozen;
        DataError e;
        QVERIFY(rodina.append(&e));
        // ulozClena() refuses a member without a date, so such a record is written field by field.
        // This way also bypasses the user table: no user is created for that name.
        if (narozen.isEmpty()) { // older tables have members without a date
            QVERIFY(rodina.setValue("OSOBA", jmeno, &e) && rodina.post(&e));
            return;
        }
        QVERIFY2(ulozClena(rodina, uzivatele, c, &e), qPrintable(e.message));
    }
    // Reads through a separate dataset, so neither the filter nor the position of rodina changes.
    // The names come back in name order, not in the order they were added.
    QStringList jmena(const Filter& f)
    {
        Dataset d(QStringLiteral("R"), Rodina::kSoubor);
        d.setFolder(data);
        d.setOrder(QStringLiteral("OSOBA"));
        d.setFilter(f);
        d.open();
        QStringList out;
        d.forEachRow([&](int row) { out << d.table()->text(row, 0); });
        return out;
    }
    // Must stay ahead of the two datasets: members are destroyed in reverse order, so the folder
    // is removed after they are gone.
    QTemporaryDir app;
    QString data;
    Dataset rodina{QStringLiteral("R"), Rodina::kSoubor};
    Dataset uzivatele{QStringLiteral("Table1"), Katalog::kUzivatele};
};

} // namespace

// The rules are tested without any window. Where a result depends on today, the day is either
// passed in or fixed in the program's clock, so the expected ages and day counts hold whenever the
// tests run.
class TestRodinaLogika : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nearestBirthday_data();
    void nearestBirthday();
    void nextBirthdayIsStoredForEveryMember();
    void membersBecomeUsers();
    void badDateOfBirthIsRefusedAndNothingStored();
    void nameIsStoredWithoutOuterBlanks();
    void visibility();
    void homePageRights_data();
    void homePageRights();
    void lastComputationIsShared();
    void afterAdding_data();
    void afterAdding();
    void deletingRecomputes();
    void pickerListsEachNameOnce();
    void filterEnabling_data();
    void filterEnabling();
    void filterJoinsTheUsersOwnName();
    void formRules_data();
    void formRules();
};

// The expected values are texts: name, date of birth, the age reached on the coming birthday, and
// the days left or "DNES". On 15.6.2004 Eva, born 14.6.1980, has her next birthday on 14.6.2005,
// so she is shown with 25 and 364.
void TestRodinaLogika::nearestBirthday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("members"); // name=date of birth, in stored order
    QTest::addColumn<NejblizsiNarozeniny>("expected");
    const QDate jun15(2004, 6, 15);
    QTest::newRow("birthday today") << jun15 << QStringList{"Jan=15.6.1970"}
                                    << NejblizsiNarozeniny{"Jan", "15.6.1970", "34", "DNES"};
    QTest::newRow("yesterday's is a year away")
        << jun15 << QStringList{"Eva=14.6.1980"} << NejblizsiNarozeniny{"Eva", "14.6.1980", "25", "364"};
    QTest::newRow("new year") << jun15 << QStringList{"Ema=1.1.2000"}
                              << NejblizsiNarozeniny{"Ema", "1.1.2000", "5", "200"};
    QTest::newRow("today beats tomorrow") << jun15 << QStringList{"Eva=16.6.1980", "Ema=1.1.2000", "Jan=15.6.1970"}
                                          << NejblizsiNarozeniny{"Jan", "15.6.1970", "34", "DNES"};
    // Crosses the end of the year: the next 1 January is one day away, while 30 December has just
    // passed and is almost a year off.
    QTest::newRow("31 December, born 1 January") << QDate(2004, 12, 31) << QStringList{"Ema=1.1.2000", "Eva=30.12.1990"}
                                                 << NejblizsiNarozeniny{"Ema", "1.1.2000", "5", "1"};
    // In a common year 29 February is kept on the 28th. On 28.2.2005 Leo therefore has his
    // birthday today and turns 5; one day later the next one is 28.2.2006, with age 6 and 364 days
    // to go.
    QTest::newRow("29 February in a common year")
        << QDate(2005, 2, 28) << QStringList{"Leo=29.2.2000"} << NejblizsiNarozeniny{"Leo", "29.2.2000", "5", "DNES"};
    QTest::newRow("29 February just passed")
        << QDate(2005, 3, 1) << QStringList{"Leo=29.2.2000"} << NejblizsiNarozeniny{"Leo", "29.2.2000", "6", "364"};
    // In a leap year the real day counts, so on 28 February the birthday is still one day away.
    QTest::newRow("29 February in a leap year")
        << QDate(2008, 2, 28) << QStringList{"Leo=29.2.2000"} << NejblizsiNarozeniny{"Leo", "29.2.2000", "8", "1"};
    // No members, or none with a date, is a valid result with four empty texts and not an error;
    // nearestBirthday() requires the computation to succeed here too.
    QTest::newRow("empty table") << jun15 << QStringList{} << NejblizsiNarozeniny{};
    QTest::newRow("nobody with a date") << jun15 << QStringList{"Petr="} << NejblizsiNarozeniny{};
    QTest::newRow("member without a date is left out")
        << jun15 << QStringList{"Petr=", "Ema=1.1.2000"} << NejblizsiNarozeniny{"Ema", "1.1.2000", "5", "200"};
    // Both have five days to go, so the order in the table decides. Bob would come first by name,
    // which shows that the names are not compared.
    QTest::newRow("twins: the one stored first")
        << jun15 << QStringList{"Tom=20.6.1999", "Bob=20.6.1999"} << NejblizsiNarozeniny{"Tom", "20.6.1999", "5", "5"};
}

// Members are stored in the order given, since the twins row depends on it. "Petr=" yields an
// empty date, which sends pridej() down its branch for records without one.
void TestRodinaLogika::nearestBirthday()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, members);
    QFETCH(NejblizsiNarozeniny, expected);
    Instalace i;
    for (const QString& m : members)
        i.pridej(m.section(QLatin1Char('='), 0, 0), m.section(QLatin1Char('='), 1));
    DataError e;
    const auto n = spocitejNejblizsi(i.data, today, &e);
    QVERIFY2(n, qPrintable(e.message));
    QCOMPARE(n->jmeno, expected.jmeno);
    QCOMPARE(n->datumNarozeni, expected.datumNarozeni);
    QCOMPARE(n->vek, expected.vek);
    QCOMPARE(n->dni, expected.dni);
}

// The computation also writes the coming birthday into POMOCNA for the whole table. Ordered by it,
// Petr with no date comes first, then Jan with today's 15.6.2004, then Eva, whose day passed
// yesterday and so falls in 2005.
void TestRodinaLogika::nextBirthdayIsStoredForEveryMember()
{
    Instalace i;
    i.pridej(QStringLiteral("Jan"), QStringLiteral("15.6.1970"));
    i.pridej(QStringLiteral("Petr"), QString());
    i.pridej(QStringLiteral("Eva"), QStringLiteral("14.6.1980"));
    // The page's own filter does not narrow the computation.
    i.rodina.setFilter(Filter::equal("OSOBA", QStringLiteral("Petr")));
    // Receives the folder and not the dataset, so the filter on i.rodina must neither limit the
    // members computed nor be disturbed by it. The last check finds that dataset still on Petr.
    QVERIFY(spocitejNejblizsi(i.data, QDate(2004, 6, 15)));
    Dataset all(QStringLiteral("R1"), Rodina::kSoubor);
    all.setFolder(i.data);
    all.setOrder(QLatin1String(Dataset::kPomocna));
    QVERIFY(all.open());
    QStringList seen;
    for (all.first(); !all.eof(); all.next())
        seen << all.text("OSOBA") + QLatin1Char(' ') + all.text("POMOCNA");
    QCOMPARE(seen, (QStringList{"Petr ", "Jan 15.6.2004", "Eva 14.6.2005"}));
    QCOMPARE(i.rodina.text("OSOBA"), QStringLiteral("Petr"));
}

// Saving a member splits the date into DEN and MESIC and makes sure a user of that name exists.
// Two members called Jana share one user, so the count stays at 1.
void TestRodinaLogika::membersBecomeUsers()
{
    Instalace i;
    i.pridej(QStringLiteral("Jana"), QStringLiteral("5.3.1975"));
    QCOMPARE(i.rodina.text("DEN"), QStringLiteral("5"));
    QCOMPARE(i.rodina.text("MESIC"), QStringLiteral("3"));
    i.pridej(QStringLiteral("Jana"), QStringLiteral("11.11.2001")); // a second member of the same name
    QCOMPARE(i.rodina.text("MESIC"), QStringLiteral("11"));
    QCOMPARE(i.uzivatele.recordCount(), 1);
    // Renaming adds a user with the new name and keeps the old one.
    DataError e;
    // nactiClena() reads the current record, here the second Jana. ulozClena() does not choose
    // between adding and changing: the caller decides with append() or edit() beforehand.
    Clen c = nactiClena(i.rodina);
    c.osoba = QStringLiteral("Jana ml.");
    QVERIFY(i.rodina.edit(&e));
    QVERIFY(ulozClena(i.rodina, i.uzivatele, c, &e));
    QCOMPARE(i.uzivatele.recordCount(), 2);
    QVERIFY(i.uzivatele.locate("UZIVATEL", QStringLiteral("Jana ml.")));
    // The user created by the renaming starts with an empty password.
    QVERIFY(i.uzivatele.text("HESLO").isEmpty());
    QVERIFY(i.uzivatele.locate("UZIVATEL", QStringLiteral("Jana")));
    // Only the name was changed in c, so the date of birth must survive the round trip through
    // Clen.
    QCOMPARE(nactiClena(i.rodina).narozeniny, QStringLiteral("11.11.2001"));
}

// Goes through the ways a member can be refused: a day that does not exist, no date, a year of
// three digits, and a name made of blanks. overClena() returns the reason as text, and an empty
// text means the member may be stored.
void TestRodinaLogika::badDateOfBirthIsRefusedAndNothingStored()
{
    Instalace i;
    Clen c;
    c.osoba = QStringLiteral("Adam");
    c.narozeniny = QStringLiteral("31.2.1990");
    QVERIFY(overClena(c).contains(QStringLiteral("„31.2.1990“")));
    DataError e;
    QVERIFY(i.rodina.append(&e));
    QVERIFY(!ulozClena(i.rodina, i.uzivatele, c, &e));
    QVERIFY(e.message.contains(QStringLiteral("31.2.1990")));
    // The refused record is still open after append(), so it has to be cancelled before the counts
    // are read. Neither table may have grown, the user table included.
    i.rodina.cancel();
    QCOMPARE(i.rodina.recordCount(), 0);
    QCOMPARE(i.uzivatele.recordCount(), 0);
    c.narozeniny.clear();
    QVERIFY(!overClena(c).isEmpty());
    c.narozeniny = QStringLiteral("1.1.985");
    QVERIFY2(overClena(c).contains(QStringLiteral("dvě nebo čtyři číslice")), qPrintable(overClena(c)));
    c.narozeniny = QStringLiteral("1.2.1990");
    c.osoba = QStringLiteral("  ");
    QVERIFY(!overClena(c).isEmpty());

    // A two-digit year is stored as the year it stands for, not as the year 85.
    Hodiny::nastavDnes(QDate(2026, 12, 13));
    // With the clock in 2026 the year 85 is read as 1985. The clock is set by a static call and
    // outlives this test, so it is given a null date at the end.
    c.osoba = QStringLiteral("Adam");
    c.narozeniny = QStringLiteral("15.3.85");
    QVERIFY(i.rodina.append(&e));
    QVERIFY2(ulozClena(i.rodina, i.uzivatele, c, &e), qPrintable(e.message));
    QCOMPARE(i.rodina.date("NAROZENINY"), QDate(1985, 3, 15));
    Hodiny::nastavDnes(QDate());
}

void TestRodinaLogika::nameIsStoredWithoutOuterBlanks()
{
    // The name is also the login name; " Jan " must log in and see himself as "Jan".
    Instalace i;
    // The blanks are removed in both tables, otherwise the member and the user would no longer
    // match by name and the visibility filter would find nobody.
    i.pridej(QStringLiteral(" Jan "), QStringLiteral("1.1.1970"));
    QCOMPARE(i.rodina.text("OSOBA"), QStringLiteral("Jan"));
    QVERIFY(i.uzivatele.locate("UZIVATEL", QStringLiteral("Jan")));
    QCOMPARE(i.jmena(filtrViditelnosti(QStringLiteral("Jan"))), QStringList{"Jan"});
}

// The administrator sees the three members, another user only records with exactly his own name.
void TestRodinaLogika::visibility()
{
    Instalace i;
    i.pridej(QStringLiteral("Jan"), QStringLiteral("1.1.1970"));
    i.pridej(QStringLiteral("Eva"), QStringLiteral("1.1.1971"));
    // A name that looks like a filter condition must be compared as plain text. If it were read as
    // a condition, the filter would let other members through as well.
    i.pridej(QStringLiteral("x' OR OSOBA<>'"), QStringLiteral("1.1.1972"));
    QCOMPARE(i.jmena(filtrViditelnosti(QStringLiteral("administrátor"))).size(), 3);
    QCOMPARE(i.jmena(filtrViditelnosti(QStringLiteral("Eva"))), QStringList{"Eva"});
    QCOMPARE(i.jmena(filtrViditelnosti(QStringLiteral("x' OR OSOBA<>'"))), QStringList{"x' OR OSOBA<>'"});
    QCOMPARE(i.jmena(filtrViditelnosti(QStringLiteral("Administrátor"))), QStringList{}); // exact name only
}

// The rights follow the same exact comparison of names as the visibility filter. The last row
// needs a rule of its own: an empty user equals an empty name, yet nobody logged in may touch
// nothing.
void TestRodinaLogika::homePageRights_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("osoba");
    QTest::addColumn<bool>("smi");
    QTest::newRow("administrator, anybody") << "administrátor"
                                            << "Eva" << true;
    QTest::newRow("own record") << "Eva"
                                << "Eva" << true;
    QTest::newRow("another member") << "Eva"
                                    << "Jan" << false;
    QTest::newRow("name differs in case") << "eva"
                                          << "Eva" << false;
    QTest::newRow("nobody logged in, nameless record") << ""
                                                       << "" << false;
}

void TestRodinaLogika::homePageRights()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, osoba);
    QFETCH(bool, smi);
    QCOMPARE(smiNaClena(uzivatel, osoba), smi);
}

// The result of the last computation is kept in one object for the whole program, which announces
// a change by a signal. The object outlives the single tests, so a test has to recompute before it
// compares the value.
void TestRodinaLogika::lastComputationIsShared()
{
    Instalace i;
    i.pridej(QStringLiteral("Jan"), QStringLiteral("15.6.1970"));
    // Created after the member is added and before the computation, so the count of 1 belongs to
    // that computation alone.
    QSignalSpy zmeny(&PosledniNarozeniny::instance(), &PosledniNarozeniny::zmeneno);
    // Today comes from the program's clock.
    Hodiny::nastavDnes(QDate(2004, 6, 16));
    QVERIFY(prepocitejNarozeniny(i.data));
    Hodiny::nastavDnes(QDate());
    // On 16.6.2004 Jan's birthday was yesterday, so the next one is 15.6.2005: age 35, 364 days
    // away.
    const NejblizsiNarozeniny ocekavane{"Jan", "15.6.1970", "35", "364"};
    QCOMPARE(PosledniNarozeniny::instance().hodnota(), ocekavane);
    QCOMPARE(zmeny.size(), 1);
    // A failed computation leaves the last texts standing.
    DataError e;
    // The folder "chybi" does not exist, so the computation fails. The count of signals staying at
    // 1 shows that a failure is not announced as a change.
    QVERIFY(!prepocitejNarozeniny(i.app.filePath(QStringLiteral("chybi")), &e));
    QVERIFY(!e.message.isEmpty());
    QCOMPARE(PosledniNarozeniny::instance().hodnota(), ocekavane);
    QCOMPARE(zmeny.size(), 1);
}

// The expected current record after adding depends on where the adding started. Adam was also
// added last, so getting Zdena from the home page shows that the position follows the names and
// not the latest record.
void TestRodinaLogika::afterAdding_data()
{
    QTest::addColumn<Puvod>("puvod");
    QTest::addColumn<QString>("current");
    QTest::newRow("Family page: first by name") << Puvod::Stranka << QStringLiteral("Adam");
    QTest::newRow("home page: last by name") << Puvod::Domov << QStringLiteral("Zdena");
}

void TestRodinaLogika::afterAdding()
{
    QFETCH(Puvod, puvod);
    QFETCH(QString, current);
    Instalace i;
    // Starts from the order by date of birth so that the switch to names can be seen. In the old
    // order Zdena would be first and Adam last, exactly the opposite of what is expected.
    QVERIFY(i.rodina.setOrder(QStringLiteral("NAROZENINY")));
    i.pridej(QStringLiteral("Zdena"), QStringLiteral("1.1.1950"));
    i.pridej(QStringLiteral("Mirek"), QStringLiteral("1.1.1960"));
    i.pridej(QStringLiteral("Adam"), QStringLiteral("1.1.1970"));
    QVERIFY(poPridani(i.rodina, puvod));
    QCOMPARE(i.rodina.order(), QStringLiteral("OSOBA"));
    QCOMPARE(i.rodina.text("OSOBA"), current);
}

// Deleting a member starts a new computation at once and leaves the table in name order on a
// remaining record. With Jan gone, Eva is next: 16.6.2004 is one day away and she turns 24.
void TestRodinaLogika::deletingRecomputes()
{
    Instalace i;
    // odstranClena() takes no date, so the day has to be fixed in the program's clock and kept
    // there through both deletions.
    Hodiny::nastavDnes(QDate(2004, 6, 15));
    i.pridej(QStringLiteral("Jan"), QStringLiteral("15.6.1970"));
    i.pridej(QStringLiteral("Eva"), QStringLiteral("16.6.1980"));
    // The deletion works on the current record, so the dataset is moved to Jan first.
    QVERIFY(i.rodina.locate("OSOBA", QStringLiteral("Jan")));
    DataError e;
    QVERIFY2(odstranClena(i.rodina, &e), qPrintable(e.message));
    QCOMPARE(PosledniNarozeniny::instance().hodnota(), (NejblizsiNarozeniny{"Eva", "16.6.1980", "24", "1"}));
    QCOMPARE(i.rodina.order(), QStringLiteral("OSOBA"));
    QCOMPARE(i.rodina.text("OSOBA"), QStringLiteral("Eva"));
    // The last member gone: all four texts empty. The user stays.
    QVERIFY(odstranClena(i.rodina, &e));
    Hodiny::nastavDnes(QDate());
    QCOMPARE(PosledniNarozeniny::instance().hodnota(), NejblizsiNarozeniny{});
    QCOMPARE(i.rodina.recordCount(), 0);
    // Deleting a member leaves his user behind: both users are still there although the family
    // table is empty.
    QCOMPARE(i.uzivatele.recordCount(), 2);
}

// Six records give four names: the second Hana is merged with the first and the nameless record is
// left out. In plain character order "Chrudoš" would come before "Cyril", so the list also proves
// the Czech sorting.
void TestRodinaLogika::pickerListsEachNameOnce()
{
    Instalace i;
    i.pridej(QStringLiteral("Hana"), QStringLiteral("1.1.1970"));
    i.pridej(QStringLiteral("Chrudoš"), QStringLiteral("1.1.1971"));
    i.pridej(QStringLiteral(""), QString()); // a record without a name
    i.pridej(QStringLiteral("Hana"), QStringLiteral("2.2.1990"));
    i.pridej(QStringLiteral("Cyril"), QStringLiteral("1.1.1972"));
    i.pridej(QStringLiteral("hana"), QStringLiteral("3.3.1993")); // another name: case counts
    Dataset lidi(QStringLiteral("Lidi"), Rodina::kSoubor);
    lidi.setFolder(i.data);
    QVERIFY(lidi.open());
    const QList<Osoba> osoby = seznamOsob(lidi);
    QStringList jmena;
    for (const Osoba& o : osoby)
        jmena << o.jmeno;
    // Czech order: "ch" comes after "h".
    QCOMPARE(jmena, (QStringList{"Cyril", "Hana", "hana", "Chrudoš"}));
    // "Hana" stands for the first member of that name.
    QVERIFY(lidi.moveToRow(osoby[1].radek));
    QCOMPARE(lidi.text("NAROZENINY"), QStringLiteral("1.1.1970"));
}

// The criteria are copied into the row at each <<, so one object can be altered step by step and
// used again. A new Kriteria has nothing ticked, and its date choice is the year.
void TestRodinaLogika::filterEnabling_data()
{
    QTest::addColumn<Kriteria>("k");
    QTest::addColumn<bool>("enabled");
    Kriteria nic;
    QTest::newRow("nothing ticked") << nic << false;
    Kriteria rok;
    rok.podleData = true;
    QTest::newRow("year not chosen") << rok << false;
    rok.rok = 1975;
    QTest::newRow("year chosen") << rok << true;
    // The limits are inclusive: kPrvniRok and kPosledniRok still enable the choice, one year
    // beyond either end does not.
    rok.rok = kPrvniRok - 1;
    QTest::newRow("year before the list") << rok << false;
    rok.rok = kPrvniRok;
    QTest::newRow("first year of the list") << rok << true;
    rok.rok = kPosledniRok;
    QTest::newRow("last year of the list") << rok << true;
    rok.rok = kPosledniRok + 1;
    QTest::newRow("year after the list") << rok << false;
    Kriteria den;
    den.podleData = true;
    den.volba = Kriteria::Datum::Den;
    QTest::newRow("date empty") << den << false;
    den.den = QDate(1975, 3, 5);
    QTest::newRow("date filled") << den << true;
    Kriteria rozmezi;
    rozmezi.podleData = true;
    rozmezi.volba = Kriteria::Datum::Rozmezi;
    // A range needs both ends and the start must not be later than the end. Equal dates make a
    // range of one day and are accepted.
    rozmezi.od = QDate(1980, 1, 1);
    QTest::newRow("range half filled") << rozmezi << false;
    rozmezi.do_ = QDate(1979, 12, 31);
    QTest::newRow("range backwards") << rozmezi << false;
    rozmezi.do_ = QDate(1980, 1, 1);
    QTest::newRow("range of one day") << rozmezi << true;
    // The date part is complete by now, so this row shows that a ticked person without a name is
    // enough to block the choice: each ticked part has to be complete.
    rozmezi.podleOsoby = true;
    QTest::newRow("person ticked, no name") << rozmezi << false;
    rozmezi.osoba = QStringLiteral("Jan");
    QTest::newRow("both complete") << rozmezi << true;
}

void TestRodinaLogika::filterEnabling()
{
    QFETCH(Kriteria, k);
    QFETCH(bool, enabled);
    QCOMPARE(lzeVybrat(k), enabled);
}

void TestRodinaLogika::formRules_data()
{
    // The rules the dialogs follow: the action needs name and date of birth,
    // and only the administrator may narrow the page to another person.
    QTest::addColumn<QString>("osoba");
    QTest::addColumn<QString>("narozeniny");
    QTest::addColumn<bool>("vyplnen");
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("smiOsobu");
    QTest::newRow("both filled, administrator") << "Jan"
                                                << "1.1.1970" << true << "administrátor" << true;
    QTest::newRow("no date, member") << "Jan"
                                     << "" << false << "Jan" << false;
    QTest::newRow("no name, nobody") << ""
                                     << "1.1.1970" << false << "" << false;
    // "1.1." is enough for the filled test, which looks only for text in both fields; whether it
    // is a real date is left to overClena(). The capital letter in "Administrátor" makes it an
    // ordinary user, as in visibility().
    QTest::newRow("date text not yet a date counts as filled") << "Jan"
                                                               << "1.1." << true << "Administrátor" << false;
}

// Two independent rules share one table: name and date decide the first, the user alone the
// second.
void TestRodinaLogika::formRules()
{
    QFETCH(QString, osoba);
    QFETCH(QString, narozeniny);
    QFETCH(bool, vyplnen);
    QFETCH(QString, uzivatel);
    QFETCH(bool, smiOsobu);
    Clen c;
    c.osoba = osoba;
    c.narozeniny = narozeniny;
    QCOMPARE(jeVyplnen(c), vyplnen);
    QCOMPARE(smiVybratOsobu(uzivatel), smiOsobu);
}

// The filter is built from the criteria and the user together, and v also carries the two
// descriptions for the page, with "bez výběru" where a criterion was not used. jmena() sorts by
// name, so Eva stands before Jan.
void TestRodinaLogika::filterJoinsTheUsersOwnName()
{
    Instalace i;
    i.pridej(QStringLiteral("Jan"), QStringLiteral("1.5.1970"));
    i.pridej(QStringLiteral("Eva"), QStringLiteral("2.5.1970"));
    i.pridej(QStringLiteral("Ema"), QStringLiteral("3.5.1971"));
    Kriteria k;
    k.podleData = true;
    k.rok = 1970;
    Rodina::Vyber v = sestavVyber(k, QStringLiteral("administrátor"));
    QCOMPARE(i.jmena(v.filtr), (QStringList{"Eva", "Jan"}));
    QCOMPARE(v.datumNarozeni, QStringLiteral("1970"));
    QCOMPARE(v.jmeno, QStringLiteral("bez výběru"));
    // A non-administrator filtering by year sees only himself, if at all.
    QCOMPARE(i.jmena(sestavVyber(k, QStringLiteral("Jan")).filtr), QStringList{"Jan"});
    // Ema was born in 1971, so the year 1970 and her own name exclude each other and the result is
    // empty rather than falling back to her own record.
    QCOMPARE(i.jmena(sestavVyber(k, QStringLiteral("Ema")).filtr), QStringList{});
    // The person criterion is the administrator's alone.
    k = Kriteria();
    k.podleOsoby = true;
    k.osoba = QStringLiteral("Eva");
    v = sestavVyber(k, QStringLiteral("administrátor"));
    QCOMPARE(i.jmena(v.filtr), QStringList{"Eva"});
    QCOMPARE(v.jmeno, QStringLiteral("Eva"));
    QCOMPARE(v.datumNarozeni, QStringLiteral("bez výběru"));
    // Jan asks for Eva but gets himself: for an ordinary user the chosen person is replaced by his
    // own name instead of leading to an empty result.
    QCOMPARE(i.jmena(sestavVyber(k, QStringLiteral("Jan")).filtr), QStringList{"Jan"});
    // A fresh Kriteria clears the person criterion, which would otherwise still narrow the range
    // to Eva.
    k = Kriteria();
    k.podleData = true;
    k.volba = Kriteria::Datum::Rozmezi;
    // Both ends belong to the range: Eva was born on its first day and Ema on its last, while Jan
    // misses the start by one day.
    k.od = QDate(1970, 5, 2);
    k.do_ = QDate(1971, 5, 3);
    v = sestavVyber(k, QStringLiteral("administrátor"));
    QCOMPARE(i.jmena(v.filtr), (QStringList{"Ema", "Eva"}));
    QCOMPARE(v.datumNarozeni, QStringLiteral("od 2.5.1970 do 3.5.1971"));
}

// No windows are used, so this creates a QCoreApplication and the test runs without a display
// platform.
QTEST_GUILESS_MAIN(TestRodinaLogika)
#include "TestRodinaLogika.moc"
