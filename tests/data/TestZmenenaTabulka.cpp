// A table file changed by another program while it is open (copied over by
// hand, replaced by a rename): the program neither ends on reading it nor
// writes into a file that is no longer the table; it reads the table anew.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../common/TestTabulky.h"
#include "Katalog.h"
#include "PenezenkaData.h"

#include <cstdio>

namespace {

const QList<QByteArray> kPole{"DATUM", "POPIS", "CASTKA"};

QStringList radky(int od, int pocet)
{
    QStringList r;
    for (int i = od; i < od + pocet; ++i)
        r << QStringLiteral("1.1.2004|Záznam %1|%1").arg(i);
    return r;
}

QByteArray obsahSouboru(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes into the same file, as a copy by hand does (truncate, write).
void prepis(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestZmenenaTabulka : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prepsanaKratsi();
    void nahrazenaPrejmenovanim();
};

void TestZmenenaTabulka::prepsanaKratsi()
{
    QTemporaryDir dir;
    const QString soubor = Penezenka::kSoubor;
    // A large table (its records mapped from the file) and a small one of the same layout.
    QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("mala.dbf"), Penezenka::pole(), kPole, radky(1, 2)));
    QVERIFY(TestTabulky::zaloz(dir.path(), soubor, Penezenka::pole(), kPole, radky(1, 300)));
    const QByteArray mala = obsahSouboru(dir.filePath(QStringLiteral("mala.dbf")));

    Dataset p(QStringLiteral("P"), soubor);
    p.setFolder(dir.path());
    QVERIFY(p.open());
    QCOMPARE(p.recordCount(), 300);

    prepis(dir.filePath(soubor), mala);
    // Reading the old rows past the new end ends the program unless the change is noticed first.
    p.first();
    DbfTable* stara = p.table();
    QCOMPARE(stara->checkFile().code, DataError::Changed);
    for (int row = 0; row < stara->physicalCount(); ++row)
        stara->text(row, 1);
    DataError e;
    QVERIFY(!p.append(&e));
    QCOMPARE(e.code, DataError::Changed);
    QVERIFY2(e.message.contains(soubor), qPrintable(e.message));

    // Opened again, it is the table as it is now.
    QVERIFY(p.open(&e));
    QCOMPARE(p.recordCount(), 2);
    QVERIFY(p.append(&e) && p.setText("POPIS", QStringLiteral("Nový"), &e) && p.post(&e));
    QCOMPARE(TestTabulky::obsah(dir.path(), soubor, {"POPIS"}), (QStringList{"Záznam 1", "Záznam 2", "Nový"}));
}

void TestZmenenaTabulka::nahrazenaPrejmenovanim()
{
    QTemporaryDir dir;
    const QString soubor = Penezenka::kSoubor;
    QVERIFY(TestTabulky::zaloz(dir.path(), soubor, Penezenka::pole(), kPole, radky(1, 3)));
    QVERIFY(TestTabulky::zaloz(dir.path(), QStringLiteral("nova.dbf"), Penezenka::pole(), kPole, radky(10, 3)));

    Dataset p(QStringLiteral("P"), soubor);
    p.setFolder(dir.path());
    QVERIFY(p.open());
    QVERIFY(std::rename(QFile::encodeName(dir.filePath(QStringLiteral("nova.dbf"))).constData(),
                        QFile::encodeName(dir.filePath(soubor)).constData()) == 0);

    // An entry posted now would go into the removed old file and be lost.
    DataError e;
    QVERIFY(!(p.append(&e) && p.setText("POPIS", QStringLiteral("Ztracený"), &e) && p.post(&e)));
    QCOMPARE(e.code, DataError::Changed);
    p.cancel();

    // A second dataset opened on the name reads the new file, and so does the first one opened again.
    Dataset p1(QStringLiteral("P1"), soubor);
    p1.setFolder(dir.path());
    QVERIFY(p1.open(&e));
    QCOMPARE(p1.recordCount(), 3);
    QVERIFY(p.open(&e));
    QVERIFY(p.append(&e) && p.setText("POPIS", QStringLiteral("Uložený"), &e) && p.post(&e));
    QCOMPARE(TestTabulky::obsah(dir.path(), soubor, {"POPIS"}),
             (QStringList{"Záznam 10", "Záznam 11", "Záznam 12", "Uložený"}));
}

QTEST_GUILESS_MAIN(TestZmenenaTabulka)
#include "TestZmenenaTabulka.moc"
