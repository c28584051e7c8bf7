// The data folder: first start, per-account and per-car table names,
// copying templates, and the scratch sums.
#include "Katalog.h"
#include "TDataModule1.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Builds throwaway installations in temporary folders and runs the catalogue, the file name rules
// and the data module against them. Most tests start with Katalog::zalozInstalaci, then copy,
// delete or look up tables in the resulting data folder. Cile turns an account number or a plate
// into a table name, and TDataModule1 points its datasets at that name. The catalogue is shared by
// the whole process, so the registration test must leave it as long as it found it.
class TestKatalog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartCreatesTheInstallation();
    void existingDataFolderIsNotRepaired();
    void newDataFolderTakesTheShippedTemplates();
    void accountTableNames_data();
    void accountTableNames();
    void carTableNames_data();
    void carTableNames();
    void copyNeverOverwrites();
    void deleteRemovesTheIndexToo();
    void scratchSumsRoundAndLeaveNothing_data();
    void scratchSumsRoundAndLeaveNothing();
    void catalogueLayoutsByName();
    void registrationRefusesASecondOwner_data();
    void registrationRefusesASecondOwner();
    void dataModulePointsAccountAndCarDatasets();
};

void TestKatalog::firstStartCreatesTheInstallation()
{
    QTemporaryDir app;
    DataError e;
    QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
    const QDir data(Katalog::slozkaDat(app.path()));
    // Walks the catalogue instead of a fixed list, so a newly registered table is covered without
    // a change here.
    for (const Katalog::Tabulka& t : Katalog::tabulky()) {
        auto table = DbfTable::openFile(data.filePath(t.soubor), &e);
        QVERIFY2(table, qPrintable(t.soubor));
        QCOMPARE(table->physicalCount(), 0);
        // The sizes are compared before the loop indexes both lists; a failed QCOMPARE leaves the
        // test function, so the loop can't run past the shorter one.
        QCOMPARE(table->fields().size(), t.pole->size());
        for (int i = 0; i < t.pole->size(); ++i) {
            QCOMPARE(table->fields()[i].name, QByteArray(t.pole->at(i).name));
            QCOMPARE(table->fields()[i].length, t.pole->at(i).length);
        }
    }
    QVERIFY(QFileInfo::exists(QDir(Katalog::slozkaSablon(app.path())).filePath(QStringLiteral("ucet.dbf"))));
    QVERIFY(QFileInfo::exists(QDir(Katalog::slozkaSablon(app.path())).filePath(QStringLiteral("auto.dbf"))));
    QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("uzivatele.DBF"))));
}

void TestKatalog::existingDataFolderIsNotRepaired()
{
    QTemporaryDir app;
    // The mere presence of the folder counts as an existing installation: zalozInstalaci then
    // succeeds and puts nothing into it.
    QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Data")));
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(app.path(), &e));
    QVERIFY(QDir(Katalog::slozkaDat(app.path())).isEmpty());
    TDataModule1 dm(Katalog::slozkaDat(app.path()));
    // Opening a missing table reports NotFound and doesn't create it, so a lost table can't turn
    // into an empty one unnoticed.
    QVERIFY(!dm.pridej(QStringLiteral("Ucty"), Cile::kUcty).open(&e));
    QCOMPARE(e.code, DataError::NotFound);
}

void TestKatalog::newDataFolderTakesTheShippedTemplates()
{
    // An installation ships its templates; their numeric widths win over the
    // catalogue's. A template it lacks is made from the catalogue.
    QTemporaryDir app, sablony;
    // Starts from the catalogue's own fields and changes just the numeric ones, so that the
    // shipped template can be told from one made from the catalogue.
    QList<DbfFieldDef> sirsi = Cile::poleUctu();
    for (DbfFieldDef& p : sirsi)
        if (p.type == 'N')
            p = {p.name, 'N', 15, 3};
    DataError e;
    // The shipped name is in capitals, while the copy is looked for under Cile::kSablonaUctu.
    const QString dodany = QDir(sablony.path()).filePath(QStringLiteral("UCET.DBF"));
    QVERIFY2(DbfTable::create(dodany, sirsi, &e), qPrintable(e.message));
    // The permissions are taken away only after the table has been written.
    QVERIFY(QFile::setPermissions(dodany, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY2(Katalog::zalozInstalaci(app.path(), &e, sablony.path()), qPrintable(e.message));
    const QDir cil(Katalog::slozkaSablon(app.path()));
    QFile a(dodany), b(cil.filePath(Cile::kSablonaUctu));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Comparing all the bytes proves that the widened numeric fields arrived and that the template
    // was not built anew.
    QCOMPARE(b.readAll(), a.readAll());
    // The copy of a read-only shipped file must take the account's records.
    QVERIFY(QFileInfo(b).permissions() & QFile::WriteOwner);
    auto auto_ = DbfTable::openFile(cil.filePath(Cile::kSablonaAuta), &e);
    QVERIFY2(auto_, qPrintable(e.message));
    // checkLayout reports through an error value; an empty message means that the fields match.
    QCOMPARE(auto_->checkLayout(Cile::poleKnihyJizd()).message, QString());
}

void TestKatalog::accountTableNames_data()
{
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<QString>("expected"); // empty: refused
    // The slash between number and bank code is dropped and the two parts are joined, while a dash
    // in the prefix stays in the name.
    QTest::newRow("number/bank") << "123456789/0800"
                                 << "1234567890800.dbf";
    QTest::newRow("prefix with dash") << "19-2000145399/0800"
                                      << "19-20001453990800.dbf";
    QTest::newRow("no slash") << "4455667788"
                              << "4455667788.dbf";
    // Only one slash has a meaning in an account number, so a second one refuses the whole text
    // rather than being dropped too.
    QTest::newRow("second slash") << "123/456/0800"
                                  << "";
    QTest::newRow("backslash") << "123\\0800"
                               << "";
    // This text has a single slash like a valid number, so counting slashes is not enough to
    // refuse it. A name made from user input must not lead out of the data folder.
    QTest::newRow("parent folder") << "../ucty"
                                   << "";
    QTest::newRow("parent folder without slash") << "..\\x"
                                                 << "";
    QTest::newRow("drive") << "C:123"
                           << "";
    // Without its slash nothing is left to name a table with.
    QTest::newRow("empty") << "/"
                           << "";
}

void TestKatalog::accountTableNames()
{
    QFETCH(QString, cislo);
    QFETCH(QString, expected);
    DataError e;
    const auto name = Cile::tabulkaUctu(cislo, &e);
    // A refusal becomes an empty string here, which can't be mistaken for a result because an
    // accepted name ends in ".dbf".
    QCOMPARE(name.value_or(QString()), expected);
    if (expected.isEmpty())
        QCOMPARE(e.code, DataError::BadName);
}

void TestKatalog::carTableNames_data()
{
    QTest::addColumn<QString>("spz");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank kept") << "1A2 3456"
                                << "1A2 3456.dbf";
    // Blanks at the end are dropped but the one inside stays, so "ABC 12  " and "ABC 12" lead to
    // the same table.
    QTest::newRow("padding dropped") << "ABC 12  "
                                     << "ABC 12.dbf";
    // Unlike in an account number, a slash in a plate is refused and not dropped.
    QTest::newRow("slash") << "1A/2"
                           << "";
    QTest::newRow("dots only as part of a name") << "A.B"
                                                 << "A.B.dbf";
    QTest::newRow("parent") << ".."
                            << "";
}

void TestKatalog::carTableNames()
{
    QFETCH(QString, spz);
    QFETCH(QString, expected);
    QCOMPARE(Cile::tabulkaAuta(spz).value_or(QString()), expected);
}

void TestKatalog::copyNeverOverwrites()
{
    QTemporaryDir app;
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(app.path(), &e));
    const QDir data(Katalog::slozkaDat(app.path()));
    const QString sablona = QDir(Katalog::slozkaSablon(app.path())).filePath(Cile::kSablonaUctu);
    // Puts an index file beside the template. Its content doesn't matter; the test only asks
    // whether copying the table brings an .mdx along under the new name.
    QFile mdx(QDir(Katalog::slozkaSablon(app.path())).filePath(QStringLiteral("ucet.mdx")));
    QVERIFY(mdx.open(QIODevice::WriteOnly));
    mdx.write("index");
    mdx.close();

    QVERIFY(Katalog::kopirujTabulku(sablona, data.filePath(QStringLiteral("1230800.dbf")), &e));
    QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("1230800.mdx"))));
    // The same name in other letters is the same table.
    QVERIFY(!Katalog::kopirujTabulku(sablona, data.filePath(Penezenka::kSoubor.toUpper()), &e));
    QCOMPARE(e.code, DataError::Exists);
    // The wallet must still open with its own number of fields after the refused copy, so the
    // refusal came before anything was written over it.
    auto wallet = DbfTable::openFile(data.filePath(Penezenka::kSoubor), &e);
    QVERIFY(wallet);
    QCOMPARE(wallet->fields().size(), Penezenka::pole().size());
}

void TestKatalog::deleteRemovesTheIndexToo()
{
    QTemporaryDir dir;
    // The two names differ from each other and from the name passed to smazTabulku in letter case,
    // so both the table and its index must be found regardless of case.
    for (const char* n : {"AB 12.DBF", "ab 12.mdx"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    DataError e;
    QVERIFY(Katalog::smazTabulku(dir.filePath(QStringLiteral("AB 12.dbf")), &e));
    QVERIFY(QDir(dir.path()).isEmpty());
    // Deleting a table that isn't there counts as success.
    QVERIFY(Katalog::smazTabulku(dir.filePath(QStringLiteral("nic.dbf")), &e));
}

void TestKatalog::scratchSumsRoundAndLeaveNothing_data()
{
    // The scratch fields have two decimals; sums are rounded half away from zero.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rounded to two decimals") << "1234,567"
                                             << "1234,57";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("shortest form") << "-80,50"
                                   << "-80,5";
    // As a binary double 2.675 lies slightly below the half and would round to 2,67, so this row
    // demands decimal arithmetic.
    QTest::newRow("half a cent up") << "2,675"
                                    << "2,68";
    QTest::newRow("half a cent away from zero") << "-2,675"
                                                << "-2,68";
    // Rounding half to even would give 2,66 here; 2,67 shows that a half moves away from zero.
    QTest::newRow("not to the even neighbour") << "2,665"
                                               << "2,67";
    QTest::newRow("below half a cent") << "0,0049"
                                       << "0";
    // 15 digits, the comma and two decimals make 18 characters, which just fill the field.
    QTest::newRow("the largest amount, 18 wide like the field") << "922337203685477,58"
                                                                << "922337203685477,58";
}

void TestKatalog::scratchSumsRoundAndLeaveNothing()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QTemporaryDir app;
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(app.path(), &e));
    TDataModule1 dm(Katalog::slozkaDat(app.path()));
    const QString path = QDir(dm.dataFolder()).filePath(Katalog::kPomocna);
    // The size is taken before the first sum; comparing it later shows whether a call left bytes
    // behind in the scratch table.
    const qint64 size = QFileInfo(path).size();
    const auto castka = Castka::cti(value);
    QVERIFY(castka);
    // On failure the error text takes the place of the value, so the test output names the reason.
    QCOMPARE(dm.mezisoucet("U_CELKEM", *castka, &e).value_or(QStringLiteral("error: ") + e.message), expected);
    QCOMPARE(dm.mezisoucet("P_CELKEM", *castka, &e).value_or(QString()), expected);
    QVERIFY(!dm.Pom.isOpen());
    QCOMPARE(QFileInfo(path).size(), size);
    auto t = DbfTable::openFile(path, &e);
    // physicalCount includes records that are only marked as deleted, so zero means that the
    // scratch record is really gone.
    QCOMPARE(t->physicalCount(), 0);
    // A total too wide for the field (19 with its minus) is an error, and still leaves nothing behind.
    const auto prilisSiroka = Castka::cti(QStringLiteral("-922337203685477,58"));
    QVERIFY(prilisSiroka);
    QVERIFY(!dm.mezisoucet("U_CELKEM", *prilisSiroka, &e));
    QCOMPARE(e.code, DataError::ValueTooWide);
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestKatalog::catalogueLayoutsByName()
{
    // The lookup ignores letter case and returns a pointer to the module's own field list, so
    // addresses are compared, not contents.
    QCOMPARE(Katalog::poleTabulky(Penezenka::kSoubor.toUpper()), &Penezenka::pole());
    QCOMPARE(Katalog::poleTabulky(QStringLiteral("Uzivatele.dbf")), &Katalog::poleUzivatelu());
    // Account tables get their names from account numbers and are not in the catalogue, so the
    // answer is null.
    QVERIFY(!Katalog::poleTabulky(QStringLiteral("1230800.dbf")));
    QVERIFY(!Katalog::poleTabulky(QStringLiteral("ucet.dbf"))); // a template is never opened as a table
    for (const Katalog::Tabulka& t : Katalog::tabulky()) {
        const QList<DbfFieldDef>* pole = Katalog::poleTabulky(t.soubor.toUpper());
        QVERIFY2(pole, qPrintable(t.soubor));
        QCOMPARE(pole, t.pole);
    }
}

void TestKatalog::registrationRefusesASecondOwner_data()
{
    // The program's catalogue is registered (as at start-up); a module
    // "Sklep" comes on top of it.
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("sablona");
    QTest::addColumn<QString>("zprava"); // empty: registered
    QTest::newRow("a file of its own") << "sklep.dbf"
                                       << "lahev.dbf"
                                       << "";
    QTest::newRow("another module's table, other letter case")
        << Penezenka::kSoubor.toUpper() << "lahev.dbf"
        << QStringLiteral("Tabulka „%1“ modulu „Sklep“ už patří modulu „Penezenka“.").arg(Penezenka::kSoubor.toUpper());
    QTest::newRow("the program's table") << "Pomocna.dbf"
                                         << "lahev.dbf"
                                         << "Tabulka „Pomocna.dbf“ modulu „Sklep“ už patří programu.";
    // Tables and templates share one set of names: a template is refused when another module
    // already owns one of that name.
    QTest::newRow("another module's template") << "sklep.dbf"
                                               << "Ucet.dbf"
                                               << "Tabulka „Ucet.dbf“ modulu „Sklep“ už patří modulu „Ucty“.";
    // The rule holds inside a single module too, again regardless of letter case: "sklep.dbf" and
    // "SKLEP.dbf" are one name.
    QTest::newRow("its table as its template") << "sklep.dbf"
                                               << "SKLEP.dbf"
                                               << "Tabulka „SKLEP.dbf“ modulu „Sklep“ už patří modulu „Sklep“.";
}

void TestKatalog::registrationRefusesASecondOwner()
{
    QFETCH(QString, tabulka);
    QFETCH(QString, sablona);
    QFETCH(QString, zprava);
    // Static because the catalogue hands back this very address, so the list must outlive the
    // registration.
    static const QList<DbfFieldDef> pole{{"LAHEV", 'C', 50}};
    // The number of tables before the attempt; both branches below must end at this count again.
    const int predtim = int(Katalog::tabulky().size());
    DataError e;
    const bool prijato = Katalog::registruj({{QStringLiteral("Sklep"), {{tabulka, &pole}}, {{sablona, &pole}}}}, &e);
    QCOMPARE(e.message, zprava);
    QCOMPARE(prijato, zprava.isEmpty());
    if (prijato) {
        QCOMPARE(Katalog::poleTabulky(tabulka.toUpper()), &pole);
        // The count grows by one although a table and a template were registered, because
        // tabulky() doesn't list templates.
        QCOMPARE(int(Katalog::tabulky().size()), predtim + 1);
        // Registered again it replaces itself; the last one is left out.
        QVERIFY(Katalog::registruj({{QStringLiteral("Sklep"), {}, {}}}, &e));
    } else {
        // Nothing of a refused module is registered; the owner keeps its table.
        QVERIFY(!Katalog::poleTabulky(QStringLiteral("sklep.dbf")));
        QCOMPARE(Katalog::poleTabulky(Penezenka::kSoubor), &Penezenka::pole());
    }
    // Holds after a refusal and after the module has replaced itself with an empty one, so the
    // next row starts from the same catalogue.
    QCOMPARE(int(Katalog::tabulky().size()), predtim);
    QVERIFY(!Katalog::poleTabulky(QStringLiteral("sklep.dbf")));
}

void TestKatalog::dataModulePointsAccountAndCarDatasets()
{
    QTemporaryDir app;
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(app.path(), &e));
    TDataModule1 dm(Katalog::slozkaDat(app.path()));
    // The accounts and cars modules declare these at start-up.
    Dataset& u = dm.pridej(QStringLiteral("U"));
    Dataset& u1 = dm.pridej(QStringLiteral("U1"));
    Dataset& a = dm.pridej(QStringLiteral("A"));
    Dataset& a1 = dm.pridej(QStringLiteral("A1"));
    // Declaring a name a second time returns the same object, so the references taken above stay
    // usable.
    QCOMPARE(&dm.pridej(QStringLiteral("U")), &u); // declared once
    QCOMPARE(dm.dataset(QStringLiteral("A1")), &a1);
    // dataset() answers an unknown name with null.
    QCOMPARE(dm.dataset(QStringLiteral("X")), nullptr);
    // Checks the name first and points both datasets only if it is accepted; a refused number
    // leaves them where they were.
    auto ucet = [&](const QString& cislo) {
        const auto jmeno = Cile::tabulkaUctu(cislo, &e);
        if (jmeno)
            dm.nasmeruj({QStringLiteral("U"), QStringLiteral("U1")}, *jmeno, Cile::poleUctu());
        return jmeno.has_value();
    };
    auto autoSpz = [&](const QString& spz) {
        const auto jmeno = Cile::tabulkaAuta(spz, &e);
        if (jmeno)
            dm.nasmeruj({QStringLiteral("A"), QStringLiteral("A1")}, *jmeno, Cile::poleKnihyJizd());
        return jmeno.has_value();
    };

    const QString sablona = QDir(Katalog::slozkaSablon(app.path())).filePath(Cile::kSablonaUctu);
    QVERIFY(Katalog::kopirujTabulku(sablona, QDir(dm.dataFolder()).filePath(QStringLiteral("1230800.dbf")), &e));
    QVERIFY(ucet(QStringLiteral("123/0800")));
    QVERIFY2(u.open(&e), qPrintable(e.message));
    QVERIFY(u1.open(&e));
    // Both datasets are open on one file and share a single table object instead of reading it
    // twice.
    QCOMPARE(u.table(), u1.table());
    QVERIFY(!autoSpz(QStringLiteral("../../etc/x")));
    QCOMPARE(e.code, DataError::BadName);
    // From here A and A1 point at this logbook; the open at the end of the test relies on it.
    QVERIFY(autoSpz(QStringLiteral("1A2 3456")));
    QCOMPARE(a1.tableName(), QStringLiteral("1A2 3456.dbf"));
    QVERIFY(!a.open(&e)); // the logbook was never created

    // A car logbook under an account's name is no movement table: read-only.
    const QString sablonaAuta = QDir(Katalog::slozkaSablon(app.path())).filePath(Cile::kSablonaAuta);
    QVERIFY(Katalog::kopirujTabulku(sablonaAuta, QDir(dm.dataFolder()).filePath(QStringLiteral("4560800.dbf")), &e));
    QVERIFY(ucet(QStringLiteral("456/0800")));
    // Opening succeeds in spite of the wrong fields. The mismatch is kept in damage() and refuses
    // writing later, so a caller must look there as well as at the result of open().
    QVERIFY(u.open(&e));
    QCOMPARE(u.damage().code, DataError::BadLayout);
    QVERIFY2(u.damage().message.contains(QStringLiteral("„4560800.dbf“")), qPrintable(u.damage().message));
    QVERIFY(!u.append(&e));
    QCOMPARE(e.code, DataError::BadLayout);
    // The logbook itself under its car's plate is sound.
    QVERIFY(Katalog::kopirujTabulku(sablonaAuta, QDir(dm.dataFolder()).filePath(QStringLiteral("1A2 3456.dbf")), &e));
    // The same dataset that failed to open earlier succeeds now that its table exists, without
    // being pointed again.
    QVERIFY(a.open(&e));
    QVERIFY(!a.damage().isError());
}

QTEST_GUILESS_MAIN(TestKatalog)
#include "TestKatalog.moc"
