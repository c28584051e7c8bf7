/*
 * Checks the window-free calculations behind the backup dialogs, one table of cases for each
 * function of PomocZalohy: sizes in kilobytes, lines of the archive's contents, removable devices,
 * floppy targets and redrawing of the progress bar. Each _data() slot fills the rows that the slot
 * of the same name then runs through one by one. Answers from the system come from lambdas, so the
 * results do not depend on the machine.
 */
#include <QMap>
#include <QTest>

#include "DosDatum.h"
#include "PomocZalohy.h"

// What the backup dialogs compute without a window.
class TestZalohaPomoc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kilobajty_data();
    void kilobajty();
    void radekObsahu_data();
    void radekObsahu();
    void vymenneZarizeni_data();
    void vymenneZarizeni();
    void cilNaDisketu_data();
    void cilNaDisketu();
    void prekresleniPrubehu_data();
    void prekresleniPrubehu();
};

void TestZalohaPomoc::kilobajty_data()
{
    // The casts in the rows are needed because QTest requires each value to have exactly the type
    // of its column.
    QTest::addColumn<qint64>("bajty");
    QTest::addColumn<qint64>("kb");
    QTest::newRow("nothing") << qint64(0) << qint64(0);
    QTest::newRow("just under half") << qint64(511) << qint64(0);
    // Ties go to the even neighbour: 512 / 1024 is 0.5 and gives 0, 1.5 gives 2, and 2.5 gives 2
    // again.
    QTest::newRow("half, to even 0") << qint64(512) << qint64(0);
    QTest::newRow("just over half") << qint64(513) << qint64(1);
    QTest::newRow("one and a half, to even 2") << qint64(1536) << qint64(2);
    QTest::newRow("two and a half, to even 2") << qint64(2560) << qint64(2);
    // The largest signed 32-bit number, a hair under 2097152 KB, rounds up without overflow
    // because the calculation is done in 64 bits.
    QTest::newRow("largest header total") << qint64(2147483647) << qint64(2097152);
}

void TestZalohaPomoc::kilobajty()
{
    QFETCH(qint64, bajty);
    QFETCH(qint64, kb);
    QCOMPARE(PomocZalohy::kilobajty(bajty), kb);
}

void TestZalohaPomoc::radekObsahu_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QString>("ukazano");
    // The time of day is packed along with the date but must not appear in the line shown.
    const qint32 datum = DosDatum::pack(QDateTime(QDate(2004, 6, 15), QTime(13, 45, 30)));
    QTest::newRow("a table") << QStringLiteral("c:\\kv2004\\data\\ucty.dbf\t%1=1234").arg(datum)
                             << QStringLiteral("c:\\kv2004\\data\\ucty.dbf ze dne 15.6.2004, 1234 bytů");
    // Date and size have to be found from the end of the line, since the name may itself contain
    // both separators.
    QTest::newRow("'=' and tab in the name") << QStringLiteral("/data/a=b\tc.dbf\t%1=0").arg(datum)
                                             << QStringLiteral("/data/a=b\tc.dbf ze dne 15.6.2004, 0 bytů");
    QTest::newRow("impossible date") << QStringLiteral("x.dbf\t0=5") << QStringLiteral("x.dbf ze dne , 5 bytů");
    // A line that does not have the expected form is shown unchanged, as is one whose size is not
    // a number.
    QTest::newRow("no date and size") << QStringLiteral("jen text") << QStringLiteral("jen text");
    QTest::newRow("size not a number") << QStringLiteral("x.dbf\t1=abc") << QStringLiteral("x.dbf\t1=abc");
}

void TestZalohaPomoc::radekObsahu()
{
    QFETCH(QString, radek);
    QFETCH(QString, ukazano);
    QCOMPARE(PomocZalohy::radekObsahu(radek), ukazano);
}

void TestZalohaPomoc::vymenneZarizeni_data()
{
    QTest::addColumn<QByteArray>("zarizeni");
    QTest::addColumn<bool>("vymenne");
    QTest::newRow("USB stick partition") << QByteArray("/dev/sdb1") << true;
    QTest::newRow("USB stick whole") << QByteArray("/dev/sdb") << true;
    QTest::newRow("fixed disk partition") << QByteArray("/dev/sda2") << false;
    QTest::newRow("SD card partition") << QByteArray("/dev/mmcblk0p1") << true;
    QTest::newRow("NVMe partition") << QByteArray("/dev/nvme0n1p2") << false;
    QTest::newRow("floppy") << QByteArray("/dev/fd0") << true;
    QTest::newRow("not a device (tmpfs)") << QByteArray("tmpfs") << false;
    QTest::newRow("device unknown to sysfs") << QByteArray("/dev/mapper/root") << false;
}

// sysfs as a stand-in: a partition has no flag of its own.
void TestZalohaPomoc::vymenneZarizeni()
{
    QFETCH(QByteArray, zarizeni);
    QFETCH(bool, vymenne);
    // Just whole disks have an entry, so a partition must be traced to its disk: sdb1 to sdb, but
    // mmcblk0p1 to mmcblk0 and nvme0n1p2 to nvme0n1. For a path not listed, value() returns an
    // empty array, which has to count as not removable.
    const QMap<QString, QByteArray> sys{
        {QStringLiteral("/sys/class/block/sda/removable"), "0\n"},
        {QStringLiteral("/sys/class/block/sdb/removable"), "1\n"},
        {QStringLiteral("/sys/class/block/mmcblk0/removable"), "1\n"},
        {QStringLiteral("/sys/class/block/nvme0n1/removable"), "0\n"},
        {QStringLiteral("/sys/class/block/fd0/removable"), "1\n"},
    };
    QCOMPARE(PomocZalohy::vymenneZarizeni(zarizeni, [&](const QString& soubor) { return sys.value(soubor); }), vymenne);
}

void TestZalohaPomoc::cilNaDisketu_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<bool>("vymenne");
    QTest::addColumn<bool>("disketa");
    QTest::newRow("A:") << QStringLiteral("A:\\zaloha.bkv") << false << true;
    QTest::newRow("a: small letter") << QStringLiteral("a:/zaloha.bkv") << false << true;
    // The drive letter counts at the start of the path and nowhere else.
    QTest::newRow("a folder named A on a fixed disk") << QStringLiteral("/home/A:b/z.bkv") << false << false;
    QTest::newRow("removable media") << QStringLiteral("/media/usb/z.bkv") << true << true;
    QTest::newRow("fixed disk") << QStringLiteral("/home/z.bkv") << false << false;
}

void TestZalohaPomoc::cilNaDisketu()
{
    QFETCH(QString, cesta);
    QFETCH(bool, vymenne);
    QFETCH(bool, disketa);
    // Records which path the media question was asked about.
    QString dotaz;
    const bool vysledek = PomocZalohy::cilNaDisketu(cesta, [&](const QString& c) {
        dotaz = c;
        return vymenne;
    });
    QCOMPARE(vysledek, disketa);
    // For drive A: the letter already decides, so the test leaves open whether the question is
    // asked at all.
    if (!cesta.startsWith(QLatin1String("a:"), Qt::CaseInsensitive))
        QCOMPARE(dotaz, cesta);
}

void TestZalohaPomoc::prekresleniPrubehu_data()
{
    // Each redraw of the bar costs the archive work time: it moves at most
    // every 50 ms, but always at the start and at the end.
    QTest::addColumn<int>("posledni");
    QTest::addColumn<int>("procenta");
    QTest::addColumn<qint64>("uplynulo");
    QTest::addColumn<bool>("prekreslit");
    // The value falls from 50 to 0 with no time elapsed, as when a new run begins, and is still
    // drawn.
    QTest::newRow("start") << 50 << 0 << qint64(0) << true;
    QTest::newRow("end") << 40 << 100 << qint64(1) << true;
    QTest::newRow("too soon") << 40 << 41 << qint64(49) << false;
    // 50 ms is the first value that passes; 49 in the row before does not.
    QTest::newRow("in time") << 40 << 41 << qint64(50) << true;
    // Even after 500 ms an unchanged value is not drawn again.
    QTest::newRow("same value") << 41 << 41 << qint64(500) << false;
}

void TestZalohaPomoc::prekresleniPrubehu()
{
    QFETCH(int, posledni);
    QFETCH(int, procenta);
    QFETCH(qint64, uplynulo);
    QFETCH(bool, prekreslit);
    QCOMPARE(PomocZalohy::prekreslit(posledni, procenta, uplynulo), prekreslit);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestZalohaPomoc)
#include "TestZalohaPomoc.moc"
