// The file format: exact bytes, Windows-1250 text, values as other programs
// store them, and damaged files.
#include "Cp1250.h"
#include "DbfTable.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A header by hand: version, count, header length, record length, fields.
QByteArray header(unsigned char version, quint32 count, quint16 headerLen, quint16 recordLen,
                  const QList<QByteArray>& fields)
{
    QByteArray h(32, '\0');
    h[0] = char(version);
    h[4] = char(count & 0xFF), h[5] = char((count >> 8) & 0xFF), h[6] = char((count >> 16) & 0xFF),
    h[7] = char(count >> 24);
    h[8] = char(headerLen & 0xFF), h[9] = char(headerLen >> 8);
    h[10] = char(recordLen & 0xFF), h[11] = char(recordLen >> 8);
    for (const QByteArray& f : fields)
        h += f;
    return h;
}

// One 32-byte field descriptor.
QByteArray field(const char* name, char type, int len, int dec = 0)
{
    QByteArray d(32, '\0');
    qstrncpy(d.data(), name, 11);
    d[11] = type;
    d[16] = char(len);
    d[17] = char(dec);
    return d;
}

std::shared_ptr<DbfTable> openBytes(QBuffer& buf, const QByteArray& bytes, DataError* e,
                                    DbfTable::Mode mode = DbfTable::Mode::Lenient)
{
    buf.setData(bytes);
    buf.open(QIODevice::ReadWrite);
    return DbfTable::open(&buf, QStringLiteral("test.dbf"), e, mode);
}

} // namespace

class TestDbfTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exactBytesOfASmallTable();
    void czechTextSurvivesTheFile();
    void cp1250Lowercase();
    void damagedFiles_data();
    void damagedFiles();
    void countBeyondTheFile();
    void valuesAsOtherProgramsStoreThem_data();
    void valuesAsOtherProgramsStoreThem();
    void numberFormatting_data();
    void numberFormatting();
    void foreignTableWithIndexFlagAndFloatField();
    void appendWritesRecordBeforeCount();
    void dropLastKeepsTheFileSmall();
    void wideNumericFieldReadsBack();
};

void TestDbfTable::exactBytesOfASmallTable()
{
    // One C(10) field and one record: 32 header + 32 field + 1 terminator
    // + 11 record + 1 end mark.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"JMENO", 'C', 10}}, &e));
    {
        auto t = DbfTable::openFile(path, &e);
        QVERIFY2(t, qPrintable(e.message));
        QByteArray rec = t->blankRecord();
        memcpy(rec.data() + 1, "Eva", 3);
        QCOMPARE(t->append(rec, &e), 0);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QCOMPARE(b.size(), 77);
    QCOMPARE(uchar(b[0]), uchar(0x03));
    QCOMPARE(uchar(b[4]), uchar(1)); // record count
    QCOMPARE(uchar(b[8]) | uchar(b[9]) << 8, 65);
    QCOMPARE(uchar(b[10]) | uchar(b[11]) << 8, 11);
    QCOMPARE(uchar(b[29]), uchar(0xC8)); // Windows-1250
    QCOMPARE(b.mid(32, 5), QByteArray("JMENO"));
    QCOMPARE(b[32 + 11], 'C');
    QCOMPARE(uchar(b[64]), uchar(0x0D));
    QCOMPARE(b.mid(65, 11), QByteArray(" Eva       "));
    QCOMPARE(uchar(b[76]), uchar(0x1A));
    // A second table with the same field refuses to overwrite it.
    QVERIFY(!DbfTable::create(path, {{"JMENO", 'C', 10}}, &e));
    QCOMPARE(e.code, DataError::Exists);
}

void TestDbfTable::czechTextSurvivesTheFile()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŘŠČŽÝÁÍÉÚŮĚŇŤĎ");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cz.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"POPIS", 'C', 60}}, &e));
    {
        auto t = DbfTable::openFile(path, &e);
        QByteArray rec = t->blankRecord();
        QVERIFY(Cp1250::encodeInto(text, rec.data() + 1, text.size()));
        QCOMPARE(t->append(rec, &e), 0);
    }
    auto t = DbfTable::openFile(path, &e);
    QCOMPARE(t->text(0, 0), text);
    // One byte per character in the file.
    QCOMPARE(t->raw(0, 0).left(6), QByteArray("P\xF8\xEDli\x9A"));
    QVERIFY(!Cp1250::representable(QStringLiteral("日本")));
    QCOMPARE(Cp1250::encode(QStringLiteral("a€b")), QByteArray("a\x80" "b"));
}

void TestDbfTable::cp1250Lowercase()
{
    QCOMPARE(Cp1250::decode(Cp1250::toLower(Cp1250::encode(QStringLiteral("ÚČTY.DBF Žluťoučký ŘÍZENÍ ĽŠ")))),
             QStringLiteral("účty.dbf žluťoučký řízení ľš"));
}

void TestDbfTable::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    const QByteArray ok = header(0x03, 0, 65, 11, {field("JMENO", 'C', 10)}) + '\r';
    QTest::newRow("empty file") << QByteArray() << int(DataError::BadHeader);
    QTest::newRow("31 bytes") << ok.left(31) << int(DataError::BadHeader);
    QTest::newRow("dBASE II") << (QByteArray(1, '\x02') + ok.mid(1)) << int(DataError::BadHeader);
    QTest::newRow("header length below one field")
        << header(0x03, 0, 40, 11, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("header longer than the file")
        << header(0x03, 0, 4000, 11, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("fields wider than the record")
        << header(0x03, 0, 65, 5, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("record length zero")
        << header(0x03, 0, 65, 0, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("no field") << header(0x03, 0, 65, 11, {QByteArray(1, '\r') + QByteArray(31, '\0')}) + '\r'
                              << int(DataError::BadHeader);
}

void TestDbfTable::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QBuffer buf;
    DataError e;
    auto t = openBytes(buf, bytes, &e);
    QVERIFY(!t);
    QCOMPARE(int(e.code), code);
    QVERIFY2(e.message.startsWith(QStringLiteral("„test.dbf“: ")), qPrintable(e.message));
}

void TestDbfTable::countBeyondTheFile()
{
    // The header promises 5 records, the file holds 2 and half of a third.
    QByteArray bytes = header(0x03, 5, 65, 11, {field("JMENO", 'C', 10)}) + '\r';
    bytes += QByteArray(" Adam      " " B\xE1" "ra      " " Ci");
    QBuffer b1, b2;
    DataError e;
    QVERIFY(!openBytes(b1, bytes, &e, DbfTable::Mode::Strict));
    QCOMPARE(e.code, DataError::BadHeader);
    auto t = openBytes(b2, bytes, &e, DbfTable::Mode::Lenient);
    QVERIFY(t);
    QCOMPARE(t->physicalCount(), 2);
    QCOMPARE(t->text(1, 0), QStringLiteral("Bára"));
    QCOMPARE(t->warnings().size(), 1);
}

void TestDbfTable::valuesAsOtherProgramsStoreThem_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QDate>("expectedDate");
    QTest::addColumn<bool>("numberNull");
    QTest::addColumn<double>("expectedNumber");
    QTest::newRow("normal") << QByteArray("20040615") << QByteArray("   -12.50") << QDate(2004, 6, 15) << false << -12.5;
    QTest::newRow("blanks") << QByteArray("        ") << QByteArray("         ") << QDate() << true << 0.0;
    QTest::newRow("zeros, asterisks") << QByteArray("00000000") << QByteArray("*********") << QDate() << true << 0.0;
    QTest::newRow("31 February, letters") << QByteArray("20040231") << QByteArray("   12a.50") << QDate() << true << 0.0;
    QTest::newRow("digits with blanks, comma") << QByteArray("2004 6 1") << QByteArray("    12,25") << QDate() << false << 12.25;
    QTest::newRow("leap day, a real zero") << QByteArray("20040229") << QByteArray("        0") << QDate(2004, 2, 29) << false << 0.0;
    QTest::newRow("NULs, plus sign") << QByteArray(8, '\0') << QByteArray("     +7.5") << QDate() << false << 7.5;
}

void TestDbfTable::valuesAsOtherProgramsStoreThem()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, number);
    QFETCH(QDate, expectedDate);
    QFETCH(bool, numberNull);
    QFETCH(double, expectedNumber);
    QByteArray bytes = header(0x03, 1, 97, 18, {field("DATUM", 'D', 8), field("CASTKA", 'N', 9, 2)}) + '\r';
    bytes += ' ' + date + number + '\x1A';
    QBuffer buf;
    DataError e;
    auto t = openBytes(buf, bytes, &e);
    QVERIFY2(t, qPrintable(e.message));
    QCOMPARE(t->date(0, 0), expectedDate);
    bool isNull = false;
    QCOMPARE(t->number(0, 1, &isNull), expectedNumber);
    QCOMPARE(isNull, numberNull);
    QCOMPARE(t->text(0, 1).isEmpty(), numberNull);
}

void TestDbfTable::numberFormatting_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected"); // empty: does not fit
    QTest::newRow("just fits N(8,2)") << 99999.99 << 8 << 2 << QByteArray("99999.99");
    QTest::newRow("one digit more") << 123456.78 << 8 << 2 << QByteArray();
    QTest::newRow("rounds to the decimals") << 1234.567 << 10 << 2 << QByteArray("   1234.57");
    QTest::newRow("negative") << -80.0 << 10 << 2 << QByteArray("    -80.00");
    QTest::newRow("no negative zero") << -0.001 << 6 << 2 << QByteArray("  0.00");
    QTest::newRow("whole numbers") << 15320.0 << 7 << 0 << QByteArray("  15320");
    QTest::newRow("infinity") << qInf() << 10 << 2 << QByteArray();
}

void TestDbfTable::numberFormatting()
{
    QFETCH(double, value);
    QFETCH(int, length);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);
    DbfField f;
    f.type = 'N';
    f.length = length;
    f.decimals = decimals;
    QByteArray out(length, 'x');
    const bool fits = DbfTable::formatNumber(value, f, out.data());
    QCOMPARE(fits, !expected.isEmpty());
    if (fits)
        QCOMPARE(out, expected);
}

void TestDbfTable::foreignTableWithIndexFlagAndFloatField()
{
    // dBASE IV with the production index flag and an F field.
    QByteArray bytes = header(0x04, 1, 97, 20, {field("NAZEV", 'C', 9), field("CENA", 'F', 10, 3)}) + '\r';
    bytes[28] = 1;
    bytes += QByteArray(" Lednice     1999.900") + '\x1A';
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZARUKY.DBF"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    DataError e;
    {
        auto t = DbfTable::openFile(path, &e);
        QVERIFY2(t, qPrintable(e.message));
        QCOMPARE(t->text(0, 0), QStringLiteral("Lednice"));
        QCOMPARE(t->number(0, 1), 1999.9);
        QVERIFY(t->markDeleted(0, &e));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    QCOMPARE(int(after[28]), 0); // our writes leave the old index behind
    QCOMPARE(after[97], '*');
}

void TestDbfTable::appendWritesRecordBeforeCount()
{
    // A device that refuses the second write (the header) leaves the new
    // record uncounted: the table still opens with the old records only.
    class FailingDevice : public QBuffer
    {
    public:
        int writesLeft = 1;
        qint64 writeData(const char* data, qint64 len) override
        {
            if (writesLeft-- <= 0)
                return -1;
            return QBuffer::writeData(data, len);
        }
    };
    FailingDevice dev;
    dev.setData(DbfTable::emptyTableBytes({{"JMENO", 'C', 10}}));
    dev.open(QIODevice::ReadWrite);
    DataError e;
    auto t = DbfTable::open(&dev, QStringLiteral("t.dbf"), &e);
    QVERIFY(t);
    QCOMPARE(t->append(t->blankRecord(), &e), -1);
    QCOMPARE(e.code, DataError::WriteFailed);
    QCOMPARE(t->physicalCount(), 0);

    QBuffer reread;
    auto again = openBytes(reread, dev.data(), &e);
    QVERIFY(again);
    QCOMPARE(again->physicalCount(), 0);
    QCOMPARE(dev.data().size(), 65 + 11 + 1); // the record and its end mark are in the file
}

void TestDbfTable::dropLastKeepsTheFileSmall()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"P_CELKEM", 'N', 18, 2}}, &e));
    const qint64 empty = QFileInfo(path).size();
    auto t = DbfTable::openFile(path, &e);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t->append(t->blankRecord(), &e), 0);
        QVERIFY(t->dropLast(&e));
    }
    QCOMPARE(t->physicalCount(), 0);
    QCOMPARE(QFileInfo(path).size(), empty);
}

void TestDbfTable::wideNumericFieldReadsBack()
{
    // Wider than any amount, as wide as a field can be written.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.dbf"));
    DataError e;
    QVERIFY(DbfTable::create(path, {{"X", 'N', 250, 200}}, &e));
    auto t = DbfTable::openFile(path, &e);
    QByteArray rec = t->blankRecord();
    DbfField f = t->fields()[0];
    QVERIFY(DbfTable::formatNumber(-1.5, f, rec.data() + f.offset));
    QCOMPARE(t->append(rec, &e), 0);
    bool isNull = true;
    QCOMPARE(t->number(0, 0, &isNull), -1.5);
    QVERIFY(!isNull);
}

QTEST_GUILESS_MAIN(TestDbfTable)
#include "TestDbfTable.moc"
