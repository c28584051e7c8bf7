// The kvdbf tool: users get their data out with it.
#include "Dataset.h"
#include "Katalog.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestKvdbf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dumpIsCsvInUtf8();
    void checkReportsProblems();
};

namespace {
QProcess* run(QProcess& p, const QStringList& args)
{
    p.start(QStringLiteral(KVDBF_PATH), args);
    p.waitForFinished(30000);
    return &p;
}
} // namespace

void TestKvdbf::dumpIsCsvInUtf8()
{
    QTemporaryDir dir;
    DataError e;
    QVERIFY(DbfTable::create(dir.filePath(Katalog::kPenezenka), Katalog::polePenezenky(), &e));
    Dataset d(QStringLiteral("P"), Katalog::kPenezenka);
    d.setFolder(dir.path());
    QVERIFY(d.open());
    QVERIFY(d.append() && d.setValue("DATUM", QDate(2004, 6, 15)) && d.setValue("POPIS", QStringLiteral("Nákup, \"Billa\""))
            && d.setValue("CASTKA", -1250.5) && d.setValue("OSOBA", QStringLiteral("Jiří")) && d.post());
    QVERIFY(d.append() && d.post());
    QVERIFY(d.append() && d.setValue("POPIS", QStringLiteral("smazáno")) && d.post() && d.remove());
    d.close();

    QProcess p;
    run(p, {QStringLiteral("dump"), dir.filePath(QStringLiteral("penezenka.DBF"))});
    QCOMPARE(p.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("DATUM,POPIS,CASTKA,OSOBA,POZNAMKA"));
    QCOMPARE(lines.value(1), QStringLiteral("15.6.2004,\"Nákup, \"\"Billa\"\"\",-1250.50,Jiří,"));
    QCOMPARE(lines.value(2), QStringLiteral(",,,,"));
    QCOMPARE(lines.size(), 4); // header, two records, the final newline
}

void TestKvdbf::checkReportsProblems()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"DATUM", 'D', 8}, {"CASTKA", 'N', 6, 2}}, &e));
    QProcess ok;
    run(ok, {QStringLiteral("check"), path});
    QCOMPARE(ok.exitCode(), 0);

    // A bad date, a bad number and a count beyond the file.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    b.chop(1);
    b += " 20041332  abc " " 20040101  1.50";
    b[4] = 5;
    f.seek(0);
    f.write(b);
    f.close();
    QProcess bad;
    run(bad, {QStringLiteral("check"), path});
    QCOMPARE(bad.exitCode(), 2);
    const QString out = QString::fromUtf8(bad.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("„20041332“ není datum")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("„abc“ není číslo")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("záhlaví udává 5 záznamů")), qPrintable(out));

    QProcess missing;
    run(missing, {QStringLiteral("check"), dir.filePath(QStringLiteral("nic.dbf"))});
    QCOMPARE(missing.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestKvdbf)
#include "TestKvdbf.moc"
