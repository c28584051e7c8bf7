// Faults a household's computer meets during a restore: a bit error in the
// archive, a full disk, a process killed while the restored tables are moved
// into place. Each leaves the tables either all old or all restored.

#include <QTemporaryDir>
#include <QTest>

#include "../common/PlnyDisk.h"
#include "ArchivFormat.h"
#include "ObnovaTransakce.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

namespace {

// Three tables: one that compresses, one that does not (stored raw), one small.
const QList<QPair<QString, QByteArray>>& nove()
{
    static const QList<QPair<QString, QByteArray>> soubory{{QStringLiteral("rodina.dbf"), tableBytes(50000)},
                                                           {QStringLiteral("obrazek.dbf"), randomBytes(40000, 7)},
                                                           {QStringLiteral("auta.dbf"), QByteArray("auta z archivu")}};
    return soubory;
}

// The archive of the new tables, as the backup dialog writes it (with the file list).
QByteArray archiv(const QTemporaryDir& tmp)
{
    const QString zdroj = tmp.filePath(QStringLiteral("zdroj"));
    for (const auto& [jmeno, data] : nove())
        writeFile(zdroj + QLatin1Char('/') + jmeno, data);
    TBackupFile zaloha;
    zaloha.setSaveFileID(true);
    zaloha.setCompressionLevel(clFastest);
    const QString cesta = tmp.filePath(QStringLiteral("a.bkv"));
    if (!zaloha.Backup({zdroj + QStringLiteral("/*")}, cesta))
        return {};
    return readFile(cesta);
}

// The Data folder before the restore: older tables of the same names.
QString data(const QTemporaryDir& tmp)
{
    const QString slozka = tmp.filePath(QStringLiteral("Data"));
    for (const auto& [jmeno, obsah] : nove())
        writeFile(slozka + QLatin1Char('/') + jmeno, "stara " + jmeno.toLatin1());
    return slozka;
}

QMap<QString, QByteArray> stav(const QString& slozka)
{
    QMap<QString, QByteArray> m;
    for (const QString& f : QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System))
        m.insert(f, readFile(slozka + QLatin1Char('/') + f));
    return m;
}

QMap<QString, QByteArray> obnovene()
{
    QMap<QString, QByteArray> m;
    for (const auto& [jmeno, obsah] : nove())
        m.insert(jmeno, obsah);
    return m;
}

bool obnov(const QString& archiv, const QString& slozka, QString* zprava = nullptr)
{
    TBackupFile obnova;
    const bool ok = obnova.Restore(archiv, slozka);
    if (zprava)
        *zprava = obnova.errorMessage();
    return ok;
}

} // namespace

class TestZalohaChyby : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void celyArchivSeObnovi();
    void chybaBituSeNeobnovi_data();
    void chybaBituSeNeobnovi();
    void kontrolaJeProStareCtenarePrazdna();
    void plnyDiskNechaStareTabulky_data();
    void plnyDiskNechaStareTabulky();
    void prerusenePresunySeDokonci_data();
    void prerusenePresunySeDokonci();
    void zbytkyPrerusene();
};

void TestZalohaChyby::celyArchivSeObnovi()
{
    QTemporaryDir tmp;
    const QByteArray a = archiv(tmp);
    QVERIFY(!a.isEmpty());
    const Parsed p = parse(a);
    QVERIFY(p.ok);
    // The incompressible table went raw, each raw block followed by its check.
    bool surovy = false;
    for (const Entry& e : p.entries)
        for (qsizetype i = 0; i < e.blocks.size(); ++i)
            if (e.blocks[i] < 0) {
                surovy = true;
                QVERIFY(i + 1 < e.blocks.size());
                QCOMPARE(e.blocks[i + 1], ArchivFormat::kDelkaKontroly);
            }
    QVERIFY(surovy);
    // A reader that knows nothing of the checks reads every file as it was.
    for (const Entry& e : p.entries) {
        const QString jmeno = QFileInfo(QString::fromLatin1(e.name)).fileName();
        if (obnovene().contains(jmeno))
            QCOMPARE(e.data, obnovene().value(jmeno));
    }
    const QString slozka = data(tmp);
    QString zprava;
    QVERIFY2(obnov(tmp.filePath(QStringLiteral("a.bkv")), slozka, &zprava), qPrintable(zprava));
    QCOMPARE(stav(slozka), obnovene());
}

void TestZalohaChyby::chybaBituSeNeobnovi_data()
{
    QTest::addColumn<QByteArray>("hledany"); // bytes of the archive that get the bit error
    QTest::addColumn<int>("bit");
    // A stored name that still is a name: "auta" becomes "quta" or "`uta".
    QTest::newRow("jméno") << QByteArray("/auta.dbf") << 1 * 8 + 4;
    QTest::newRow("jméno, jiný bit") << QByteArray("/auta.dbf") << 1 * 8 + 0;
    // The data of a raw block.
    QTest::newRow("uložený blok") << nove().at(1).second.mid(20000, 16) << 3;
}

void TestZalohaChyby::chybaBituSeNeobnovi()
{
    QFETCH(QByteArray, hledany);
    QFETCH(int, bit);
    QTemporaryDir tmp;
    QByteArray a = archiv(tmp);
    const qsizetype kde = a.lastIndexOf(hledany);
    QVERIFY(kde > 0);
    a[kde + bit / 8] = char(a[kde + bit / 8] ^ (1 << (bit % 8)));
    const QString cesta = tmp.filePath(QStringLiteral("vadny.bkv"));
    QVERIFY(writeFile(cesta, a));
    const QString slozka = data(tmp);
    const auto pred = stav(slozka);
    QString zprava;
    QVERIFY(!obnov(cesta, slozka, &zprava));
    QVERIFY2(zprava.contains(QStringLiteral("poškozený")), qPrintable(zprava));
    QCOMPARE(stav(slozka), pred);
}

void TestZalohaChyby::kontrolaJeProStareCtenarePrazdna()
{
    // A reader that knows nothing of the check inflates it to no bytes.
    const QByteArray k = ArchivFormat::kontrolaBloku(0xDEADBEEF);
    QCOMPARE(k.size(), ArchivFormat::kDelkaKontroly);
    QByteArray ven(16, '\0');
    uLongf delka = uLongf(ven.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(ven.data()), &delka, reinterpret_cast<const Bytef*>(k.constData()),
                        uLong(k.size())),
             Z_OK);
    QCOMPARE(delka, uLongf(0));
    QCOMPARE(ArchivFormat::crcKontroly(k.constData(), int(k.size())), std::optional<quint32>(0xDEADBEEF));
    // A stream of the same length that is no check is not taken for one.
    QByteArray jiny = k;
    jiny[2 + 35] = 1;
    QVERIFY(!ArchivFormat::crcKontroly(jiny.constData(), int(jiny.size())));
}

void TestZalohaChyby::plnyDiskNechaStareTabulky_data()
{
    QTest::addColumn<int>("mez");
    QTest::newRow("při zápisu bloku") << 30000;
    // The small table fits the write buffer: only its flush on close fails.
    QTest::newRow("při zavření") << 8;
}

void TestZalohaChyby::plnyDiskNechaStareTabulky()
{
    QFETCH(int, mez);
    QTemporaryDir tmp;
    QVERIFY(!archiv(tmp).isEmpty());
    const QString slozka = data(tmp);
    const auto pred = stav(slozka);
    const QString cesta = tmp.filePath(QStringLiteral("a.bkv"));
    const int vysledek = PlnyDisk::spust(mez, [&] {
        QString zprava;
        if (obnov(cesta, slozka, &zprava))
            return 1;
        return zprava.contains(QStringLiteral("disk je plný")) ? 0 : 2;
    });
    QCOMPARE(vysledek, 0);
    QCOMPARE(stav(slozka), pred);
}

void TestZalohaChyby::prerusenePresunySeDokonci_data()
{
    QTest::addColumn<int>("presunu"); // moves done before the kill
    for (int i = 0; i <= 3; ++i)
        QTest::addRow("po %d přesunech", i) << i;
}

void TestZalohaChyby::prerusenePresunySeDokonci()
{
    QFETCH(int, presunu);
    QTemporaryDir tmp;
    QVERIFY(!archiv(tmp).isEmpty());
    const QString slozka = data(tmp);
    const QString cesta = tmp.filePath(QStringLiteral("a.bkv"));
    static int konec;
    konec = presunu;
    const pid_t pid = fork();
    if (pid == 0) {
        ObnovaTransakce::poPresunu = [](int n) {
            if (n >= konec)
                _exit(9);
        };
        obnov(cesta, slozka);
        _exit(0);
    }
    QCOMPARE(PlnyDisk::cekej(pid), 9);
    // Killed: hidden files (the journal, restored or replaced tables) wait beside the tables.
    QVERIFY(stav(slozka).size() > nove().size());
    QVERIFY(!ObnovaTransakce::dokonciPrerusenou(slozka).isEmpty());
    QCOMPARE(stav(slozka), obnovene());
    QVERIFY(ObnovaTransakce::dokonciPrerusenou(slozka).isEmpty()); // nothing left to do
}

void TestZalohaChyby::zbytkyPrerusene()
{
    // A restore killed before its moves leaves only its temporary files; they go.
    QTemporaryDir tmp;
    const QString slozka = data(tmp);
    const auto pred = stav(slozka);
    writeFile(slozka + QStringLiteral("/.kvobnova-0123456789abcdef"), "napůl obnovená tabulka");
    QVERIFY(ObnovaTransakce::dokonciPrerusenou(slozka).isEmpty());
    QCOMPARE(stav(slozka), pred);
}

QTEST_GUILESS_MAIN(TestZalohaChyby)
#include "TestZalohaChyby.moc"
