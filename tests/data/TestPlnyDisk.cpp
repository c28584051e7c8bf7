// A full disk (a child process whose files cannot grow): every file written
// whole keeps its old bytes, the table keeps its records, and the message says
// that the disk is full instead of an unknown error.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../common/PlnyDisk.h"
#include "../common/TestTabulky.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Soubory.h"
#include "Cile.h"
#include "PenezenkaData.h"

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray obsah(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system files are listed too, so a temporary file left behind by a failed write shows
// up. Sorting by name makes two listings comparable.
QStringList soubory(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The code under the size limit runs in a child process, and its exit code is all that comes back:
// 0 for the expected failure with the right message, 1 for a write that went through, 2 for
// another message. The parent then checks the files without the limit.
class TestPlnyDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nastaveniZustanou();
    void zaznamNaPlnyDiskRekneProc();
    void opravaNicNezapise_data();
    void opravaNicNezapise();
    void tabulkaZeSablonyNevznikne();
};

void TestPlnyDisk::nastaveniZustanou()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KV2004.ini"));
    Nastaveni::useFile(ini);
    for (int i = 0; i < 40; ++i)
        QVERIFY(Nastaveni::zapisText(QStringLiteral("Automobil"), QStringLiteral("1A%1 0000").arg(i),
                                     QString::number(i * 1000)));
    const QByteArray pred = obsah(ini);
    // The file has to be well over the limit of 256 bytes below, or writing it whole with one more
    // entry could succeed.
    QVERIFY(pred.size() > 512);

    const int vysledek = PlnyDisk::spust(256, [] {
        DataError chyba;
        if (Nastaveni::zapisText(QStringLiteral("Nastaveni"), QStringLiteral("Kontrola"), QStringLiteral("0"), &chyba))
            return 1;
        return chyba.message.contains(QStringLiteral("disk je plný")) ? 0 : 2;
    });
    QCOMPARE(vysledek, 0);
    QCOMPARE(obsah(ini), pred);
    // No half-written file may stay beside the settings.
    QCOMPARE(soubory(dir.path()), QStringList{QStringLiteral("KV2004.ini")});
    // The last entry of the loop: i = 39 gives the key "1A39 0000" and the value 39 * 1000.
    QCOMPARE(Nastaveni::ctiText(QStringLiteral("Automobil"), QStringLiteral("1A39 0000"), QString()),
             QStringLiteral("39000"));
}

void TestPlnyDisk::zaznamNaPlnyDiskRekneProc()
{
    QTemporaryDir dir;
    const QString soubor = Penezenka::kSoubor;
    QVERIFY(TestTabulky::zaloz(dir.path(), soubor, Penezenka::pole(), {"DATUM", "POPIS", "CASTKA"},
                               {QStringLiteral("1.1.2004|Nákup|-120,50"), QStringLiteral("2.1.2004|Výplata|15000")}));
    const QString cesta = dir.filePath(soubor);
    const QByteArray pred = obsah(cesta);

    // The limit is the table's present size, so the file can be opened and its bytes rewritten,
    // but not one byte of a third record fits.
    const int vysledek = PlnyDisk::spust(pred.size(), [&] {
        DataError chyba;
        const auto t = DbfTable::openFile(cesta, &chyba);
        if (!t)
            return 3;
        // append gives a row number, or a negative one on failure.
        if (t->append(t->blankRecord(), &chyba) >= 0)
            return 1;
        return chyba.message.contains(QStringLiteral("disk je plný")) && chyba.message.contains(soubor) ? 0 : 2;
    });
    QCOMPARE(vysledek, 0);
    DataError chyba;
    const auto t = DbfTable::openFile(cesta, &chyba);
    QVERIFY2(t, qPrintable(chyba.message));
    // Neither the count nor the end of the file may show a trace of the failed third record.
    QCOMPARE(t->physicalCount(), 2);
    QVERIFY(!t->damage().isError());
}

void TestPlnyDisk::opravaNicNezapise_data()
{
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<int>("mez");
    // At some 330 bytes a record, 200 records make about 66,000 bytes against a limit of 4096; the
    // 10 records below make about 3,300 against 1024.
    QTest::newRow("larger than the write buffer") << 200 << 4096;
    // Written into the buffer whole: only the flush before the rename fails.
    QTest::newRow("smaller than the write buffer") << 10 << 1024;
}

void TestPlnyDisk::opravaNicNezapise()
{
    QFETCH(int, zaznamu);
    QFETCH(int, mez);
    QTemporaryDir dir;
    const QString soubor = Penezenka::kSoubor;
    QStringList radky;
    for (int i = 1; i <= zaznamu; ++i)
        radky.append(QStringLiteral("1.1.2004|Nákup %1|-%1").arg(i));
    QVERIFY(TestTabulky::zaloz(dir.path(), soubor, Penezenka::pole(), {"DATUM", "POPIS", "CASTKA"}, radky));
    const QString cil = dir.filePath(QStringLiteral("opravena.dbf"));
    const QStringList pred = soubory(dir.path());

    const int vysledek = PlnyDisk::spustProgram(
        mez, KVDBF_PATH, {"repair", QFile::encodeName(dir.filePath(soubor)), QFile::encodeName(cil)});
    QVERIFY(vysledek != 0);
    QVERIFY(!QFileInfo::exists(cil));
    // The same listing as before means that no temporary file is left either.
    QCOMPARE(soubory(dir.path()), pred);

    // With room it writes the copy.
    QCOMPARE(PlnyDisk::spustProgram(1 << 30, KVDBF_PATH,
                                    {"repair", QFile::encodeName(dir.filePath(soubor)), QFile::encodeName(cil)}),
             0);
    // A table without damage is copied byte for byte.
    QCOMPARE(obsah(cil), obsah(dir.filePath(soubor)));
}

void TestPlnyDisk::tabulkaZeSablonyNevznikne()
{
    QTemporaryDir dir;
    const QString sablona = dir.filePath(QStringLiteral("ucet.dbf"));
    DataError chyba;
    QVERIFY(DbfTable::create(sablona, Cile::poleUctu(), &chyba));
    const QString ucet = dir.filePath(QStringLiteral("1230800.dbf"));
    // A DBF header takes 32 bytes, 32 more for each field and a closing byte, so even a table with
    // one field needs 65 and cannot fit into 64.
    const int vysledek = PlnyDisk::spust(64, [&] {
        DataError e;
        if (Katalog::kopirujTabulku(sablona, ucet, &e))
            return 1;
        return e.message.contains(QStringLiteral("disk je plný")) ? 0 : 2;
    });
    QCOMPARE(vysledek, 0);
    // Only the template is left: a failed copy must not leave an account table under its final
    // name.
    QCOMPARE(soubory(dir.path()), QStringList{QStringLiteral("ucet.dbf")});
}

QTEST_GUILESS_MAIN(TestPlnyDisk)
#include "TestPlnyDisk.moc"
