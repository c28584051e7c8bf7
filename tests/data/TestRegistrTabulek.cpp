// The registers whose entries own a table file: the order of copying and
// posting, shared files and files that cannot be deleted.
#include "Dataset.h"
#include "Katalog.h"
#include "RegistrTabulek.h"
#include "TestTabulky.h"
#include "Cile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace RegistrTabulek;
using TestTabulky::obsah;
using TestTabulky::zapis;

namespace {

struct Slozka
{
    QTemporaryDir app;
    QString data, sablony;
    Slozka()
    {
        DataError e;
        Katalog::zalozInstalaci(app.path(), &e);
        data = Katalog::slozkaDat(app.path());
        sablony = Katalog::slozkaSablon(app.path());
    }
    bool je(const QString& soubor) const { return QFile::exists(data + u'/' + soubor); }
    QStringList ucty() const { return obsah(data, Cile::kUcty, {"CISLO"}); }
};

// Appends an account record as the add dialog fills it and adds it.
Pridani pridejUcet(const Slozka& s, const QString& cislo, DataError* e)
{
    Dataset u(QStringLiteral("Table1"), Cile::kUcty);
    u.setFolder(s.data);
    if (!u.open(e) || !u.append(e) || !u.setText("CISLO", cislo, e) || !u.setText("BANKA", QStringLiteral("KB"), e))
        return Pridani::Chyba;
    return pridej(u, Cile::registrUctu(), s.data, s.sablony, e);
}

bool odeberUcet(const Slozka& s, const QString& cislo, DataError* e)
{
    Dataset u(QStringLiteral("Table1"), Cile::kUcty);
    u.setFolder(s.data);
    return u.open(e) && u.locate("CISLO", cislo) && odeber(u, Cile::registrUctu(), s.data, e);
}

bool jeRoot()
{
    return QFileInfo(QStringLiteral("/")).isWritable();
}

} // namespace

class TestRegistrTabulek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pridaniAOdebrani()
    {
        Slozka s;
        DataError e;
        QCOMPARE(pridejUcet(s, QStringLiteral("123/0800"), &e), Pridani::Pridano);
        QVERIFY(s.je(QStringLiteral("1230800.dbf")));
        QCOMPARE(s.ucty(), QStringList{"123/0800"});
        QCOMPARE(pridejUcet(s, QStringLiteral("4711"), &e), Pridani::Pridano); // no "/": the number itself
        QVERIFY(s.je(QStringLiteral("4711.dbf")));
        QVERIFY2(odeberUcet(s, QStringLiteral("123/0800"), &e), qPrintable(e.message));
        QVERIFY(!s.je(QStringLiteral("1230800.dbf")));
        QCOMPARE(s.ucty(), QStringList{"4711"});
    }

    // The name rule comes before anything is copied or posted.
    void jmenoMimoData_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::newRow("parent") << "../../x";
        QTest::newRow("backslash") << "1\\2";
        QTest::newRow("two slashes") << "1/2/3";
        QTest::newRow("empty") << "";
    }
    void jmenoMimoData()
    {
        QFETCH(QString, cislo);
        Slozka s;
        const QStringList pred = QDir(s.data).entryList(QDir::Files);
        DataError e;
        QCOMPARE(pridejUcet(s, cislo, &e), Pridani::Chyba);
        QCOMPARE(e.code, DataError::BadName);
        QVERIFY(s.ucty().isEmpty());
        QCOMPARE(QDir(s.data).entryList(QDir::Files), pred);
    }

    void chybiSablona()
    {
        Slozka s;
        QVERIFY(QFile::remove(s.sablony + QStringLiteral("/ucet.dbf")));
        DataError e;
        QCOMPARE(pridejUcet(s, QStringLiteral("123/0800"), &e), Pridani::Chyba);
        QVERIFY2(e.message.startsWith(QStringLiteral("Při kopírování databáze ")), qPrintable(e.message));
        QVERIFY(e.message.contains(QStringLiteral(", došlo  k chybě '")));
        QVERIFY(s.ucty().isEmpty());
        QVERIFY(!s.je(QStringLiteral("1230800.dbf")));
    }

    // 12/345 after 123/45: one table, never overwritten, shared by both
    // records; removing one keeps it for the other.
    void dveZaznamyJednaTabulka()
    {
        Slozka s;
        DataError e;
        QCOMPARE(pridejUcet(s, QStringLiteral("123/45"), &e), Pridani::Pridano);
        QVERIFY(zapis(s.data, QStringLiteral("12345.dbf"), Cile::poleUctu(), {"POPIS"}, {"Nájem"}));
        QFile f(s.data + QStringLiteral("/12345.dbf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray obsahTabulky = f.readAll();
        f.close();
        QCOMPARE(pridejUcet(s, QStringLiteral("12/345"), &e), Pridani::Sdili);
        QVERIFY2(e.message.startsWith(QStringLiteral("Při kopírování databáze ")), qPrintable(e.message));
        QCOMPARE(s.ucty(), (QStringList{"123/45", "12/345"}));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), obsahTabulky);
        f.close();
        QVERIFY(odeberUcet(s, QStringLiteral("123/45"), &e));
        QVERIFY(s.je(QStringLiteral("12345.dbf")));
        QVERIFY(odeberUcet(s, QStringLiteral("12/345"), &e));
        QVERIFY(!s.je(QStringLiteral("12345.dbf")));
        QVERIFY(s.ucty().isEmpty());
    }

    // A table that cannot be deleted is reported and its record stays.
    void tabulkuNelzeSmazat()
    {
        Slozka s;
        DataError e;
        QCOMPARE(pridejUcet(s, QStringLiteral("123/0800"), &e), Pridani::Pridano);
        // A folder in the table's place cannot be removed as a file, whoever runs the test.
        QVERIFY(QFile::remove(s.data + QStringLiteral("/1230800.dbf")));
        QVERIFY(QDir(s.data).mkpath(QStringLiteral("1230800.dbf/x")));
        QVERIFY(!odeberUcet(s, QStringLiteral("123/0800"), &e));
        QVERIFY2(e.message.contains(QStringLiteral("1230800.dbf")), qPrintable(e.message));
        QCOMPARE(s.ucty(), QStringList{"123/0800"});
    }

    // A Data folder that refuses new files: nothing is posted.
    void dataJenProCteni()
    {
        Slozka s;
        QVERIFY(QFile::setPermissions(s.data, QFile::ReadOwner | QFile::ExeOwner));
        if (jeRoot()) {
            QFile::setPermissions(s.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("file permissions do not bind the superuser");
        }
        DataError e;
        QCOMPARE(pridejUcet(s, QStringLiteral("123/0800"), &e), Pridani::Chyba);
        QVERIFY(e.message.startsWith(QStringLiteral("Při kopírování databáze ")));
        QFile::setPermissions(s.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(s.ucty().isEmpty());
    }

    // A post that fails removes the copy again: a register that cannot be written.
    void neulozenyZaznamOdstraniKopii()
    {
        Slozka s;
        Dataset u(QStringLiteral("Table1"), Cile::kUcty);
        u.setFolder(s.data);
        QVERIFY(u.open());
        QVERIFY(u.append());
        QVERIFY(u.setText("CISLO", QStringLiteral("123/0800")));
        // The register turned out damaged after the dialog opened it.
        u.table()->setDamage(DataError{DataError::BadHeader, QStringLiteral("„ucty.dbf“: poškozená hlavička.")});
        DataError e;
        QCOMPARE(pridej(u, Cile::registrUctu(), s.data, s.sablony, &e), Pridani::Chyba);
        QCOMPARE(e.code, DataError::BadHeader);
        QVERIFY(!s.je(QStringLiteral("1230800.dbf")));
    }
};

QTEST_GUILESS_MAIN(TestRegistrTabulek)
#include "TestRegistrTabulek.moc"
