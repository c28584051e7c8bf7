// Exact amounts: typed text, the shortest Czech form, rounding, overflow.
#include "Castka.h"

#include <QtTest>

namespace {
// Unreadable text silently becomes zero here, so pass only literals that are known to parse; a
// typo would otherwise be tested as the amount 0.
Castka kc(const char* text)
{
    return Castka::cti(QString::fromUtf8(text)).value_or(Castka());
}
} // namespace

// Amounts are held as whole ten-thousandths in a qint64, which makes sums exact and limits the
// range to about 922 trillion crowns. Most tests come in pairs: the _data function fills a table
// and Qt runs the function of the same name once per row. Operations that can leave the range
// return an empty optional or false, so the tests check for a result before or together with its
// value.
class TestCastka : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedAmounts_data();
    void typedAmounts();
    void refusedAmounts_data();
    void refusedAmounts();
    void rounding_data();
    void rounding();
    void arithmeticAndOverflow();
    void manyCentsSumExactly();
    void ordering();
    void productAndQuotient_data();
    void productAndQuotient();
    void generalForm_data();
    void generalForm();
};

// Each row gives the typed text, the stored integer, the text shown back and the number of
// decimals shown. For example "1250,50" is 1250,5 x 10000 = 12505000 and is shown without the
// trailing zero, so it has one place.
void TestCastka::typedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("tenThousandths");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("places");
    QTest::newRow("comma, shortest form") << "1250,50" << qint64(12505000) << "1250,5" << 1;
    QTest::newRow("point") << "3.25" << qint64(32500) << "3,25" << 2;
    QTest::newRow("minus, blanks around") << " -80 " << qint64(-800000) << "-80" << 0;
    QTest::newRow("one cent") << "0,01" << qint64(100) << "0,01" << 2;
    QTest::newRow("leading comma") << ",5" << qint64(5000) << "0,5" << 1;
    QTest::newRow("trailing comma") << "7," << qint64(70000) << "7" << 0;
    QTest::newRow("leading zeros") << "007,50" << qint64(75000) << "7,5" << 1;
    // The integer has no negative zero, so the sign typed with a zero disappears both here and
    // with decimals.
    QTest::newRow("negative zero") << "-0" << qint64(0) << "0" << 0;
    QTest::newRow("negative zero with decimals") << "-0,000" << qint64(0) << "0" << 0;
    QTest::newRow("four decimals") << "4,5678" << qint64(45678) << "4,5678" << 4;
    QTest::newRow("smallest step, negative") << "-0,0001" << qint64(-1) << "-0,0001" << 4;
    // Five decimals are accepted because the fifth is zero and nothing is lost; "0,00001" among
    // the refused amounts has a non-zero fifth digit.
    QTest::newRow("zeros past the fourth place do not count") << "1,50000" << qint64(15000) << "1,5" << 1;
    QTest::newRow("15 significant digits")
        << "1234567890123,45" << qint64(12345678901234500) << "1234567890123,45" << 2;
    QTest::newRow("15 significant digits, negative")
        << "-999999999999,999" << qint64(-9999999999999990) << "-999999999999,999" << 3;
    QTest::newRow("the largest") << "922337203685477,5807" << qint64(9223372036854775807LL) << "922337203685477,5807"
                                 << 4;
    // The lower limit is minus the largest value, not the qint64 minimum. The symmetric range lets
    // every amount be negated without overflow.
    QTest::newRow("the smallest") << "-922337203685477,5807" << -qint64(9223372036854775807LL)
                                  << "-922337203685477,5807" << 4;
}

void TestCastka::typedAmounts()
{
    QFETCH(QString, text);
    QFETCH(qint64, tenThousandths);
    QFETCH(QString, shown);
    QFETCH(int, places);
    QString chyba;
    const auto v = Castka::cti(text, &chyba);
    QVERIFY2(v, qPrintable(chyba));
    QCOMPARE(v->desetitisiciny(), tenThousandths);
    QCOMPARE(v->text(), shown);
    QCOMPARE(v->desetinnaMista(), places);
    // Both sides are optionals, so text that failed to parse would compare unequal instead of
    // being dereferenced.
    QVERIFY(Castka::cti(v->text()) == v); // the shown form reads back
}

// Only a fragment of each message is given, enough to tell the four kinds of refusal apart:
// nothing entered, not an amount, too many decimals, too large. Where the fragment includes the
// quoted input, the message must also repeat what was typed.
void TestCastka::refusedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // part of the Czech message
    QTest::newRow("empty") << ""
                           << "není zadána";
    QTest::newRow("blanks") << "   "
                            << "není zadána";
    QTest::newRow("minus alone") << "-"
                                 << "„-“ není platná částka";
    QTest::newRow("comma alone") << ","
                                 << "není platná částka";
    QTest::newRow("letters") << "12a"
                             << "„12a“ není platná částka";
    QTest::newRow("currency") << "12 Kč"
                              << "není platná částka";
    QTest::newRow("two commas") << "1,2,3"
                                << "není platná částka";
    // Blanks are accepted around an amount, as in " -80 ", but not between its digits.
    QTest::newRow("thousands blank") << "1 000"
                                     << "není platná částka";
    QTest::newRow("exponent") << "1e5"
                              << "není platná částka";
    QTest::newRow("plus sign") << "+5"
                               << "není platná částka";
    QTest::newRow("minus inside") << "5-3"
                                  << "není platná částka";
    QTest::newRow("two minus signs") << "--5"
                                     << "není platná částka";
    // Unicode counts these as decimal digits, so a check such as QChar::isDigit would let them
    // through; only 0 to 9 are accepted.
    QTest::newRow("Arabic-Indic digits") << "\u0661\u0662"
                                         << "není platná částka";
    QTest::newRow("fifth decimal place") << "0,00001"
                                         << "víc než 4 desetinná místa";
    QTest::newRow("one past the largest") << "922337203685477,5808"
                                          << "příliš velká";
    // As ten-thousandths this is exactly the qint64 minimum, which the type could hold. It is
    // refused all the same to keep the range symmetric.
    QTest::newRow("one past the smallest") << "-922337203685477,5808"
                                           << "příliš velká";
    // The digits alone exceed a qint64 before any scaling to ten-thousandths, so overflow has to
    // be caught while they are being read.
    QTest::newRow("twenty digits") << "12345678901234567890"
                                   << "příliš velká";
}

void TestCastka::refusedAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString chyba;
    QVERIFY(!Castka::cti(text, &chyba));
    QVERIFY2(chyba.contains(message), qPrintable(chyba));
}

// Halves go away from zero on both sides: 2,675 is 26750 ten-thousandths, exactly between 2,67 and
// 2,68, and becomes 2,68, while -2,675 becomes -2,68.
void TestCastka::rounding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half up") << "2,675" << 2 << "2,68";
    QTest::newRow("half away from zero, negative") << "-2,675" << 2 << "-2,68";
    // Rounding halves to the even neighbour would give 2,66 here. The row above cannot tell the
    // two rules apart, since 2,68 is even.
    QTest::newRow("half, even neighbour below: no banker's rounding") << "2,665" << 2 << "2,67";
    QTest::newRow("just below half") << "2,6749" << 2 << "2,67";
    QTest::newRow("just below half, negative") << "-2,6749" << 2 << "-2,67";
    QTest::newRow("half a cent") << "0,005" << 2 << "0,01";
    QTest::newRow("minus half a cent") << "-0,005" << 2 << "-0,01";
    QTest::newRow("tiny negative to zero, no minus") << "-0,0049" << 2 << "0";
    QTest::newRow("to whole crowns") << "0,5" << 0 << "1";
    QTest::newRow("to whole crowns, negative") << "-1234,5" << 0 << "-1235";
    QTest::newRow("nothing to round") << "1234,57" << 2 << "1234,57";
    QTest::newRow("four places kept") << "4,5678" << 4 << "4,5678";
    // Asking for more than the four places held is not an error and leaves the amount unchanged.
    QTest::newRow("more places than held") << "4,5678" << 6 << "4,5678";
    // Rounding to two places goes down, from ,5807 to ,58, so the result still fits. To whole
    // crowns it would go up and out of range, which arithmeticAndOverflow checks.
    QTest::newRow("largest to two places") << "922337203685477,5807" << 2 << "922337203685477,58";
}

void TestCastka::rounding()
{
    QFETCH(QString, value);
    QFETCH(int, places);
    QFETCH(QString, expected);
    const auto v = Castka::cti(value);
    QVERIFY(v);
    const auto r = v->zaokrouhleno(places);
    QVERIFY(r);
    QCOMPARE(r->text(), expected);
}

void TestCastka::arithmeticAndOverflow()
{
    const Castka max = Castka::zDesetitisicin(Castka::kMax);
    // In binary floating point this sum would come out slightly above 0,3.
    QCOMPARE(kc("0,1").plus(kc("0,2"))->text(), QStringLiteral("0,3"));
    QCOMPARE(kc("-80").minus(kc("150,5"))->text(), QStringLiteral("-230,5"));
    QCOMPARE((-kc("150,5")).text(), QStringLiteral("-150,5"));
    QCOMPARE((-Castka()).text(), QStringLiteral("0"));
    QCOMPARE((-(-max)).desetitisiciny(), Castka::kMax);
    // The smallest possible step past either end must give no result instead of wrapping round;
    // the step back inside the range must work.
    QVERIFY(!max.plus(kc("0,0001")));
    QVERIFY(!(-max).minus(kc("0,0001")));
    QVERIFY(max.minus(kc("0,0001")));
    Castka s = max;
    // pricti adds in place and reports overflow by returning false. The running total must keep
    // its old value then, so a caller can still use it.
    QVERIFY(!s.pricti(kc("1")));
    QCOMPARE(s, max);              // unchanged after an overflow
    QVERIFY(!max.zaokrouhleno(0)); // rounds up past the range
    // The one qint64 value outside the symmetric range is pulled in to the lower limit, so no
    // amount exists that cannot be negated.
    QCOMPARE(Castka::zDesetitisicin(std::numeric_limits<qint64>::min()), -max);
    QCOMPARE(Castka::zKorun(-80)->text(), QStringLiteral("-80"));
    // The first whole number of crowns that does not fit: 922337203685477 is the last one that
    // does.
    QVERIFY(!Castka::zKorun(Castka::kMax / Castka::kJednotka + 1));
    // Czech needs three forms: one for 1, another for 2 to 4, and the genitive plural for 0 and
    // for 5 upwards.
    QCOMPARE(desetinnaMistaText(0), QStringLiteral("0 desetinných míst"));
    QCOMPARE(desetinnaMistaText(1), QStringLiteral("1 desetinné místo"));
    QCOMPARE(desetinnaMistaText(4), QStringLiteral("4 desetinná místa"));
}

// Adding 0,01 a hundred thousand times must give exactly 1000. Repeated binary fractions would
// gather a small error on the way, which the equality with zKorun(1000) would reveal.
void TestCastka::manyCentsSumExactly()
{
    Castka sum;
    const Castka cent = kc("0,01");
    for (int i = 0; i < 100000; ++i)
        QVERIFY(sum.pricti(cent));
    QCOMPARE(sum.text(), QStringLiteral("1000"));
    QCOMPARE(sum, *Castka::zKorun(1000));
}

void TestCastka::ordering()
{
    QVERIFY(kc("-0,01") < Castka());
    QVERIFY(kc("0,0001") > Castka());
    // The order is numeric; comparing the texts would put "10" before "9,9999".
    QVERIFY(kc("10") > kc("9,9999"));
    QVERIFY(kc("-0") == Castka());
    QVERIFY(kc("1,50") == kc("1.5"));
}

// Litres x 100 / km, price x quantity, a price spread over readings: one
// exact rounding, half away from zero, to the places asked for.
void TestCastka::productAndQuotient_data()
{
    // The rows hold two operands, the operator, the places wanted and the expected text. An empty
    // text stands for no result, which is due for a zero divisor and for results outside the
    // range.
    QTest::addColumn<QString>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("mista");
    QTest::addColumn<QString>("vysledek"); // empty: nothing
    QTest::newRow("price x quantity") << "32,9" << '*' << "41,37" << 2 << "1361,07";
    // The exact product is 0,025, a half at two places, so it goes to 0,03 and its negative to
    // -0,03.
    QTest::newRow("product half up") << "0,5" << '*' << "0,05" << 2 << "0,03";
    QTest::newRow("product half away, negative") << "-0,5" << '*' << "0,05" << 2 << "-0,03";
    QTest::newRow("product, four places") << "1,2345" << '*' << "1,0001" << 4 << "1,2346";
    QTest::newRow("product overflow") << "900000000000000" << '*' << "1000" << 2 << "";
    // 4137 stands for 41,37 litres already multiplied by 100; 4137 / 654 = 6,3257, shown as 6,33.
    QTest::newRow("litres x 100 / km") << "4137" << '/' << "654" << 2 << "6,33";
    QTest::newRow("spread over 3 readings") << "100" << '/' << "3" << 4 << "33,3333";
    QTest::newRow("two thirds to whole") << "2" << '/' << "3" << 0 << "1";
    QTest::newRow("negative divisor") << "10" << '/' << "-4" << 1 << "-2,5";
    QTest::newRow("division by zero") << "10" << '/' << "0" << 2 << "";
    // Dividing by the smallest step multiplies by 10000, which takes the quotient to 9 x 10^18
    // crowns, far past the limit.
    QTest::newRow("quotient overflow") << "900000000000000" << '/' << "0,0001" << 2 << "";
}

void TestCastka::productAndQuotient()
{
    QFETCH(QString, a);
    QFETCH(char, op);
    QFETCH(QString, b);
    QFETCH(int, mista);
    QFETCH(QString, vysledek);
    // Both operands are dereferenced unchecked, so every row must hold readable amounts.
    const Castka x = *Castka::cti(a);
    const Castka y = *Castka::cti(b);
    const std::optional<Castka> v = op == '*' ? x.krat(y, mista) : x.deleno(y, mista);
    // A missing result is turned into an empty string, which equals the empty expectation in the
    // table, so one comparison covers both outcomes.
    QCOMPARE(v ? v->text() : QString(), vysledek);
}

// The fraction is written in decimal form with at most 15 significant digits, the last one
// rounded, and without trailing zeros.
void TestCastka::generalForm_data()
{
    QTest::addColumn<qint64>("citatel");
    QTest::addColumn<qint64>("jmenovatel");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << qint64(1010) << qint64(1) << "1010";
    QTest::newRow("zero") << qint64(0) << qint64(7) << "0";
    QTest::newRow("negative half") << qint64(-5) << qint64(10) << "-0,5";
    QTest::newRow("one third") << qint64(1) << qint64(3) << "0,333333333333333";
    QTest::newRow("two thirds round up") << qint64(2) << qint64(3) << "0,666666666666667";
    QTest::newRow("minus one third") << qint64(-1) << qint64(3) << "-0,333333333333333";
    // The eight zeros after the comma only place the number; the 15 digits are counted from the
    // first 3.
    QTest::newRow("leading zeros are not significant") << qint64(1) << qint64(300000000) << "0,00000000333333333333333";
    // The value 999999999999999,9 has 16 digits. Rounding it to 15 carries through every nine and
    // lengthens the whole part by one digit.
    QTest::newRow("carry into a new digit") << qint64(9999999999999999) << qint64(10) << "1000000000000000";
    QTest::newRow("16 digits cut to 15") << qint64(1234567890123456) << qint64(100) << "12345678901234,6";
    QTest::newRow("tiny negative rounds to 0") << qint64(-1) << qint64(1000000) << "-0,000001";
}
void TestCastka::generalForm()
{
    QFETCH(qint64, citatel);
    QFETCH(qint64, jmenovatel);
    QFETCH(QString, text);
    QCOMPARE(Presne::obecnyTvar(citatel, jmenovatel), text);
}

QTEST_GUILESS_MAIN(TestCastka)
#include "TestCastka.moc"
