// Bank statements: the format from the content, each reader on small
// statements written for these tests, the faults a bank's file can have,
// and the preview and the one write against an account table.
#include "Cp1250.h"
#include "CsvVypis.h"
#include "Nastaveni.h"
#include "Prostredi.h"
#include "UctyImport.h"
#include "UctyLogika.h"
#include "Vypis.h"

#include <QFile>
#include <QtTest>

using namespace TestUctu;

namespace {

// A fixture that cannot be opened comes back as an empty array, not as an error. The tests then
// fail on their first comparison, since empty content is of format Neznamy.
QByteArray fixture(const char* jmeno)
{
    // TEST_DATA_DIR is a string literal from the build; it is joined with "/" by the compiler, so
    // it must not end up as a plain path without quotes.
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(jmeno));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts all movements into one string, so that a single comparison checks their number, order,
// dates and amounts. Two movements read for instance "5.3.2024 1500; 7.3.2024 -250,5"; an empty
// result gives an empty string.
QString castky(const Vypis::Vysledek& v)
{
    QStringList out;
    for (const Vypis::Polozka& p : v.polozky)
        out << p.datum.toString(QStringLiteral("d.M.yyyy")) + QLatin1Char(' ') + p.castka.text();
    return out.join(QStringLiteral("; "));
}

// One 075 line as the banks write it (128 characters).
QByteArray radek075(const char* castka12, char druh, const char* datum6)
{
    // The columns are fixed: 48 characters before the amount, 12 for the amount, 1 for the kind,
    // 61 up to the last date and 6 for that date, 128 in all. Nothing is padded here, so castka12
    // and datum6 must have exactly 12 and 6 characters. The "010124" in the middle is always a
    // real date, so a date fault can only come from datum6.
    QByteArray r = "075" + QByteArray(16, '0') + QByteArray(16, '0') + QByteArray(13, '0') + castka12 + druh +
                   QByteArray(30, '0') + "010124" + QByteArray(20, ' ') + "00203" + datum6;
    return r;
}

// The header has no line end of its own; whoever puts a movement after it must add one.
const QByteArray kHlavicka074 = "074" + QByteArray("0000000123456789") + QByteArray(20, ' ') + "010124";

} // namespace

// Qt Test calls the private slots one by one, and a slot ending in _data fills the table of rows
// for the slot of the same name without that ending. The tests that need an account each build
// their own Slozka, so the movements written by one are not seen by the next.
class TestVypisy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rozpoznej_data();
    void rozpoznej();
    void gpcStornaAZnaky();
    void gpcChyby_data();
    void gpcChyby();
    void csvJedenSloupec();
    void csvDebetKredit();
    void csvChyby_data();
    void csvChyby();
    void mapovaniSeUlozi();
    void ofx_data();
    void ofx();
    void ofxUseknuty();
    void qif();
    void qifChyby_data();
    void qifChyby();
    void stejnyUcet_data();
    void stejnyUcet();
    void dlouhyPopisSeZkrati();
    void nahledOznaciDuplicity();
    void idBankyZnaUpravenyPohyb();
    void importZapiseVseNeboNic();
    void castkaSeNevejde();
};

void TestVypisy::rozpoznej_data()
{
    // Only the bytes are passed on, not the file name, so the extension cannot help the
    // recognition. The format travels as an int, which QCOMPARE can print when a row fails.
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("format");
    QTest::newRow("GPC, Windows-1250") << fixture("vypis-storna.gpc") << int(Vypis::Format::Gpc);
    QTest::newRow("CSV, UTF-8 with BOM") << fixture("vypis-jeden-sloupec.csv") << int(Vypis::Format::Csv);
    QTest::newRow("CSV, Windows-1250") << fixture("vypis-debet-kredit.csv") << int(Vypis::Format::Csv);
    QTest::newRow("OFX 1 SGML") << fixture("vypis-sgml.ofx") << int(Vypis::Format::Ofx);
    QTest::newRow("OFX 2 XML") << fixture("vypis-xml.ofx") << int(Vypis::Format::Ofx);
    QTest::newRow("QIF") << fixture("vypis.qif") << int(Vypis::Format::Qif);
    // The length 16 must be given: the literal contains zero bytes, and without it the array would
    // end at the first of them, after 8 bytes.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(Vypis::Format::Neznamy);
    QTest::newRow("plain text") << QByteArray("Dobrý den\nnic tu není\n") << int(Vypis::Format::Neznamy);
    QTest::newRow("empty") << QByteArray() << int(Vypis::Format::Neznamy);
}

void TestVypisy::rozpoznej()
{
    QFETCH(QByteArray, obsah);
    QFETCH(int, format);
    QCOMPARE(int(Vypis::rozpoznej(obsah)), format);
    // Content of no known format must also be refused by the common entry Ucty::cti, with a
    // message and without movements. The empty mapping passed along plays no part here, because
    // there is no CSV to read.
    if (format == int(Vypis::Format::Neznamy)) {
        const Vypis::Vysledek v = Ucty::cti(obsah, {});
        QVERIFY(v.chyba.contains(QStringLiteral("není bankovní výpis")));
        QVERIFY(v.polozky.isEmpty());
    }
}

void TestVypisy::gpcStornaAZnaky()
{
    const Vypis::Vysledek v = Vypis::ctiGpc(fixture("vypis-storna.gpc"));
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    QCOMPARE(v.ucet, QStringLiteral("123456789"));
    // Credit, debit, reversed debit (money back), reversed credit (money out); the last line has no end.
    QCOMPARE(castky(v), QStringLiteral("5.3.2024 1500; 7.3.2024 -250,5; 8.3.2024 100; 9.3.2024 -30"));
    const Vypis::Polozka& prvni = v.polozky[0];
    QCOMPARE(prvni.protiucet, QStringLiteral("19-2000145399/0800"));
    QCOMPARE(prvni.vs, QStringLiteral("2024031"));
    QCOMPARE(prvni.ks, QStringLiteral("308"));
    QCOMPARE(prvni.idBanky, QStringLiteral("1001"));
    QCOMPARE(prvni.radek, 2);
    // popis() joins its parts with a comma and leaves out the empty ones, as the fourth movement
    // below shows, where only the message remains. The 308 checked above does not enter it, and
    // "SS 55" of the third movement is looked for in zbytek() instead.
    QCOMPARE(prvni.popis(), QStringLiteral("19-2000145399/0800, VS 2024031, Výplata březen"));
    QCOMPARE(v.polozky[1].zprava, QStringLiteral("Nájemné říjen")); // Windows-1250
    QCOMPARE(v.polozky[2].ss, QStringLiteral("55"));
    QVERIFY(v.polozky[2].zbytek().contains(QStringLiteral("SS 55")));
    QCOMPARE(v.polozky[3].protiucet, QString());
    QCOMPARE(v.polozky[3].popis(), QStringLiteral("Storno kreditu"));

    // The same statement written in UTF-8 with a byte-order mark reads alike.
    const QByteArray utf8 = "\xEF\xBB\xBF" + Cp1250::decode(fixture("vypis-storna.gpc")).toUtf8();
    // In UTF-8 a letter such as "í" takes two bytes, so columns counted in raw bytes would shift
    // behind it. Equal amounts, texts and symbols show that the columns are counted in decoded
    // characters.
    QCOMPARE(int(Vypis::rozpoznej(utf8)), int(Vypis::Format::Gpc));
    const Vypis::Vysledek u = Vypis::ctiGpc(utf8);
    QVERIFY2(u.ok(), qPrintable(u.chyba));
    QCOMPARE(castky(u), castky(v));
    QCOMPARE(u.polozky[1].popis(), v.polozky[1].popis());
    QCOMPARE(u.polozky[2].ss, QStringLiteral("55"));

    // LF line ends and a header of another account are read alike; the account is named.
    const Vypis::Vysledek jiny = Vypis::ctiGpc(fixture("vypis-jiny-ucet.gpc"));
    QVERIFY(jiny.ok());
    QCOMPARE(jiny.ucet, QStringLiteral("222333444"));
    // jinyUcet returns the question for the user, naming both accounts, or an empty string when
    // they are the same. The statement gives 123456789 without a bank code, and that still counts
    // as the same account as 123456789/0100.
    const QString otazka = Ucty::jinyUcet(jiny.ucet, QStringLiteral("123456789/0100"));
    QVERIFY(otazka.contains(QStringLiteral("222333444")) && otazka.contains(QStringLiteral("123456789/0100")));
    QVERIFY(Ucty::jinyUcet(v.ucet, QStringLiteral("123456789/0100")).isEmpty());
}

void TestVypisy::gpcChyby_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("chyba");
    const QByteArray h = kHlavicka074 + "\r\n";
    // The last six digits are day, month and year, so "310224" asks for 31 February 2024. The
    // message quotes the field as it stands in the file.
    QTest::newRow("date that does not exist") << h + radek075("000000010000", '2', "310224")
                                              << QStringLiteral("Řádek 2: datum „310224“ neexistuje.");
    QTest::newRow("amount with letters") << h + radek075("0000000100x0", '1', "010324")
                                         << QStringLiteral("Řádek 2: částka „0000000100x0“ není číslo v haléřích.");
    QTest::newRow("unknown kind") << h + radek075("000000010000", '3', "010324")
                                  << QStringLiteral("Řádek 2: neznámý druh pohybu „3“ (zná 1, 2, 4, 5).");
    // A cut at 55 characters falls inside the amount, which takes characters 49 to 60. The reader
    // must refuse the line rather than take the seven digits that are left for a smaller amount.
    QTest::newRow("cut line") << h + radek075("000000010000", '2', "010324").left(55)
                              << QStringLiteral("Řádek 2: řádek pohybu je zkrácený (55 znaků).");
    QTest::newRow("no header") << radek075("000000010000", '2', "010324") + "\r\n"
                               << QStringLiteral("Řádek 1: pohyb před záhlavím výpisu „074“.");
    // After the header an unknown record stops the reading; it is not skipped, so a movement of an
    // unexpected kind cannot get lost unnoticed.
    QTest::newRow("unknown record after header") << h + "076xyz\r\n"
                                                 << QStringLiteral("Řádek 2: neznámý druh záznamu „076“.");
}

void TestVypisy::gpcChyby()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, chyba);
    const Vypis::Vysledek v = Vypis::ctiGpc(obsah);
    QCOMPARE(v.chyba, chyba);
}

void TestVypisy::csvJedenSloupec()
{
    const QByteArray obsah = fixture("vypis-jeden-sloupec.csv");
    // The mapping is guessed from the content alone. Columns are counted from 0 and -1 means that
    // the statement has no such column; zahlavi is the number of lines before the first movement.
    const Vypis::MapovaniCsv m = Vypis::odhadniCsv(obsah);
    QCOMPARE(int(m.kodovani), int(Vypis::Kodovani::Utf8));
    QCOMPARE(m.oddelovac, QChar(u';'));
    QCOMPARE(m.desetinna, QChar(u','));
    QCOMPARE(m.zahlavi, 1);
    QCOMPARE(m.datum, 0);
    QCOMPARE(m.castka, 4);
    QCOMPARE(m.debet, -1);
    // Several columns may make up the description. ctiCsv joins their cells with a comma into
    // zprava, which is why the account number and 7788 appear there below and are not split into
    // fields of their own.
    QCOMPARE(m.popis, QList<int>({1, 2, 3}));
    QCOMPARE(m.poznamka, 5);
    const Vypis::Vysledek v = Vypis::ctiCsv(obsah, m);
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    QCOMPARE(castky(v), QStringLiteral("5.3.2024 1500; 7.3.2024 -250,5; 12.3.2024 -1000"));
    // A quoted separator stays in its cell; a quoted line break in the note.
    QCOMPARE(v.polozky[1].zprava, QStringLiteral("987654321/0100, 7788, Nájemné; říjen"));
    QCOMPARE(v.polozky[1].poznamka, QStringLiteral("trvalý příkaz"));
    QCOMPARE(v.polozky[2].poznamka, QStringLiteral("víceřádková poznámka"));
    // The number is that of the line where the record starts: one heading line and two movements
    // come before it. The line break inside its quoted note does not move it, and in the text that
    // break has become a space.
    QCOMPARE(v.polozky[2].radek, 4);
}

void TestVypisy::csvDebetKredit()
{
    const QByteArray obsah = fixture("vypis-debet-kredit.csv");
    const Vypis::MapovaniCsv m = Vypis::odhadniCsv(obsah);
    QCOMPARE(int(m.kodovani), int(Vypis::Kodovani::Cp1250));
    QCOMPARE(m.zahlavi, 2);
    QCOMPARE(m.datum, 0);
    // Either castka is set, or debet and kredit are; here the guess finds the pair, so the single
    // amount column stays at -1.
    QCOMPARE(m.castka, -1);
    QCOMPARE(m.debet, 2);
    QCOMPARE(m.kredit, 3);
    QCOMPARE(m.popis, QList<int>({1}));
    const Vypis::Vysledek v = Vypis::ctiCsv(obsah, m);
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    // A debit is an expense whether the bank writes it with a minus or without.
    QCOMPARE(castky(v), QStringLiteral("5.3.2024 1500; 7.3.2024 -250,5; 9.3.2024 -35"));
    QCOMPARE(v.polozky[1].zprava, QStringLiteral("Nájemné říjen"));
    QCOMPARE(v.polozky[0].radek, 3);

    // The unused side written as a zero counts as empty.
    const Vypis::Vysledek nuly =
        Vypis::ctiCsv("Datum;Debet;Kredit\n1.3.2024;0,00;6\n2.3.2024;7;0\n",
                      *Vypis::MapovaniCsv::zTextu(QStringLiteral("UTF-8|59|44|1|0|-1|1|2||-1")));
    // In the first row the debit 0,00 gives way to the credit 6, in the second the credit 0 gives
    // way to the debit 7, which turns into -7. A zero taken as a filled cell would make both rows
    // fail as having a debit and a credit at once.
    QVERIFY2(nuly.ok(), qPrintable(nuly.chyba));
    QCOMPARE(castky(nuly), QStringLiteral("1.3.2024 6; 2.3.2024 -7"));
}

void TestVypisy::csvChyby_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("mapovani");
    QTest::addColumn<QString>("chyba");
    // The saved form of a mapping has ten fields: encoding, character code of the separator (59 is
    // the semicolon), code of the decimal sign (44 is the comma), heading lines, then the columns
    // of date, amount, debit, credit, description and note. This one takes the date from column 0,
    // the amount from 1 and the description from 2.
    const QString jeden = QStringLiteral("UTF-8|59|44|1|0|1|-1|-1|2|-1");
    QTest::newRow("date that does not exist") << QByteArray("Datum;Částka;Text\n1.3.2024;5;a\n31.2.2024;5;b\n") << jeden
                                              << QStringLiteral("Řádek 3: datum „31.2.2024“ neexistuje.");
    // The message counts columns from 1, as a user does, so column 1 of the mapping is reported as
    // "sloupec 2".
    QTest::newRow("amount no number") << QByteArray("Datum;Částka;Text\n1.3.2024;pět;a\n") << jeden
                                      << QStringLiteral("Řádek 2: „pět“ není částka (sloupec 2).");
    // The amount is refused, not rounded: 1,005 would otherwise enter the account as a sum the
    // bank never wrote.
    QTest::newRow("amount of three decimals") << QByteArray("Datum;Částka;Text\n1.3.2024;1,005;a\n") << jeden
                                              << QStringLiteral(
                                                     "Řádek 2: částka „1,005“ má víc než dvě desetinná místa (sloupec 2).");
    // In Windows-1250 the two bytes are "čá". As UTF-8 they are invalid, because 0xE8 must be
    // followed by a byte from 0x80 to 0xBF and 0xE1 is not one.
    QTest::newRow("Windows-1250 read as UTF-8") << QByteArray("Datum;Částka;Text\n1.3.2024;5;\xe8\xe1st\n") << jeden
                                                << QStringLiteral(
                                                       "Řádek 2: text není v kódování UTF-8; zvolte jiné kódování.");
    QTest::newRow("both debit and credit")
        << QByteArray("Datum;Debet;Kredit\n1.3.2024;5;6\n") << QStringLiteral("UTF-8|59|44|1|0|-1|1|2||-1")
        << QStringLiteral("Řádek 2: částka je v debetu i v kreditu.");
    QTest::newRow("zeros on both sides")
        << QByteArray("Datum;Debet;Kredit\n1.3.2024;0;0,00\n") << QStringLiteral("UTF-8|59|44|1|0|-1|1|2||-1")
        << QStringLiteral("Řádek 2: chybí částka v debetu i v kreditu.");
    // This fault lies in the mapping and not in the data, so the message carries no line number.
    QTest::newRow("no date column") << QByteArray("a;b\n") << QStringLiteral("UTF-8|59|44|1|-1|1|-1|-1||-1")
                                    << QStringLiteral("Zvolte sloupec s datem.");
}

void TestVypisy::csvChyby()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, mapovani);
    QFETCH(QString, chyba);
    const std::optional<Vypis::MapovaniCsv> m = Vypis::MapovaniCsv::zTextu(mapovani);
    // The mapping must be there before it is dereferenced below; a mistyped row stops here instead
    // of reading an empty optional.
    QVERIFY(m);
    QCOMPARE(Vypis::ctiCsv(obsah, *m).chyba, chyba);
}

void TestVypisy::mapovaniSeUlozi()
{
    QTemporaryDir dir;
    // The settings go to a file in the temporary directory, so the test neither reads nor changes
    // the settings of the person running it.
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    Vypis::MapovaniCsv m = Vypis::odhadniCsv(fixture("vypis-debet-kredit.csv"));
    // The note column is set by hand to differ from the guess. A mapping that was guessed again,
    // and not read from the settings, would fail the comparison.
    m.poznamka = 1;
    QVERIFY(!Ucty::mapovaniUctu(QStringLiteral("123/0100")));
    QVERIFY(Ucty::ulozMapovani(QStringLiteral("123/0100"), m));
    QCOMPARE(Ucty::mapovaniUctu(QStringLiteral("123/0100")), std::optional<Vypis::MapovaniCsv>(m));
    QVERIFY(!Ucty::mapovaniUctu(QStringLiteral("456/0100"))); // per account
    // A saved text with fewer than ten fields, or with an unknown encoding as in the next line,
    // gives no mapping at all rather than one that is half filled.
    QVERIFY(!Vypis::MapovaniCsv::zTextu(QStringLiteral("UTF-8|59|44|1")));
    QVERIFY(!Vypis::MapovaniCsv::zTextu(QStringLiteral("KOI8|59|44|1|0|1|-1|-1||-1")));
}

void TestVypisy::ofx_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("castky");
    QTest::addColumn<QStringList>("id");
    QTest::addColumn<QString>("popis");
    // The reader keeps both movements with the id A-1002. Marking the repeat is left to the
    // preview, which nahledOznaciDuplicity checks with this same file.
    QTest::newRow("1.x SGML") << fixture("vypis-sgml.ofx")
                              << QStringLiteral("5.3.2024 1500; 7.3.2024 -250,5; 7.3.2024 -250,5")
                              << QStringList{QStringLiteral("A-1001"), QStringLiteral("A-1002"),
                                             QStringLiteral("A-1002")}
                              << QStringLiteral("Vyplata brezen");
    QTest::newRow("2.x XML, UTF-8") << fixture("vypis-xml.ofx") << QStringLiteral("5.3.2024 1500; 31.3.2024 -0,1")
                                    << QStringList{QStringLiteral("X-1"), QStringLiteral("X-2")}
                                    << QStringLiteral("Výplata březen");
    // Some banks write the amount with a decimal comma; it is not a thousands separator.
    QTest::newRow("2.x XML, decimal comma")
        << fixture("vypis-xml.ofx").replace("<TRNAMT>-0.10<", "<TRNAMT>-0,10<").replace("<TRNAMT>1500.00<", "<TRNAMT>1500,5<")
        << QStringLiteral("5.3.2024 1500,5; 31.3.2024 -0,1") << QStringList{QStringLiteral("X-1"), QStringLiteral("X-2")}
        << QStringLiteral("Výplata březen");
}

void TestVypisy::ofx()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, castky);
    QFETCH(QStringList, id);
    QFETCH(QString, popis);
    const Vypis::Vysledek v = Vypis::ctiOfx(obsah);
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    // The fetched variable castky hides the helper function of that name, so the function has to
    // be called with the leading colons.
    QCOMPARE(::castky(v), castky);
    QStringList ids;
    for (const Vypis::Polozka& p : v.polozky)
        ids << p.idBanky;
    QCOMPARE(ids, id);
    QCOMPARE(v.polozky[0].popis(), popis);
    QCOMPARE(v.ucet, QStringLiteral("123456789/0100"));
}

void TestVypisy::ofxUseknuty()
{
    const Vypis::Vysledek v = Vypis::ctiOfx(fixture("vypis-useknuty.ofx"));
    QVERIFY(!v.ok());
    // Movements read before the break are dropped as well, so an incomplete file can never be
    // imported in part.
    QVERIFY(v.polozky.isEmpty());
    QVERIFY2(v.chyba.startsWith(QStringLiteral("Řádek 17: soubor OFX je neúplný")), qPrintable(v.chyba));
}

void TestVypisy::qif()
{
    const Vypis::Vysledek v = Vypis::ctiQif(fixture("vypis.qif"));
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    // "3/5/24" is month first; "1,500.00" has a thousands comma; "U" is an amount as "T" is.
    QCOMPARE(castky(v), QStringLiteral("5.3.2024 1500; 7.3.2024 -250,5; 9.3.2024 -35"));
    // The payee and the number of the movement are put together in the same way as for the other
    // formats, so the preview need not know where a movement came from.
    QCOMPARE(v.polozky[0].popis(), QStringLiteral("VS 2024031, Výplata březen"));
    QCOMPARE(v.polozky[1].zprava, QStringLiteral("Nájemné"));
    QCOMPARE(v.polozky[1].poznamka, QStringLiteral("říjen"));
    QCOMPARE(v.polozky[2].zprava, QStringLiteral("Poplatek za vedení")); // memo without a payee
}

void TestVypisy::qifChyby_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("investment account") << QByteArray("!Type:Invst\nD1/1/24\n^\n")
                                        << QStringLiteral("Řádek 1: „!Type:Invst“ není výpis bankovního účtu.");
    // The order is month, day, year: "2/30/24" is 30 February. Read with the day first it would
    // fail too, as there is no month 30.
    QTest::newRow("date that does not exist") << QByteArray("!Type:Bank\nD2/30/24\nT5\n^\n")
                                              << QStringLiteral("Řádek 2: datum „2/30/24“ neexistuje.");
    QTest::newRow("no amount") << QByteArray("!Type:Bank\nD1/2/24\nPx\n^\n")
                               << QStringLiteral("Řádek 2: pohybu chybí částka (řádek „T“).");
    QTest::newRow("last block open") << QByteArray("!Type:Bank\nD1/2/24\nT5\n^\nD1/3/24\nT6\n")
                                     << QStringLiteral("Řádek 5: poslední pohyb není ukončen řádkem „^“.");
}

void TestVypisy::qifChyby()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, chyba);
    QCOMPARE(Vypis::ctiQif(obsah).chyba, chyba);
}

void TestVypisy::stejnyUcet_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("stejny");
    // Leading zeros and the bank code behind the slash do not count in the comparison.
    QTest::newRow("header with zeros") << "0000000123456789" << "123456789/0100" << true;
    // The header has 16 digits without a dash: 000019 is the prefix and 2000145399 the number. The
    // written form has to be brought to the same shape before the two can be compared.
    QTest::newRow("prefix glued in the header") << "0000192000145399" << "19-2000145399/0800" << true;
    // A missing prefix is not forgiven: the same number with prefix 19 and without it are two
    // different accounts.
    QTest::newRow("prefix missing") << "2000145399" << "19-2000145399/0800" << false;
    QTest::newRow("other number") << "222333444" << "123456789/0100" << false;
}

void TestVypisy::stejnyUcet()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, stejny);
    QCOMPARE(Vypis::stejnyUcet(a, b), stejny);
}

void TestVypisy::dlouhyPopisSeZkrati()
{
    Vypis::Polozka p;
    p.protiucet = QStringLiteral("19-2000145399/0800");
    p.vs = QStringLiteral("1234567890");
    p.zprava = QStringLiteral("Platba za dodávku zboží podle smlouvy");
    const QString popis = p.popis();
    // Uncut, the text would have 72 characters: 18 for the account, 15 for ", VS 1234567890" and
    // 39 for the message with its comma. The ellipsis counts towards the limit, so the result is
    // exactly kDelkaPopisu long and not one more.
    QCOMPARE(popis.size(), Vypis::kDelkaPopisu);
    QVERIFY(popis.endsWith(QChar(0x2026)));
    // The whole text is kept where the preview shows it.
    QVERIFY(p.zbytek().contains(QStringLiteral("podle smlouvy")));
}

void TestVypisy::nahledOznaciDuplicity()
{
    Slozka s;
    // The account holds the rent of the statement once, and another movement of the same day.
    QVERIFY(s.pridejPohyby({QStringLiteral("7.3.2024|-250,5|987654321/0100, VS 7788, Nájemné říjen"),
                            QStringLiteral("7.3.2024|-250,5|jiný popis")}));
    QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QString()), Ucty::Otevreni::Otevreno);
    const Vypis::Vysledek v = Vypis::ctiGpc(fixture("vypis-storna.gpc"));
    QString chyba;
    std::optional<QList<Ucty::RadekNahledu>> n = Ucty::nahled(s.modul->sada(QStringLiteral("U1")), v.polozky, &chyba);
    QVERIFY2(n, qPrintable(chyba));
    QList<bool> duplicity;
    for (const Ucty::RadekNahledu& r : *n)
        duplicity << r.duplicita;
    // Date, amount and description must all agree. The stored movement "jiný popis" has the same
    // day and amount as the rent, yet it marks nothing.
    QCOMPARE(duplicity, QList<bool>({false, true, false, false}));

    // Two equal movements of a statement against one stored copy: one is marked.
    QList<Vypis::Polozka> dve{v.polozky[1], v.polozky[1]};
    // The ids are cleared so that only the values decide; otherwise the second copy would be
    // marked for repeating the id of the first. One stored movement can account for one movement
    // of the statement, so the second copy is taken as new.
    dve[0].idBanky.clear();
    dve[1].idBanky.clear();
    n = Ucty::nahled(s.modul->sada(QStringLiteral("U1")), dve, &chyba);
    QVERIFY(n);
    QCOMPARE(n->at(0).duplicita, true);
    QCOMPARE(n->at(1).duplicita, false);

    // Without ids in the table, a repeated bank id of the statement marks the repeat.
    n = Ucty::nahled(s.modul->sada(QStringLiteral("U1")), Vypis::ctiOfx(fixture("vypis-sgml.ofx")).polozky, &chyba);
    QVERIFY(n);
    QCOMPARE(n->at(1).duplicita, false);
    QCOMPARE(n->at(2).duplicita, true);
}

void TestVypisy::idBankyZnaUpravenyPohyb()
{
    Slozka s;
    QVERIFY(s.pridejPohyby({QStringLiteral("1.4.2024|-99|Nájem")})); // typed by hand
    QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QString()), Ucty::Otevreni::Otevreno);
    Dataset& u1 = s.modul->sada(QStringLiteral("U1"));
    QString chyba;
    std::optional<QList<Ucty::RadekNahledu>> n = Ucty::nahled(u1, Vypis::ctiOfx(fixture("vypis-xml.ofx")).polozky, &chyba);
    QVERIFY2(n, qPrintable(chyba));
    // The list of ticks runs parallel to the preview rows, one for each. This import also stores
    // the bank ids, which the second preview below depends on.
    QCOMPARE(int(Ucty::importuj(s.data, u1, *n, {true, true}).stav), int(Spoje::Stav::Hotovo));
    const QString soubor = Ucty::souborIdBanky(*u1.table());
    QCOMPARE(QFileInfo(soubor).fileName(), QStringLiteral("1234560800.vid"));
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds one id to a line, in the order of the import. The movement typed by hand has
    // no id and leaves no trace in it.
    QCOMPARE(f.readAll(), QByteArray("X-1\nX-2\n"));
    // The file is removed further down, and on Windows that fails while it is still open.
    f.close();

    const auto pohyb = [](const char* id, QDate datum, const char* castka, const char* zprava) {
        Vypis::Polozka p;
        p.idBanky = QString::fromUtf8(id);
        p.datum = datum;
        // The amount is dereferenced without a check, so the texts passed in must be valid
        // amounts.
        p.castka = *Castka::cti(QString::fromUtf8(castka));
        p.zprava = QString::fromUtf8(zprava);
        return p;
    };
    const QDate brezen(2024, 3, 5), duben(2024, 4, 1);
    const QList<Vypis::Polozka> dalsi{
        pohyb("X-3", brezen, "1500", "Výplata březen"),     // a twin of X-1 under another id
        pohyb("X-1", brezen, "1500", "Výplata za březen"),  // the bank worded it anew
        pohyb("X-2", QDate(2024, 3, 31), "-0,2", "Poplatek"), // known id, but no such movement in the account
        pohyb("X-4", duben, "-99", "Nájem"),                 // unknown id: the typed movement by its values
        pohyb("X-5", duben, "-99", "Nájem"),                 // and only once
    };
    n = Ucty::nahled(u1, dalsi, &chyba);
    QVERIFY(n);
    QList<bool> duplicity;
    for (const Ucty::RadekNahledu& r : *n)
        duplicity << r.duplicita;
    // X-3 comes before X-1 and has the values of the stored movement, yet it stays unmarked,
    // because that movement belongs to the known id X-1. X-1 is found although its text has
    // changed. X-2 shows that an id alone is not enough: the account has -0,1 on that day, not
    // -0,2.
    QCOMPARE(duplicity, QList<bool>({false, true, false, true, false}));

    // The id file cannot be written: the movements are in the account all the same, and the user is told.
    QVERIFY(QFile::remove(soubor));
    // A directory under the name of the id file makes writing it impossible, and unlike a
    // read-only flag it does so whatever rights the test runs with.
    QVERIFY(QDir().mkpath(soubor));
    const QStringList pred = s.pohyby();
    const Spoje::Vysledek r = Ucty::importuj(s.data, u1, *n, {true, false, false, false, false});
    // The state is Hotovo and the message is filled all the same, so a caller has to look at the
    // message after a successful import too.
    QCOMPARE(int(r.stav), int(Spoje::Stav::Hotovo));
    QVERIFY2(r.chyba.message.contains(QStringLiteral("„1234560800.vid“")), qPrintable(r.chyba.message));
    QCOMPARE(s.pohyby().size(), pred.size() + 1);
}

void TestVypisy::importZapiseVseNeboNic()
{
    Slozka s;
    QVERIFY(s.pridejPohyby({QStringLiteral("1.1.2024|100|počáteční vklad")}));
    QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QString()), Ucty::Otevreni::Otevreno);
    Dataset& u1 = s.modul->sada(QStringLiteral("U1"));
    const Vypis::Vysledek v = Vypis::ctiGpc(fixture("vypis-storna.gpc"));
    QString chyba;
    const std::optional<QList<Ucty::RadekNahledu>> n = Ucty::nahled(u1, v.polozky, &chyba);
    QVERIFY(n);
    // The third movement, 100, is left out. The step numbers of the hook below count only the
    // writes that are made, not the rows of the preview.
    const QList<bool> zaskrtnute{true, true, false, true};

    // A write that fails at the third movement leaves the account as it was.
    const QStringList pred = s.pohyby();
    // Steps count from 0, so step 2 is the third of the three ticked writes: two movements are
    // already written when it fails and must be taken back.
    Spoje::nastavZasah([](int krok) { return krok == 2 ? Spoje::Zasah::Selhat : Spoje::Zasah::Pokracovat; });
    Spoje::Vysledek r = Ucty::importuj(s.data, u1, *n, zaskrtnute);
    // The hook stays set until it is cleared; left in place, it would make the next import fail as
    // well.
    Spoje::nastavZasah({});
    QCOMPARE(int(r.stav), int(Spoje::Stav::Chyba));
    QCOMPARE(s.pohyby(), pred);
    QCOMPARE(Ucty::zustatek(*s.modul), std::optional<QString>(QStringLiteral("100")));
    // Once the writes are taken back the journal must be gone, or the next start would find an
    // interrupted import where there is none.
    QVERIFY(!QFile::exists(Spoje::denik(s.data)));

    r = Ucty::importuj(s.data, u1, *n, zaskrtnute);
    QCOMPARE(int(r.stav), int(Spoje::Stav::Hotovo));
    QCOMPARE(s.pohyby(), QStringList({QStringLiteral("1.1.2024|100|počáteční vklad"),
                                      QStringLiteral("5.3.2024|1500|19-2000145399/0800, VS 2024031, Výplata březen"),
                                      QStringLiteral("7.3.2024|-250,5|987654321/0100, VS 7788, Nájemné říjen"),
                                      QStringLiteral("9.3.2024|-30|Storno kreditu")}));
    // 100 + 1500 - 250,5 - 30 = 1319,5; the unticked 100 is not in the sum.
    QCOMPARE(Ucty::zustatek(*s.modul), std::optional<QString>(QStringLiteral("1319,5")));

    // A process killed after the writes: the next start takes the import back whole.
    Spoje::nastavZasah([](int krok) { return krok == 4 ? Spoje::Zasah::Prerusit : Spoje::Zasah::Pokracovat; });
    // Four ticked rows take steps 0 to 3, so step 4 comes after the last write. The preview dates
    // from before the first import and importuj goes by the ticks alone, so movements already in
    // the account are written a second time.
    r = Ucty::importuj(s.data, u1, *n, {true, true, true, true});
    Spoje::nastavZasah({});
    QCOMPARE(int(r.stav), int(Spoje::Stav::Chyba));
    // The interruption leaves the 4 old and 4 new movements in the table. Nothing is taken back at
    // this point, as a killed process could not do it either.
    QCOMPARE(s.pohyby().size(), 8);
    // The account is closed first, because the recovery runs at a start, before any account is
    // open.
    Ucty::zavriUcet(*s.modul);
    QVERIFY(Spoje::dokonciPrerusene(s.data));
    // Only the interrupted import is undone; the movements of the finished one before it stay.
    QCOMPARE(s.pohyby().size(), 4);
}

void TestVypisy::castkaSeNevejde()
{
    Slozka s;
    QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QString()), Ucty::Otevreni::Otevreno);
    // N(15,2) holds -99999999999,99 but not one digit more.
    const QByteArray obsah = "Datum;Částka;Text\n1.3.2024;-99999999999,99;vejde\n2.3.2024;-999999999999,99;nevejde\n";
    // The reader accepts both amounts, since it does not know the width of the field. That check
    // belongs to the preview, so it comes before anything is written.
    const Vypis::Vysledek v = Vypis::ctiCsv(obsah, *Vypis::MapovaniCsv::zTextu(QStringLiteral("UTF-8|59|44|1|0|1|-1|-1|2|-1")));
    QVERIFY2(v.ok(), qPrintable(v.chyba));
    QString chyba;
    // The minus and the decimal point take places too: 1 + 11 + 1 + 2 makes 15 for the first
    // amount and 16 for the second. One amount that does not fit refuses the whole list, and the
    // first movement passes only when previewed alone.
    QVERIFY(!Ucty::nahled(s.modul->sada(QStringLiteral("U1")), v.polozky, &chyba));
    QCOMPARE(chyba, QStringLiteral("Řádek 3: částka -999999999999,99 se do pole CASTKA (15 míst) nevejde."));
    QVERIFY(Ucty::nahled(s.modul->sada(QStringLiteral("U1")), v.polozky.mid(0, 1), &chyba));
}

// This main creates an application object without a GUI, so the tests run without a display. The
// moc file has to be included after it because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestVypisy)
#include "TestVypisy.moc"
