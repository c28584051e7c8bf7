// The file format: exact bytes, Windows-1250 text, values as other programs
// store them, and damaged files.
#include "Cp1250.h"
#include "DbfTable.h"
#include "RuzneHodnoty.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A header by hand: version, count, header length, record length, fields.
QByteArray header(unsigned char version, quint32 count, quint16 headerLen, quint16 recordLen,
                  const QList<QByteArray>& fields)
{
    // The fixed part is 32 zero bytes, and numbers go in low byte first: 4000 is 0x0FA0 and
    // becomes A0 0F. The 0x0D that ends the field list is not added here, so callers append '\r'
    // themselves.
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
    // With a limit of 11, qstrncpy copies at most 10 characters and ends them with a NUL, so the
    // type byte at offset 11 is out of its reach.
    qstrncpy(d.data(), name, 11);
    d[11] = type;
    // Width and decimals take one byte each, so a value above 255 would wrap.
    d[16] = char(len);
    d[17] = char(dec);
    return d;
}

// The table keeps working on the caller's buffer, so the buffer has to outlive it; the tests
// declare the buffer first. Setting the data has to come before opening, because QBuffer refuses
// setData while open. Read-write access lets a test see whether a refused change touched the
// bytes.
std::shared_ptr<DbfTable> openBytes(QBuffer& buf, const QByteArray& bytes, DataError* e,
                                    DbfTable::Mode mode = DbfTable::Mode::Lenient)
{
    buf.setData(bytes);
    buf.open(QIODevice::ReadWrite);
    return DbfTable::open(&buf, QStringLiteral("test.dbf"), e, mode);
}

} // namespace

// QtTest runs each private slot as a test of its own. A slot ending in _data runs first and fills
// the rows, and its namesake is then called once per row, fetching the columns by name.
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
    void rowsAndFieldsOutsideTheTable();
    void distinctValuesOfAPassInTwoHalves();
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
        // The inner scope releases the table before the file is read back below.
        auto t = DbfTable::openFile(path, &e);
        QVERIFY2(t, qPrintable(e.message));
        // Byte 0 of a record is the deletion flag, so the text of the first field starts at byte
        // 1.
        QByteArray rec = t->blankRecord();
        memcpy(rec.data() + 1, "Eva", 3);
        // append returns the row number of the new record, 0 for the first one, and -1 on failure.
        QCOMPARE(t->append(rec, &e), 0);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QCOMPARE(b.size(), 77);
    QCOMPARE(uchar(b[0]), uchar(0x03));
    QCOMPARE(uchar(b[4]), uchar(1)); // record count
    QCOMPARE(uchar(b[8]) | uchar(b[9]) << 8, 65);
    // 1 flag byte + 10 bytes of text.
    QCOMPARE(uchar(b[10]) | uchar(b[11]) << 8, 11);
    QCOMPARE(uchar(b[29]), uchar(0xC8)); // Windows-1250
    QCOMPARE(b.mid(32, 5), QByteArray("JMENO"));
    QCOMPARE(b[32 + 11], 'C');
    QCOMPARE(uchar(b[64]), uchar(0x0D));
    // The leading space marks a live record; a deleted one has '*' there. The text is padded with
    // blanks to the field width.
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
        // The character count also serves as the byte count, because Windows-1250 uses one byte
        // per character. The 53 characters leave 7 of the 60 bytes blank, and text() has to drop
        // those for the comparison below to hold.
        QVERIFY(Cp1250::encodeInto(text, rec.data() + 1, text.size()));
        QCOMPARE(t->append(rec, &e), 0);
    }
    auto t = DbfTable::openFile(path, &e);
    QCOMPARE(t->text(0, 0), text);
    // One byte per character in the file.
    QCOMPARE(t->raw(0, 0).left(6), QByteArray("P\xF8\xEDli\x9A"));
    QVERIFY(!Cp1250::representable(QStringLiteral("日本")));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the b would become part of the number after \x.
    QCOMPARE(Cp1250::encode(QStringLiteral("a€b")), QByteArray("a\x80"
                                                               "b"));
}

void TestDbfTable::cp1250Lowercase()
{
    // Lowercasing works on the encoded bytes, where no single offset fits: Ú to ú is DA to FA, Š
    // to š is 8A to 9A, and Ľ to ľ is BC to BE. Letters already small, blanks and the full stop
    // must come through unchanged.
    QCOMPARE(Cp1250::decode(Cp1250::toLower(Cp1250::encode(QStringLiteral("ÚČTY.DBF Žluťoučký ŘÍZENÍ ĽŠ")))),
             QStringLiteral("účty.dbf žluťoučký řízení ľš"));
}

void TestDbfTable::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    // A well-formed empty table: header length 65 = 32 + 32 + 1, record length 11 = 1 + 10. The
    // rows below each spoil one aspect of it, so a refusal can be traced to that aspect.
    const QByteArray ok = header(0x03, 0, 65, 11, {field("JMENO", 'C', 10)}) + '\r';
    QTest::newRow("empty file") << QByteArray() << int(DataError::BadHeader);
    // One byte short of the fixed part of the header.
    QTest::newRow("31 bytes") << ok.left(31) << int(DataError::BadHeader);
    QTest::newRow("dBASE II") << (QByteArray(1, '\x02') + ok.mid(1)) << int(DataError::BadHeader);
    // One field needs 32 + 32 + 1 = 65 bytes of header, so 40 would end inside its descriptor.
    QTest::newRow("header length below one field")
        << header(0x03, 0, 40, 11, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("header longer than the file")
        << header(0x03, 0, 4000, 11, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    // The flag and the field need 11 bytes, but the record claims 5.
    QTest::newRow("fields wider than the record")
        << header(0x03, 0, 65, 5, {field("JMENO", 'C', 10)}) + '\r' << int(DataError::BadHeader);
    QTest::newRow("record length zero") << header(0x03, 0, 65, 0, {field("JMENO", 'C', 10)}) + '\r'
                                        << int(DataError::BadHeader);
    // The terminator stands where the first descriptor should begin, so the field list ends at
    // once. The 31 NULs keep the block at 32 bytes, which leaves the header length of 65 correct.
    QTest::newRow("no field") << header(0x03, 0, 65, 11, {QByteArray(1, '\r') + QByteArray(31, '\0')}) + '\r'
                              << int(DataError::BadHeader);
}

void TestDbfTable::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QBuffer buf;
    DataError e;
    // The default mode is Lenient, so these files are refused even by the more tolerant way of
    // opening.
    auto t = openBytes(buf, bytes, &e);
    QVERIFY(!t);
    QCOMPARE(int(e.code), code);
    // The message has to start with the name that openBytes passed in, set in Czech quotation
    // marks.
    QVERIFY2(e.message.startsWith(QStringLiteral("„test.dbf“: ")), qPrintable(e.message));
}

void TestDbfTable::countBeyondTheFile()
{
    // The header promises 5 records, the file holds 2 and half of a third.
    QByteArray bytes = header(0x03, 5, 65, 11, {field("JMENO", 'C', 10)}) + '\r';
    bytes += QByteArray(" Adam      "
                        " B\xE1"
                        "ra      "
                        " Ci");
    // Each attempt gets its own buffer, so the strict one cannot influence the lenient one.
    QBuffer b1, b2;
    DataError e;
    QVERIFY(!openBytes(b1, bytes, &e, DbfTable::Mode::Strict));
    QCOMPARE(e.code, DataError::BadHeader);
    auto t = openBytes(b2, bytes, &e, DbfTable::Mode::Lenient);
    QVERIFY(t);
    // Past the 65 header bytes there are 25: two whole records of 11 and 3 left over, which do not
    // count as a row.
    QCOMPARE(t->physicalCount(), 2);
    QCOMPARE(t->text(1, 0), QStringLiteral("Bára"));
    QCOMPARE(t->warnings().size(), 1);
    // Readable, but a write would store count 2 over the promised 5 and
    // overwrite the torn third record: the file stays as it is.
    QCOMPARE(t->damage().code, DataError::BadHeader);
    QVERIFY2(t->damage().message.contains(QStringLiteral("jen pro čtení")), qPrintable(t->damage().message));
    QCOMPARE(t->append(t->blankRecord(), &e), -1);
    QCOMPARE(e.code, DataError::BadHeader);
    QVERIFY(!t->markDeleted(0, &e));
    // The record's own bytes are passed back, so even a rewrite that would change nothing is
    // refused.
    QVERIFY(!t->rewrite(0, QByteArray(t->record(0), t->recordLength()), &e));
    QVERIFY(!t->dropLast(&e));
    // Comparing the whole buffer shows that none of the four refused calls wrote anything, neither
    // in the records nor in the header.
    QCOMPARE(b2.data(), bytes);
}

void TestDbfTable::rowsAndFieldsOutsideTheTable()
{
    // Checked in every build: an error and an empty value, never a read past the records.
    QByteArray bytes = header(0x03, 2, 97, 20, {field("JMENO", 'C', 10), field("CASTKA", 'N', 9, 2)}) + '\r';
    // Text is padded on the right and numbers on the left, giving 1 + 10 + 9 = 20 bytes, the
    // record length in the header.
    for (const auto& [jmeno, castka] : {std::pair("Adam", "1.50"), std::pair("B\xE1ra", "-2.00")})
        bytes += ' ' + QByteArray(jmeno).leftJustified(10) + QByteArray(castka).rightJustified(9);
    bytes += '\x1A';
    QBuffer buf;
    DataError e;
    auto t = openBytes(buf, bytes, &e);
    QVERIFY2(t, qPrintable(e.message));
    // Pairs of row and field: one past the last row, a negative row, one past the last field, a
    // negative field, and a row far beyond the end.
    const QList<QPair<int, int>> outside = {{2, 0}, {-1, 0}, {0, 2}, {0, -1}, {1000000, 1}};
    for (const auto& [row, field] : outside) {
        const QByteArray where = QByteArray::number(row) + "/" + QByteArray::number(field);
        // Cleared before each call, so a code left by the previous call cannot pass for a new one.
        e = DataError();
        QVERIFY2(t->text(row, field, &e).isEmpty(), where.constData());
        QCOMPARE(e.code, DataError::OutOfRange);
        e = DataError();
        bool isNull = false;
        // The amount returned is zero, the same as for a stored zero; isNull and the error code
        // tell the two apart.
        QCOMPARE(t->castka(row, field, &isNull, &e).desetitisiciny(), 0);
        QVERIFY(isNull);
        QCOMPARE(e.code, DataError::OutOfRange);
        // date and raw are called without an error argument here, so the empty result is the sole
        // sign of a bad position.
        QVERIFY(!t->date(row, field).isValid());
        QVERIFY(t->raw(row, field).isEmpty());
    }
    // A row that does not exist counts as deleted, so a loop that skips deleted rows skips it too.
    QVERIFY(t->isDeleted(2));
    QVERIFY(!t->record(-1));
    QVERIFY(!t->markDeleted(2, &e));
    QCOMPARE(e.code, DataError::OutOfRange);
    QVERIFY(!t->rewrite(5, t->blankRecord(), &e));
    QCOMPARE(t->append(QByteArray(3, ' '), &e), -1); // a record of the wrong size
    // The refused calls have left the table usable. Text of a number drops trailing zeros: "-2.00"
    // reads as "-2".
    QCOMPARE(t->text(1, 1), QStringLiteral("-2"));
}

void TestDbfTable::valuesAsOtherProgramsStoreThem_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QDate>("expectedDate");
    QTest::addColumn<bool>("numberNull");
    QTest::addColumn<QString>("expectedNumber"); // as Castka::text()
    QTest::newRow("normal") << QByteArray("20040615") << QByteArray("   -12.50") << QDate(2004, 6, 15) << false
                            << "-12,5";
    QTest::newRow("blanks") << QByteArray("        ") << QByteArray("         ") << QDate() << true << "0";
    QTest::newRow("zeros, asterisks") << QByteArray("00000000") << QByteArray("*********") << QDate() << true << "0";
    // One letter makes the whole number null; the digits before it are not taken as 12.
    QTest::newRow("31 February, letters")
        << QByteArray("20040231") << QByteArray("   12a.50") << QDate() << true << "0";
    // A date with blanks among its digits is invalid, while a number may use a comma in place of
    // the point.
    QTest::newRow("digits with blanks, comma")
        << QByteArray("2004 6 1") << QByteArray("    12,25") << QDate() << false << "12,25";
    QTest::newRow("leap day, a real zero")
        << QByteArray("20040229") << QByteArray("        0") << QDate(2004, 2, 29) << false << "0";
    // The NULs come from the count constructor, since a plain C string would end at the first one.
    // In front of a number they are skipped like blanks.
    QTest::newRow("NULs, plus sign") << QByteArray(8, '\0') << (QByteArray(3, '\0') + "  +7.5") << QDate() << false
                                     << "7,5";
    QTest::newRow("minus zero") << QByteArray("20040101") << QByteArray("    -0.00") << QDate(2004, 1, 1) << false
                                << "0";
    // Digits past the fourth decimal (foreign files) are rounded half away from zero.
    QTest::newRow("fifth decimal 5") << QByteArray("20040101") << QByteArray("  0.00005") << QDate(2004, 1, 1) << false
                                     << "0,0001";
    // The digit after -2.6749 is 5, so the value moves away from zero to -2.6750, shown as
    // "-2,675".
    QTest::newRow("fifth decimal 5, negative")
        << QByteArray("20040101") << QByteArray(" -2.67495") << QDate(2004, 1, 1) << false << "-2,675";
    // The fifth decimal alone decides. Rounding digit by digit from the end would first turn
    // 0.000049 into 0.00005 and then into 0.0001.
    QTest::newRow("fifth decimal 4") << QByteArray("20040101") << QByteArray(" 0.000049") << QDate(2004, 1, 1) << false
                                     << "0";
    // 21 digits do not fit an amount, whose largest value is 922337203685477.5807. The result is
    // null, not a clipped number.
    QTest::newRow("beyond the range") << QByteArray("20040101") << QByteArray("999999999999999999999")
                                      << QDate(2004, 1, 1) << true << "0";
    QTest::newRow("exponent is no stored number")
        << QByteArray("20040101") << QByteArray("    1.5E3") << QDate(2004, 1, 1) << true << "0";
}

void TestDbfTable::valuesAsOtherProgramsStoreThem()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, number);
    QFETCH(QDate, expectedDate);
    QFETCH(bool, numberNull);
    QFETCH(QString, expectedNumber);
    // The number field is as wide as the row's text.
    const quint16 width = quint16(number.size());
    // A record is 1 flag byte + 8 for the date + the number's width, hence 9 + width: 18 for "
    // -12.50". The field declares 2 decimals, yet rows with more must keep up to four, so reading
    // goes by the stored text and not by the declaration.
    QByteArray bytes =
        header(0x03, 1, 97, quint16(9 + width), {field("DATUM", 'D', 8), field("CASTKA", 'N', width, 2)}) + '\r';
    bytes += ' ' + date + number + '\x1A';
    QBuffer buf;
    DataError e;
    auto t = openBytes(buf, bytes, &e);
    QVERIFY2(t, qPrintable(e.message));
    QCOMPARE(t->date(0, 0), expectedDate);
    bool isNull = false;
    // castka fills isNull, so this line has to run before the check of the flag.
    QCOMPARE(t->castka(0, 1, &isNull).text(), expectedNumber);
    QCOMPARE(isNull, numberNull);
    // Null looks different in the two calls: text() gives an empty string, while the amount from
    // castka() prints as "0".
    QCOMPARE(t->text(0, 1), numberNull ? QString() : expectedNumber);
}

void TestDbfTable::numberFormatting_data()
{
    QTest::addColumn<QString>("value"); // as typed
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected"); // empty: does not fit
    // The point takes one of the 8 places, which leaves 5 digits before it and 2 after.
    QTest::newRow("just fits N(8,2)") << "99999,99" << 8 << 2 << QByteArray("99999.99");
    QTest::newRow("one digit more") << "123456,78" << 8 << 2 << QByteArray();
    // The minus sign takes a place too, so a negative number has one digit less than a positive
    // one.
    QTest::newRow("negative just fits N(8,2)") << "-9999,99" << 8 << 2 << QByteArray("-9999.99");
    QTest::newRow("negative, one digit more") << "-99999,99" << 8 << 2 << QByteArray();
    QTest::newRow("more decimals than the field: refused, not rounded") << "1234,567" << 10 << 2 << QByteArray();
    QTest::newRow("a fraction into a whole field") << "0,5" << 5 << 0 << QByteArray();
    QTest::newRow("negative") << "-80" << 10 << 2 << QByteArray("    -80.00");
    // The sign goes when the value is zero; 0.00 then takes 4 of the 6 places.
    QTest::newRow("no negative zero") << "-0,00" << 6 << 2 << QByteArray("  0.00");
    QTest::newRow("whole numbers") << "15320" << 7 << 0 << QByteArray("  15320");
    QTest::newRow("four decimals") << "4,5678" << 15 << 4 << QByteArray("         4.5678");
    // An amount holds four decimals, so the fifth and sixth are filled with zeros. 1.500000 takes
    // 8 of the 10 places.
    QTest::newRow("more decimals in the field than held") << "1,5" << 10 << 6 << QByteArray("  1.500000");
    // 9223372036854775807, the largest 64-bit integer, counted in ten-thousandths: 15 digits, a
    // point and 4 decimals make exactly 20.
    QTest::newRow("the largest amount, just fits")
        << "922337203685477,5807" << 20 << 4 << QByteArray("922337203685477.5807");
    QTest::newRow("the smallest amount, one wider") << "-922337203685477,5807" << 20 << 4 << QByteArray();
    // Two decimals are written even for a whole number, and 1.00 needs 4 places.
    QTest::newRow("decimal point does not fit") << "1" << 2 << 2 << QByteArray();
}

void TestDbfTable::numberFormatting()
{
    QFETCH(QString, value);
    QFETCH(int, length);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);
    DbfField f;
    f.type = 'N';
    f.length = length;
    f.decimals = decimals;
    const auto v = Castka::cti(value);
    QVERIFY(v);
    // The field sits between two guard bytes that must stay as they are.
    QByteArray out = 'x' + QByteArray(length, 'x') + 'x';
    // The offset of 1 steps over the front guard byte. Success or refusal must agree with whether
    // the row gives an expected text.
    const bool fits = DbfTable::formatCastka(*v, f, out.data() + 1);
    QCOMPARE(fits, !expected.isEmpty());
    if (fits) {
        QCOMPARE(out.mid(1, length), expected);
        // What was written must read back as the same amount, with the padding and the point in
        // place of the typed comma.
        QVERIFY(DbfTable::parseCastka(out.constData() + 1, length) == v);
    } else {
        // A refusal must leave the target untouched, so a caller's record is never left half
        // overwritten.
        QCOMPARE(out, QByteArray(length + 2, 'x')); // nothing written
    }
    QCOMPARE(out.front(), 'x');
    QCOMPARE(out.back(), 'x');
}

void TestDbfTable::foreignTableWithIndexFlagAndFloatField()
{
    // dBASE IV with the production index flag and an F field.
    QByteArray bytes = header(0x04, 1, 97, 20, {field("NAZEV", 'C', 9), field("CENA", 'F', 10, 3)}) + '\r';
    // Byte 28 of the header holds the index flag.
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
        QCOMPARE(t->castka(0, 1).text(), QStringLiteral("1999,9"));
        // Marking a record changes one byte of the record, and it must clear the index flag in the
        // header as well.
        QVERIFY(t->markDeleted(0, &e));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    QCOMPARE(int(after[28]), 0); // our writes leave the old index behind
    // Byte 97 is the first after the header of 32 + 2 * 32 + 1 bytes, so it is the record's
    // deletion flag.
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
            // The counter is tested before it drops: the first write sees 1 and goes through, the
            // second sees 0 and fails. -1 is how a QIODevice reports an error.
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
    // The count in memory must not run ahead of the one in the header, or the table would offer a
    // row that a reopened file lacks.
    QCOMPARE(t->physicalCount(), 0);

    // Opening a copy of the bytes afresh shows what a later reader finds, independent of the state
    // held by the first table.
    QBuffer reread;
    auto again = openBytes(reread, dev.data(), &e);
    QVERIFY(again);
    QCOMPARE(again->physicalCount(), 0);
    // Just one write was let through, so the record and its end mark went out together, over the
    // old end mark.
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
        // Row 0 every time, because dropLast has taken the count back to zero.
        QCOMPARE(t->append(t->blankRecord(), &e), 0);
        QVERIFY(t->dropLast(&e));
    }
    QCOMPARE(t->physicalCount(), 0);
    // The size is asked of the file system while the table is still open, so the cut must already
    // have reached the file. Without it the file would stay 19 bytes longer, the length of one
    // record.
    QCOMPARE(QFileInfo(path).size(), empty);
}

void TestDbfTable::wideNumericFieldReadsBack()
{
    // Wider than any amount, as wide as a field can be written.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.dbf"));
    DataError e;
    // With 200 decimals, -1,5 takes 203 places: the sign, one digit, the point and the decimals.
    // The other 47 are blanks on the left.
    QVERIFY(DbfTable::create(path, {{"X", 'N', 250, 200}}, &e));
    auto t = DbfTable::openFile(path, &e);
    QByteArray rec = t->blankRecord();
    DbfField f = t->fields()[0];
    // A field's offset counts from the start of the record, flag byte included, so it is added to
    // the record pointer as it is.
    QVERIFY(DbfTable::formatCastka(*Castka::cti(QStringLiteral("-1,5")), f, rec.data() + f.offset));
    QCOMPARE(t->append(rec, &e), 0);
    // Starts as true, so the check below passes only if castka clears it.
    bool isNull = true;
    QCOMPARE(t->castka(0, 0, &isNull).text(), QStringLiteral("-1,5"));
    QVERIFY(!isNull);
}

// A table of several 4 MB chunks read by two threads gives what one pass
// gives: each value once, in the order first met, deleted and refused
// records left out, whichever half a value first shows in.
void TestDbfTable::distinctValuesOfAPassInTwoHalves()
{
    const QList<DbfFieldDef> pole{{"TEXT", 'C', 200}, {"CISLO", 'N', 8, 2}};
    // 1 + 200 + 8 bytes a record, about 10.4 million in all, against 4194304 in a chunk.
    constexpr int kZaznamu = 50000; // 209 bytes each: three chunks
    QByteArray bajty = DbfTable::emptyTableBytes(pole);
    bajty.chop(1); // the end mark goes after the records
    // The first half yields values 0 to 996, the second 500 to 1508, so they overlap and those
    // from 997 up are new in the second. There the product reaches about 5.2 thousand million, too
    // much for an int, hence the qint64.
    for (int i = 0; i < kZaznamu; ++i) {
        // Scattered repeats; a few values only in the second half.
        const int v = i < kZaznamu / 2 ? (i * 7919) % 997 : 500 + int((qint64(i) * 104729) % 1009);
        // Every thirteenth record is marked deleted, beginning with row 0.
        QByteArray rec = (i % 13 == 0 ? "*" : " ") + QByteArray("hodnota ").append(QByteArray::number(v)).leftJustified(200, ' ');
        // The number runs from -25 to 24 and follows from v: 940 in row 1 gives 940 % 50 - 25 =
        // 15. Equal texts thus carry equal numbers, and the filter keeps or drops a text in all
        // its rows alike.
        rec += QByteArray::number(v % 50 - 25).rightJustified(8, ' ');
        bajty += rec;
    }
    bajty += '\x1A';
    // 50000 is 0xC350, so the bytes are 50 C3 00; the fourth count byte is already zero.
    bajty[4] = char(kZaznamu & 0xFF), bajty[5] = char((kZaznamu >> 8) & 0xFF), bajty[6] = char(kZaznamu >> 16);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("ruzne.dbf"));
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size());
    f.close();
    DataError e;
    const auto t = DbfTable::openFile(cesta, &e);
    QVERIFY2(t, qPrintable(e.message));
    QCOMPARE(t->physicalCount(), kZaznamu);

    // Only records with a number of at least zero.
    const int cislo = t->fieldIndex("CISLO");
    // The filter gets a pointer to the start of the record. A number that cannot be read falls
    // back to zero and is therefore kept.
    const auto bere = [&](const char* rec) {
        return DbfTable::parseCastka(rec + t->fields()[cislo].offset, 8).value_or(Castka()) >= Castka();
    };
    QList<QByteArray> ocekavane[2];
    QSet<QByteArray> videne[2];
    // The expected result comes from a plain loop over the rows: the set tells whether a value was
    // met before, the list keeps the order of first meeting.
    for (int row = 0; row < kZaznamu; ++row) {
        if (t->isDeleted(row) || !bere(t->record(row)))
            continue;
        for (int j = 0; j < 2; ++j) {
            const QByteArray v = t->raw(row, j);
            if (!videne[j].contains(v)) {
                videne[j].insert(v);
                ocekavane[j] << v;
            }
        }
    }
    // Of 0 to 996 the filter leaves at most 497 values, and of 500 to 1508 at most 500, so more
    // than 600 can only come from both halves together.
    QVERIFY(ocekavane[0].size() > 600); // values of both halves, some only in the second
    // The last argument lies once below and once above the number of rows, and the expected lists
    // are the same for both.
    for (int prah : {1, kZaznamu + 1}) {
        const std::vector<RuzneHodnoty> r = sberRuznych(*t, {0, cislo}, bere, prah);
        for (int j = 0; j < 2; ++j) {
            QList<QByteArray> dostane;
            // Values are handed out as a pointer and a common length, so each is copied with that
            // length and not up to a NUL.
            for (qsizetype i = 0; i < r[size_t(j)].size(); ++i)
                dostane << QByteArray(r[size_t(j)].hodnota(i), r[size_t(j)].delka());
            // Comparing lists, not sets, checks the order and the absence of repeats too.
            QCOMPARE(dostane, ocekavane[j]);
        }
    }
}

// Supplies a main without a GUI application, so the tests run with no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDbfTable)
#include "TestDbfTable.moc"
