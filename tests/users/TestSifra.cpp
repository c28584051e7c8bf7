// The password cipher: the block cipher underneath, the key, the stored
// HESLO texts and the lenient Base64 reading of stored values.
#include "Sifra.h"

#include <QtTest>

// Checks the password cipher from the bottom up: the Blowfish block, the key made from the
// passphrase, then whole HESLO texts in both directions. A password becomes one byte per letter,
// is enciphered byte by byte and stored as Base64. The remaining slots cover that Base64 layer:
// standard texts, every byte value, damaged texts that are still read and lengths that are
// refused. Most expected values come from outside the code under test, so an error made alike in
// enciphering and deciphering still shows.
class TestSifra : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data before its namesake to collect the rows and does not
    // count it as a test. The two names have to stay in step, or the test loses its rows.
    void blowfishKnownVectors_data();
    void blowfishKnownVectors();
    void keyIsSha1OfWindows1250Bytes_data();
    void keyIsSha1OfWindows1250Bytes();
    void knownHesloTexts_data();
    void knownHesloTexts();
    void oneCipherBytePerPasswordByte();
    void base64Rfc4648_data();
    void base64Rfc4648();
    void base64EveryByteValue();
    void lenientDecoding_data();
    void lenientDecoding();
    void wrongLengthFails_data();
    void wrongLengthFails();
};

void TestSifra::blowfishKnownVectors_data()
{
    // All three columns hold hexadecimal text, two digits per byte; the test turns key and plain
    // into bytes.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // Eric Young's published Blowfish ECB vectors (8-byte keys).
    QTest::newRow("EY zero key") << QByteArray("0000000000000000") << QByteArray("0000000000000000")
                                 << QByteArray("4EF997456198DD78");
    QTest::newRow("EY all ones") << QByteArray("FFFFFFFFFFFFFFFF") << QByteArray("FFFFFFFFFFFFFFFF")
                                 << QByteArray("51866FD5B85ECB8A");
    QTest::newRow("EY 3000...") << QByteArray("3000000000000000") << QByteArray("1000000000000001")
                                << QByteArray("7D856F9A613063F2");
    QTest::newRow("EY 1111...") << QByteArray("1111111111111111") << QByteArray("1111111111111111")
                                << QByteArray("2466DD878B963C9D");
    QTest::newRow("EY 0123...") << QByteArray("0123456789ABCDEF") << QByteArray("1111111111111111")
                                << QByteArray("61F9C3802281B096");
    QTest::newRow("EY FEDC...") << QByteArray("FEDCBA9876543210") << QByteArray("0123456789ABCDEF")
                                << QByteArray("0ACEAB0FC6A0A28D");
    QTest::newRow("EY 7CA1...") << QByteArray("7CA110454A1A6E57") << QByteArray("01A1D6D039776742")
                                << QByteArray("59C68245EB05282B");
    QTest::newRow("EY 0131...") << QByteArray("0131D9619DC1376E") << QByteArray("5CD54CA83DEF57DA")
                                << QByteArray("B1B8CC0B250F09A0");
    // Eric Young's set_key vectors: the first n bytes of one long key. The
    // 20-byte row is the key length the passwords use (a SHA-1 digest).
    const QByteArray longKey("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
    const QByteArray plain("FEDCBA9876543210");
    // left() counts hexadecimal digits, not bytes: 16 digits make the 8-byte key and 40 digits the
    // 20-byte one.
    QTest::newRow("EY set_key 8 bytes") << longKey.left(16) << plain << QByteArray("E87A244E2CC85E82");
    QTest::newRow("EY set_key 16 bytes") << longKey.left(32) << plain << QByteArray("93142887EE3BE15C");
    QTest::newRow("EY set_key 20 bytes") << longKey.left(40) << plain << QByteArray("10851C0E3858DA9F");
    QTest::newRow("EY set_key 24 bytes") << longKey << plain << QByteArray("05044B62FA52D080");
}

// Only encrypt() is checked, because CFB mode runs the block cipher forwards for enciphering and
// deciphering alike.
void TestSifra::blowfishKnownVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const Sifra::Blowfish bf(QByteArray::fromHex(key));
    // toHex() writes small letters and the vectors use capitals, hence toUpper().
    QCOMPARE(bf.encrypt(QByteArray::fromHex(plain)).toHex().toUpper(), cipher);
}

void TestSifra::keyIsSha1OfWindows1250Bytes_data()
{
    QTest::addColumn<QString>("fraze");
    QTest::addColumn<QByteArray>("digest");
    // FIPS 180-1 appendix A: "abc".
    QTest::newRow("FIPS 180-1 abc") << QStringLiteral("abc") << QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D");
    // The rest: Python's hashlib.sha1 over str.encode("cp1250").
    QTest::newRow("empty") << QString() << QByteArray("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    // This passphrase is plain ASCII, where Windows-1250 and UTF-8 give the same bytes. Only the
    // row with Czech letters can reveal a wrong encoding.
    QTest::newRow("default passphrase") << QStringLiteral("MR 6817")
                                        << QByteArray("B059FD95822B2639F4E6C36B8767B81A083D175D");
    // UTF-8 bytes would give 32B2319B...: one byte per letter is what counts.
    QTest::newRow("Czech letters") << QStringLiteral("jiná fráze")
                                   << QByteArray("39A5271B58D9FDCF4A0AC77EF47630D267DDC912");
}

void TestSifra::keyIsSha1OfWindows1250Bytes()
{
    QFETCH(QString, fraze);
    QFETCH(QByteArray, digest);
    // klic() returns the raw digest of 20 bytes, shown here as 40 digits.
    QCOMPARE(Sifra::klic(fraze).toHex().toUpper(), digest);
}

void TestSifra::knownHesloTexts_data()
{
    QTest::addColumn<QString>("fraze");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<QString>("ulozeno");
    // All rows from tests/users/odpovedi_sifry.py: OpenSSL's Blowfish, hashlib's
    // SHA-1, Python's base64 and cp1250 codec, with the CFB-8 loop written out.
    // A fixed answer is also what makes the text the same on every call.
    const QString mr = QStringLiteral("MR 6817");
    // An empty password is stored as an empty text, the same value a user without a password has,
    // and it must read back as empty, not as an error.
    QTest::newRow("empty password, empty text") << mr << QString() << QString();
    QTest::newRow("1 character: two '='") << mr << QStringLiteral("a") << QStringLiteral("Nw==");
    // "a", "ab" and "abc" encipher to the bytes 37, 37 71 and 37 71 16: each byte depends only on
    // the key and on what precedes it, so equal beginnings stay equal.
    QTest::newRow("2 characters: one '='") << mr << QStringLiteral("ab") << QStringLiteral("N3E=");
    QTest::newRow("3 characters: no padding") << mr << QStringLiteral("abc") << QStringLiteral("N3EW");
    QTest::newRow("7 characters") << mr << QStringLiteral("kvelbor") << QStringLiteral("Pdzq0mCBWg==");
    // 20 letters make 20 bytes and therefore 28 characters. In UTF-8 the nine accented letters
    // would take two bytes each, giving 29 bytes and 40 characters.
    QTest::newRow("Czech letters") << mr << QStringLiteral("Příliš žluťoučký kůň")
                                   << QStringLiteral("BqUdEchlaxb+m70iSWokL0aUWew=");
    // 189 bytes make 63 groups of three, or 252 characters. One more byte would start another
    // group and need 256, more than the 254 the field holds.
    QTest::newRow("189 characters, the longest that fits")
        << mr << QString(189, QLatin1Char('x'))
        << QStringLiteral("Lk1F6wk9aLXff9l2NZrAC68mTBEy1uv+JRP4yC+yOE9Qh+5xeIlBO4TU+MowZfP7P9ZLLCkV/y3agpl3oO3+BicZL9GQ"
                          "1n47XWLUeMYS/3iTHFrky5y/GMcUbdlXNOqJ4G2sYqIQLv+1sLanzt0y/Q7D2WzE18g/deoVqQPwyq+updhSoTxa75nd"
                          "4EQ/N7q5N1dgDACAD0gtBtw6yCxj1q2rWa06C7B+PfSWD+QvTyaLzI6XGAbZ+rMP9ap9");
    // The same password as in the 7-character row, so the passphrase alone accounts for the
    // different text.
    QTest::newRow("another passphrase") << QStringLiteral("jiná fráze") << QStringLiteral("kvelbor")
                                        << QStringLiteral("CxN5PH6yow==");
}

// Each row is checked in both directions: the password must give exactly the stored text, and the
// stored text must give the password back with no error message set.
void TestSifra::knownHesloTexts()
{
    QFETCH(QString, fraze);
    QFETCH(QString, heslo);
    QFETCH(QString, ulozeno);
    QCOMPARE(Sifra::zasifruj(heslo, fraze), ulozeno);
    QString chyba;
    const std::optional<QString> zpet = Sifra::desifruj(ulozeno, fraze, &chyba);
    QVERIFY(zpet.has_value());
    QCOMPARE(*zpet, heslo);
    QVERIFY(chyba.isEmpty());
    QVERIFY(ulozeno.size() <= 254); // HESLO is C(254)
}

void TestSifra::oneCipherBytePerPasswordByte()
{
    // CFB-8 has no block padding: every length 0..40 keeps its length, and a
    // password read under a different passphrase comes back as other bytes.
    const QString mr = QStringLiteral("MR 6817");
    // Exactly 40 letters, the upper bound of the loop, each a single byte in Windows-1250. With a
    // shorter string left(n) would stop growing and the size checks would fail.
    const QString pismena = QStringLiteral("ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇabcdefghijkl");
    for (int n = 0; n <= 40; ++n) {
        const QString heslo = pismena.left(n);
        const QString ulozeno = Sifra::zasifruj(heslo, mr);
        // Integer division rounds up to whole groups of three: n = 7 gives 9 / 3 * 4 = 12
        // characters, n = 0 gives 0. Multiplying first would spoil the rounding.
        QCOMPARE(ulozeno.size(), (n + 2) / 3 * 4);
        QCOMPARE(Sifra::zBase64(ulozeno)->size(), n);
        QCOMPARE(*Sifra::desifruj(ulozeno, mr), heslo);
        // A wrong passphrase is not reported: deciphering still returns a value, only a different
        // one. Length 0 is left out because an empty text is empty under any passphrase.
        if (n > 0)
            QVERIFY(*Sifra::desifruj(ulozeno, QStringLiteral("MR 6818")) != heslo);
    }
}

void TestSifra::base64Rfc4648_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    // RFC 4648, section 10.
    QTest::newRow("empty") << QByteArray() << QString();
    // "f" is 01100110: the first six bits are 25, "Z", and the last two, filled up with zeros, are
    // 32, "g". Two '=' complete the group of four.
    QTest::newRow("f") << QByteArray("f") << QStringLiteral("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QStringLiteral("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QStringLiteral("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QStringLiteral("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QStringLiteral("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QStringLiteral("Zm9vYmFy");
}

void TestSifra::base64Rfc4648()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(Sifra::base64(data), text);
    const std::optional<QByteArray> zpet = Sifra::zBase64(text);
    // Checked before the value is used, so that a refused text fails the test instead of reading
    // an empty optional.
    QVERIFY(zpet.has_value());
    QCOMPARE(*zpet, data);
}

void TestSifra::base64EveryByteValue()
{
    // Qt's own encoder as the reference; every byte value at every position
    // of a group.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Dropping 0, 1 or 2 leading bytes shifts each remaining value within its group: 200 stands at
    // place 2, then 1, then 0. The lengths 256, 255 and 254 also end in two, no and one '='.
    for (int start = 0; start < 3; ++start) {
        const QByteArray data = all.mid(start);
        const QString text = Sifra::base64(data);
        QCOMPARE(text, QString::fromLatin1(data.toBase64()));
        QCOMPARE(*Sifra::zBase64(text), data);
    }
}

// "same" is not the decoded result but a second text that must decode to the same bytes as "text".
void TestSifra::lenientDecoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");
    // "w" = 110000: after "N" only its top two bits count, so "x", "3" and "/"
    // give the same byte. "E" = 000100: its low two bits are unused after "N3".
    QTest::newRow("unused bits, one byte, x") << QStringLiteral("Nx==") << QStringLiteral("Nw==");
    QTest::newRow("unused bits, one byte, 3") << QStringLiteral("N3==") << QStringLiteral("Nw==");
    QTest::newRow("unused bits, one byte, /") << QStringLiteral("N/==") << QStringLiteral("Nw==");
    QTest::newRow("unused bits, two bytes, F") << QStringLiteral("N3F=") << QStringLiteral("N3E=");
    QTest::newRow("unused bits, two bytes, H") << QStringLiteral("N3H=") << QStringLiteral("N3E=");
    // Characters outside the alphabet in a significant place read as "/".
    QTest::newRow("unknown character last") << QStringLiteral("N3E*") << QStringLiteral("N3E/");
    // "/" stands for 63, six one bits, so "-3EW" decodes to FF 71 16. The unknown character is
    // neither skipped nor refused.
    QTest::newRow("unknown character first") << QStringLiteral("-3EW") << QStringLiteral("/3EW");
    // The blank keeps its place as a character: the text gives the three bytes 37 F1 16. Skipping
    // it would leave three characters, a length that is refused.
    QTest::newRow("blank inside") << QStringLiteral("N EW") << QStringLiteral("N/EW");
    QTest::newRow("Czech letter") << QStringLiteral("Nč==") << QStringLiteral("N/==");
    QTest::newRow("'=' inside a group") << QStringLiteral("N=EW") << QStringLiteral("N/EW");
    // Padding counts only at the very end of the text, so the first group yields three bytes, 66
    // 0F FF, and the whole text five. Two separately decoded texts would give three bytes in all.
    QTest::newRow("'=' in an earlier group") << QStringLiteral("Zg==Zm8=") << QStringLiteral("Zg//Zm8=");
    // Only two '=' at the end are padding; a third one is a significant "/".
    QTest::newRow("three '=' at the end") << QStringLiteral("N===") << QStringLiteral("N/==");
}

void TestSifra::lenientDecoding()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const std::optional<QByteArray> a = Sifra::zBase64(text);
    const std::optional<QByteArray> b = Sifra::zBase64(same);
    QVERIFY(a.has_value());
    QVERIFY(b.has_value());
    QCOMPARE(a->toHex(), b->toHex());
    const QString mr = QStringLiteral("MR 6817");
    // Deciphering must be just as lenient, so that both texts yield the same password.
    QCOMPARE(*Sifra::desifruj(text, mr), *Sifra::desifruj(same, mr));
}

// Only the length decides here: it must be a multiple of four. The rows leave remainders 1, 3, 1,
// 3 and 2, which covers every wrong one; the empty text, length 0, is valid.
void TestSifra::wrongLengthFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("1 character") << QStringLiteral("N");
    QTest::newRow("3 characters") << QStringLiteral("Nw=");
    // Compare "N===" among the lenient rows: with four characters the surplus '=' is read as "/",
    // with five the text is refused.
    QTest::newRow("5 characters") << QStringLiteral("Nw===");
    QTest::newRow("a stored text cut by one") << QStringLiteral("Pdzq0mCBWg=");
    // Some decoders supply missing padding themselves; this one must not, although the ten
    // characters left would determine all seven bytes.
    QTest::newRow("padding dropped") << QStringLiteral("Pdzq0mCBWg");
}

void TestSifra::wrongLengthFails()
{
    QFETCH(QString, text);
    QVERIFY(!Sifra::zBase64(text).has_value());
    QString chyba;
    QVERIFY(!Sifra::desifruj(text, QStringLiteral("MR 6817"), &chyba).has_value());
    // The wording is fixed: the login passes it on after "chyba: ", and TestPrihlaseni expects the
    // same text for its damaged record.
    QCOMPARE(chyba, QStringLiteral("Base64: Incorrect string format"));
}

// Runs the slots under QCoreApplication, without a GUI. The moc output is included below because a
// class with Q_OBJECT is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSifra)
#include "TestSifra.moc"
