// A program killed while it appends records leaves a table that opens and
// holds, whole and unchanged, every record whose post had returned.
#include "CrashZaznam.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "PenezenkaData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class TestDbfCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedWriterKeepsPostedRecords_data();
    void killedWriterKeepsPostedRecords();

private:
    // Checks the table after a kill; returns its record count, or -1 after a failed check.
    int checkTable(const QString& path, int confirmed, const QString& round);
};

namespace {

// Reads the writer's lines "n\n"; each is a post that had returned.
QList<int> confirmedNumbers(const QByteArray& out)
{
    QList<int> numbers;
    for (const QByteArray& line : out.split('\n')) {
        bool ok = false;
        const int n = line.toInt(&ok);
        if (ok)
            numbers.append(n);
    }
    return numbers;
}

} // namespace

int TestDbfCrash::checkTable(const QString& path, int confirmed, const QString& round)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s: cannot read the table", qPrintable(round));
        return -1;
    }
    // Strict mode refuses a count beyond the records: the count must never run ahead.
    QBuffer bytes;
    bytes.setData(file.readAll());
    bytes.open(QIODevice::ReadOnly);
    DataError e;
    auto t = DbfTable::open(&bytes, Penezenka::kSoubor, &e, DbfTable::Mode::Strict);
    if (!t) {
        qWarning("%s: %s", qPrintable(round), qPrintable(e.message));
        return -1;
    }
    const int count = t->physicalCount();
    // The post the kill interrupted may or may not be in; nothing beyond it.
    if (count < confirmed || count > confirmed + 1) {
        qWarning("%s: %d records in the table, %d posts had returned", qPrintable(round), count, confirmed);
        return -1;
    }
    const int datum = t->fieldIndex("DATUM"), popis = t->fieldIndex("POPIS"), castka = t->fieldIndex("CASTKA"),
              osoba = t->fieldIndex("OSOBA"), poznamka = t->fieldIndex("POZNAMKA");
    for (int row = 0; row < count; ++row) {
        const CrashZaznam z = CrashZaznam::cislo(row);
        const bool whole = !t->isDeleted(row) && t->date(row, datum) == z.datum && t->text(row, popis) == z.popis &&
                           t->castka(row, castka) == z.castka && t->text(row, osoba) == z.osoba &&
                           t->text(row, poznamka) == z.poznamka;
        if (!whole) {
            qWarning("%s: record %d is not what was posted: %s | %s | %s", qPrintable(round), row,
                     qPrintable(t->text(row, datum)), qPrintable(t->text(row, popis)),
                     qPrintable(t->text(row, castka)));
            return -1;
        }
    }
    // The program's own open (lenient, through the file) sees the same count.
    auto again = DbfTable::openFile(path, &e);
    if (!again || again->physicalCount() != count) {
        qWarning("%s: the table does not open as a file with %d records", qPrintable(round), count);
        return -1;
    }
    return count;
}

void TestDbfCrash::killedWriterKeepsPostedRecords_data()
{
    QTest::addColumn<bool>("waitForWrites"); // kill only once the writer has posted
    QTest::addColumn<int>("maxDelayMs");
    QTest::newRow("killed while appending") << true << 8;
    QTest::newRow("killed at any moment, also starting") << false << 25;
}

void TestDbfCrash::killedWriterKeepsPostedRecords()
{
    QFETCH(bool, waitForWrites);
    QFETCH(int, maxDelayMs);
    constexpr int kRounds = 20;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(Penezenka::kSoubor);
    DataError e;
    QVERIFY2(DbfTable::create(path, Penezenka::pole(), &e), qPrintable(e.message));

    // A failure names its seed; KVELBOR_CRASH_SEED replays its kill points,
    // KVELBOR_CRASH_DELAY_MS kills every round after that many milliseconds.
    bool fixedSeed = false;
    const quint32 envSeed = quint32(qEnvironmentVariableIntValue("KVELBOR_CRASH_SEED", &fixedSeed));
    const quint32 seed = fixedSeed ? envSeed : QRandomGenerator::global()->generate();
    bool fixedDelay = false;
    const int delayMs = qEnvironmentVariableIntValue("KVELBOR_CRASH_DELAY_MS", &fixedDelay);
    QRandomGenerator rng(seed);
    int confirmed = 0; // records the writers were told are stored
    int killedWhilePosting = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int delay = fixedDelay ? delayMs : int(rng.bounded(maxDelayMs + 1));
        const QString where =
            QStringLiteral("round %1, KVELBOR_CRASH_SEED=%2 (killed after %3 ms)").arg(round).arg(seed).arg(delay);
        QProcess writer;
        writer.start(QStringLiteral(WRITER_PATH), {dir.path()});
        QVERIFY2(writer.waitForStarted(), qPrintable(where));
        if (waitForWrites)
            QVERIFY2(writer.waitForReadyRead(5000), qPrintable(where + QStringLiteral(": the writer posts nothing")));
        QThread::msleep(delay);
        writer.kill(); // SIGKILL: no chance to finish a write
        QVERIFY(writer.waitForFinished(5000));
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit,
                 qPrintable(where + QStringLiteral(": the writer stopped by itself: ") +
                            QString::fromLocal8Bit(writer.readAllStandardError())));

        const QList<int> numbers = confirmedNumbers(writer.readAllStandardOutput());
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], confirmed + i); // each writer goes on where the table ends
        confirmed += int(numbers.size());

        const int count = checkTable(path, confirmed, where);
        QVERIFY2(count >= 0, qPrintable(where));
        if (count > confirmed)
            ++killedWhilePosting;
        // A record stored but not yet confirmed is kept; the next writer numbers on from it.
        confirmed = count;
    }
    qInfo("%d records after %d kills; %d kills fell between a write and its confirmation", confirmed, kRounds,
          killedWhilePosting);
}

QTEST_GUILESS_MAIN(TestDbfCrash)
#include "TestDbfCrash.moc"
