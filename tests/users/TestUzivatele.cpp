// The users table: the first user of a new installation, the two settings
// the passwords depend on, and the lookups the dialogs and the Family module use.
#include "Uzivatele.h"

#include "Instalace.h"
#include "Prihlaseni.h"
#include "Sifra.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TestUzivatele : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstUserOfANewInstallation_data();
    void firstUserOfANewInstallation();
    void firstUserLogsInWithTheHintedPassword();
    void tableWithUsersIsLeftAlone();
    void firstUserWithoutTable();
    void lookupIgnoresAFilterLeftOnTheDataset();
    void zajisti();
    void nameOutsideWindows1250IsRefused();
};

void TestUzivatele::firstUserOfANewInstallation_data()
{
    QTest::addColumn<QString>("ini");   // the settings file's text; empty: no file
    QTest::addColumn<QString>("heslo"); // stored HESLO of "administrátor"
    // HESLO texts from odpovedi_sifry.py.
    QTest::newRow("no settings file: kvelbor under MR 6817") << ""
                                                             << "Pdzq0mCBWg==";
    QTest::newRow("keys of other sections do not count") << "[Rodina]\nSifra=jiná fráze\nPrvniHeslo=abc\n"
                                                         << "Pdzq0mCBWg==";
    QTest::newRow("own initial password") << "[Nastaveni]\nPrvniHeslo=abc\n"
                                          << "N3EW";
    QTest::newRow("an empty initial password counts as missing") << "[nastaveni]\nprvniheslo=\n"
                                                                 << "Pdzq0mCBWg==";
    QTest::newRow("own passphrase") << "[Nastaveni]\nSifra=jiná fráze\n"
                                    << "CxN5PH6yow==";
    // An emptied key must not encipher under no passphrase at all.
    QTest::newRow("an empty passphrase counts as missing") << "[Nastaveni]\nSifra=\n"
                                                           << "Pdzq0mCBWg==";
}

void TestUzivatele::firstUserOfANewInstallation()
{
    QFETCH(QString, ini);
    QFETCH(QString, heslo);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    if (!ini.isEmpty()) {
        QFile f(Nastaveni::file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.toUtf8());
    }
    DataError e;
    QVERIFY2(Katalog::zalozInstalaci(dir.path(), &e), qPrintable(e.message));
    QVERIFY2(Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e), qPrintable(e.message));
    // A second start finds the user there and adds nobody.
    QVERIFY2(Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e), qPrintable(e.message));

    Dataset t(QStringLiteral("Table1"), Katalog::kUzivatele);
    t.setFolder(Katalog::slozkaDat(dir.path()));
    QVERIFY(t.open(&e));
    QCOMPARE(t.recordCount(), 1);
    t.first();
    QCOMPARE(t.text("UZIVATEL"), QStringLiteral("administrátor"));
    QCOMPARE(t.text("HESLO"), heslo);
}

void TestUzivatele::firstUserLogsInWithTheHintedPassword()
{
    QTemporaryDir dir;
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    QVERIFY(Katalog::zalozInstalaci(dir.path(), &e));
    QVERIFY(Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e));
    Dataset t(QStringLiteral("Table1"), Katalog::kUzivatele);
    t.setFolder(Katalog::slozkaDat(dir.path()));
    Prihlaseni p(t);
    QCOMPARE(popis(p.prihlas(Uzivatele::kAdministrator, Uzivatele::prvniHeslo())),
             QStringLiteral("hotovo jako administrátor"));
}

void TestUzivatele::tableWithUsersIsLeftAlone()
{
    // An installation whose administrator is gone gets no new one with a
    // password written in the settings file.
    Instalace inst({{QStringLiteral("Jana"), kAbc}});
    const auto pred = inst.obsah();
    inst.tabulka.close();
    DataError e;
    QVERIFY2(Uzivatele::zalozPrvnihoUzivatele(inst.slozka(), &e), qPrintable(e.message));
    QCOMPARE(inst.obsah(), pred);
}

void TestUzivatele::firstUserWithoutTable()
{
    QTemporaryDir dir;
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    QVERIFY(!Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e));
    QCOMPARE(e.code, DataError::NotFound);

    // An initial password the field cannot hold is an error, not a cut one.
    QVERIFY(Katalog::zalozInstalaci(dir.path(), &e));
    QVERIFY(Nastaveni::zapisText(QStringLiteral("Nastaveni"), QStringLiteral("PrvniHeslo"), QString(190, u'x')));
    QVERIFY(!Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e));
    QVERIFY(!e.message.contains(QString(190, u'x')));
    Dataset t(QStringLiteral("Table1"), Katalog::kUzivatele);
    t.setFolder(Katalog::slozkaDat(dir.path()));
    QVERIFY(t.open(&e));
    QCOMPARE(t.recordCount(), 0);
    t.close();

    // A deleted users table is made anew with the administrator in it; an
    // empty file is named in the message together with that way out.
    QVERIFY(Nastaveni::zapisText(QStringLiteral("Nastaveni"), QStringLiteral("PrvniHeslo"), QString()));
    const QString soubor = QDir(Katalog::slozkaDat(dir.path())).filePath(Katalog::kUzivatele);
    QFile prazdny(soubor);
    QVERIFY(prazdny.open(QIODevice::WriteOnly | QIODevice::Truncate));
    prazdny.close();
    QVERIFY(!Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e));
    QVERIFY2(e.message.contains(soubor) && e.message.contains(QStringLiteral("nebo ji smažte")), qPrintable(e.message));
    QCOMPARE(QFileInfo(soubor).size(), 0);
    QVERIFY(QFile::remove(soubor));
    QVERIFY2(Uzivatele::zalozPrvnihoUzivatele(dir.path(), &e), qPrintable(e.message));
    QVERIFY(t.open(&e));
    QCOMPARE(t.recordCount(), 1);
}

void TestUzivatele::lookupIgnoresAFilterLeftOnTheDataset()
{
    Instalace inst(domacnost());
    inst.tabulka.setFilter(Filter::equal("UZIVATEL", QStringLiteral("Petr")));
    Uzivatele u(inst.tabulka);
    DataError e;
    const std::optional<Uzivatele::Nalez> jana = u.najdi(QStringLiteral("Jana"), &e);
    QVERIFY(jana.has_value());
    QVERIFY(jana->existuje);
    QCOMPARE(jana->heslo, kAbc);
    QCOMPARE(u.jmena(&e)->size(), 4);
}

void TestUzivatele::zajisti()
{
    // The Family module stores members: a missing user appears without a
    // password, an existing one keeps his.
    Instalace inst(domacnost());
    Uzivatele u(inst.tabulka);
    DataError e;
    QVERIFY(u.zajisti(QStringLiteral("Jana"), &e));
    QVERIFY(u.zajisti(QStringLiteral("Hana"), &e));
    QVERIFY(u.zajisti(QStringLiteral("jana"), &e)); // another name: case counts
    QVERIFY(u.zajisti(QStringLiteral("Hana"), &e));
    auto cekano = domacnost();
    cekano.append({QStringLiteral("Hana"), QString()});
    cekano.append({QStringLiteral("jana"), QString()});
    QCOMPARE(inst.obsah(), cekano);
}

void TestUzivatele::nameOutsideWindows1250IsRefused()
{
    // Written as '?', the name could never be typed again.
    Instalace inst(domacnost());
    const auto pred = inst.obsah();
    Uzivatele u(inst.tabulka);
    DataError e;
    QVERIFY(!u.zajisti(QStringLiteral("Jana☃"), &e));
    QCOMPARE(e.code, DataError::BadValue);
    QVERIFY(!u.pridej(QStringLiteral("日本"), QString(), &e));
    QCOMPARE(inst.obsah(), pred);
}

QTEST_GUILESS_MAIN(TestUzivatele)
#include "TestUzivatele.moc"
