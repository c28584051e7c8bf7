/*
 * Loads characters through Postava::nacti(), by path or from an open device, and checks either the
 * parsed result or the code and message left in Postava::Chyba. Good input is compared down to
 * steps, groups and single pixels. Most bad input is built in memory by postava(), which wraps a
 * fragment in a complete document so that a row can show one defect at a time. The tests share no
 * changing state and can run in any order.
 */
#include <QBuffer>
#include <QDir>
#include <QTest>

#include <sys/stat.h>

#include "Postava.h"

// QTest data columns go through Qt's meta-type system, so the error code has to be declared to it
// before addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(Postava::Chyba::Kod)

// The character file: a good one read to the last detail, damaged and
// foreign ones refused with the reason, and the characters we ship.
class TestPostava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dobrySoubor();
    void snimkySeVykresli();
    void chybnySoubor_data();
    void chybnySoubor();
    void chybejiciSoubor();
    void snimekNeniObycejnySoubor_data();
    void snimekNeniObycejnySoubor();
    void prilisVelkySoubor();
    void dodavaniPomocnici();
};

namespace {

// TEST_DATA_DIR has to be a string literal, because it is joined with the slash at compile time.
QString data(const QString& nazev)
{
    return QStringLiteral(TEST_DATA_DIR "/") + nazev;
}

// A character around the given inner text, with a rest frame unless it brings one.
QByteArray postava(const QByteArray& vnitrek, const QByteArray& koren = "verze=\"1\" sirka=\"20\" vyska=\"20\"")
{
    // Only the name, the piece d and vnitrek go in; a caller that needs the frame klid passes
    // kKlid. The piece d comes before vnitrek, so fragments can refer to it. koren replaces all
    // the root attributes together, so a caller changing one must repeat the others.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvpomocnik " + koren + ">\n<jmeno>Pepa</jmeno>\n" +
           "<dil id=\"d\"><![CDATA[<rect width=\"20\" height=\"20\" fill=\"#00f\"/>]]></dil>\n" + vnitrek +
           "\n</kvpomocnik>\n";
}

// The smallest rest frame, made of the piece d alone. Rows add it so that a missing klid is not
// the reason for the refusal.
const QByteArray kKlid = "<snimek id=\"klid\" dily=\"d\"/>";

} // namespace

void TestPostava::dobrySoubor()
{
    Postava::Chyba chyba;
    const std::optional<Postava> p = Postava::nacti(data(QStringLiteral("dobry.aal")), &chyba);
    QVERIFY2(p, qPrintable(chyba.zprava));
    QCOMPARE(p->jmeno(), QStringLiteral("Zkoušeč Žluťoučký"));
    QCOMPARE(p->autor(), QStringLiteral("Test & spol."));
    QCOMPARE(p->velikost(), QSize(20, 30));
    QCOMPARE(p->pocetSnimku(), 5);
    // Frames are known by index, from 0 to pocetSnimku() - 1, and snimek() turns an id into that
    // index. Animation steps hold the index too, which is why they are compared with snimek()
    // below.
    QCOMPARE(p->snimekKlidu(), p->snimek(QStringLiteral("klid")));

    const QList<Postava::Krok> provedu = p->animace(QStringLiteral("Provedu"));
    QCOMPARE(provedu.size(), 3);
    QCOMPARE(provedu[0].snimek, p->snimek(QStringLiteral("jen-cerveny")));
    QCOMPARE(provedu[0].ms, 100);
    QCOMPARE(provedu[1].snimek, p->snimek(QStringLiteral("cely")));
    QCOMPARE(provedu[1].ms, 250);
    QCOMPARE(provedu[2].snimek, p->snimekKlidu());
    // A time of 0 marks the last picture, which stays. It cannot be written as a number in the
    // file: chybnySoubor_data() has "klid:0" refused.
    QCOMPARE(provedu[2].ms, 0); // held
    QVERIFY(p->maAnimaci(QStringLiteral("Dotaz")));
    // An absent animation or group does not stop the file from loading; the answers are false and
    // an empty list.
    QVERIFY(!p->maAnimaci(QStringLiteral("Chyba")));
    QCOMPARE(p->skupina(6), QStringList({QStringLiteral("Radost"), QStringLiteral("Dotaz")}));
    QVERIFY(p->skupina(5).isEmpty());
}

void TestPostava::snimkySeVykresli()
{
    // The error pointer may be null when the caller does not need the reason.
    const std::optional<Postava> p = Postava::nacti(data(QStringLiteral("dobry.aal")), nullptr);
    QVERIFY(p);
    // The pieces are painted in the order the frame names them, each in its place.
    const QImage klid = p->obraz(p->snimek(QStringLiteral("klid")));
    // The point (10, 25) tells which pieces were painted: it is yellow in klid, transparent in
    // jen-cerveny and black in cely.
    QCOMPARE(klid.size(), QSize(20, 30));
    QCOMPARE(klid.pixelColor(10, 5), QColor(255, 0, 0));
    QCOMPARE(klid.pixelColor(10, 25), QColor(255, 255, 0));
    const QImage cerveny = p->obraz(p->snimek(QStringLiteral("jen-cerveny")));
    QCOMPARE(cerveny.pixelColor(10, 25).alpha(), 0); // transparent where no piece is
    QCOMPARE(p->obraz(p->snimek(QStringLiteral("cely"))).pixelColor(10, 25), QColor(0, 0, 0));
    // PNG frames are scaled to the character's size, keeping their shape and centred.
    const QImage modry = p->obraz(p->snimek(QStringLiteral("modry")));
    QCOMPARE(modry.size(), QSize(20, 30));
    // The middle is covered, while row 1 stays empty. A square picture, for example, fits into
    // 20x30 as 20x20 and leaves (30 - 20) / 2 = 5 free rows above and below.
    QCOMPARE(modry.pixelColor(10, 15), QColor(0, 0, 255));
    QCOMPARE(modry.pixelColor(10, 1).alpha(), 0);
    QCOMPARE(p->obraz(p->snimek(QStringLiteral("zeleny"))).pixelColor(10, 15), QColor(0, 255, 0));
}

void TestPostava::chybnySoubor_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<Postava::Chyba::Kod>("kod");
    QTest::addColumn<QString>("duvod"); // part of the message

    // Cizi stands for contents that are not a character of this version at all, Poskozeny for a
    // recognised character with an error inside.
    const auto cizi = Postava::Chyba::Cizi;
    const auto vadny = Postava::Chyba::Poskozeny;

    QTest::newRow("empty file") << QByteArray() << cizi << "není pomocník";
    // The explicit length of 16 keeps the zero bytes; without it the array would end at the first
    // one.
    QTest::newRow("binary data") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << cizi << "není pomocník";
    QTest::newRow("another XML file") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>") << cizi
                                      << "není pomocník";
    QTest::newRow("a newer version") << postava(kKlid, "verze=\"2\" sirka=\"20\" vyska=\"20\"") << cizi
                                     << "jiné verze (2)";
    // The first 120 bytes run past the root tag and the name into the piece d. The file is thus
    // already recognised as a character, and the result is Poskozeny, not Cizi.
    QTest::newRow("cut short") << postava(kKlid).left(120) << vadny << "poškozený";
    // A reader that stopped at the closing root tag would accept this, so the row shows that the
    // rest of the file counts too.
    QTest::newRow("text after the root element") << postava(kKlid) + "<dalsi/>" << vadny << "poškozený";
    // Written out in full, because postava() always adds a name.
    QTest::newRow("no name") << QByteArray("<kvpomocnik verze=\"1\" sirka=\"20\" vyska=\"20\"><dil id=\"d\"/>"
                                           "<snimek id=\"klid\" dily=\"d\"/></kvpomocnik>")
                             << vadny << "chybí jméno";
    QTest::newRow("no rest frame") << postava("<snimek id=\"jiny\" dily=\"d\"/>") << vadny << "chybí snímek „klid“";
    QTest::newRow("size out of range") << postava(kKlid, "verze=\"1\" sirka=\"2000\" vyska=\"20\"") << vadny
                                       << "rozměry";
    // dily is a list separated by spaces. Here d is known and ruka is not, and the message has to
    // name the one that failed.
    QTest::newRow("unknown piece") << postava("<snimek id=\"klid\" dily=\"d ruka\"/>") << vadny << "neznámý díl „ruka“";
    // The escaped bracket keeps the XML well formed, so the refusal comes from the piece's own
    // text, "<rect", and not from the document around it.
    QTest::newRow("piece that is no SVG")
        << postava("<dil id=\"x\">&lt;rect</dil><snimek id=\"klid\" dily=\"x\"/>") << vadny << "nelze vykreslit";
    QTest::newRow("frame twice") << postava(kKlid + kKlid) << vadny << "podruhé „klid“";
    QTest::newRow("frame without contents") << postava(kKlid + "<snimek id=\"x\"/>") << vadny << "nemá obsah";
    // This row and the next fail at different stages: here the text gets through base64 and the
    // picture cannot be drawn, there the asterisk already stops the decoding.
    QTest::newRow("broken PNG") << postava(kKlid + "<snimek id=\"x\" typ=\"png\">iVBORw0KGgoAAAA</snimek>") << vadny
                                << "nelze vykreslit";
    QTest::newRow("base64 with a stray character")
        << postava(kKlid + "<snimek id=\"x\" typ=\"png\">iVBOR*w0KGgo</snimek>") << vadny << "base64";
    // The expected code is Poskozeny and not Nenalezen: a path leading elsewhere is an error in
    // the character, whether or not a file is there.
    QTest::newRow("frame file outside the folder")
        << postava(kKlid + "<snimek id=\"x\" soubor=\"../data/zeleny.png\"/>") << vadny << "jen vedle";
    QTest::newRow("frame file by an absolute path")
        << postava(kKlid + "<snimek id=\"x\" soubor=\"/etc/hostname\"/>") << vadny << "jen vedle";
    // dobry.aal does exist in the test folder, so its kind is the only ground for refusal.
    QTest::newRow("frame file of another kind")
        << postava(kKlid + "<snimek id=\"x\" soubor=\"dobry.aal\"/>") << vadny << "není PNG ani SVG";
    // The one row with Nenalezen: the character is sound, but a file it needs is absent.
    QTest::newRow("missing frame file") << postava(kKlid + "<snimek id=\"x\" soubor=\"neni.png\"/>")
                                        << Postava::Chyba::Nenalezen << "„neni.png“ nebyl nalezen";
    // kroky holds steps as frame:milliseconds, separated by spaces. The first step is good, so the
    // message must point to the second.
    QTest::newRow("animation with an unknown frame")
        << postava(kKlid + "<animace jmeno=\"A\" kroky=\"klid:10 ruka:10\"/>") << vadny << "neznámý snímek „ruka“";
    // A step without a time is held for good, so it may only come last; here klid:10 could never
    // be reached.
    QTest::newRow("held picture before the end")
        << postava(kKlid + "<animace jmeno=\"A\" kroky=\"klid klid:10\"/>") << vadny << "před koncem";
    // 0 and 10001 are the nearest values outside the allowed 1 to 10000, so this row and the next
    // pin both ends.
    QTest::newRow("step of zero ms") << postava(kKlid + "<animace jmeno=\"A\" kroky=\"klid:0\"/>") << vadny
                                     << "mimo 1 až 10000";
    QTest::newRow("step too long") << postava(kKlid + "<animace jmeno=\"A\" kroky=\"klid:10001\"/>") << vadny
                                   << "mimo 1 až 10000";
    QTest::newRow("animation without steps") << postava(kKlid + "<animace jmeno=\"A\"/>") << vadny << "nemá kroky";
    // A is defined, so B alone is at fault.
    QTest::newRow("group with an unknown animation")
        << postava(kKlid + "<animace jmeno=\"A\" kroky=\"klid\"/><skupina cislo=\"6\" animace=\"A B\"/>") << vadny
        << "neznámou animaci „B“";
    // The animation A is not defined either, yet the missing number is what gets reported.
    QTest::newRow("group without a number") << postava(kKlid + "<skupina animace=\"A\"/>") << vadny << "bez čísla";
    // Qt's reader stops at its entity limit; its English text stays out of the message.
    QTest::newRow("entities beyond the limit")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvpomocnik [<!ENTITY a \"xxxxxxxxxx\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>\n"
                      "<kvpomocnik verze=\"1\" sirka=\"20\" vyska=\"20\"><jmeno>&d;</jmeno></kvpomocnik>\n")
        << vadny << "příliš mnoho entit";
}

void TestPostava::chybnySoubor()
{
    QFETCH(QByteArray, obsah);
    QFETCH(Postava::Chyba::Kod, kod);
    QFETCH(QString, duvod);

    // The buffer reads obsah in place, so obsah has to outlive it. With this overload the name
    // serves the messages and the folder is where frame files are looked up.
    QBuffer buffer(&obsah);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Postava::Chyba chyba;
    const std::optional<Postava> p =
        Postava::nacti(&buffer, QStringLiteral("Pepa.aal"), QStringLiteral(TEST_DATA_DIR), &chyba);
    QVERIFY(!p);
    QCOMPARE(chyba.kod, kod);
    // The message brings the file name itself, once and at the front, so a caller can show it as
    // it is. A second occurrence would mean that two layers had each added it.
    QVERIFY2(chyba.zprava.startsWith(QStringLiteral("„Pepa.aal“: ")), qPrintable(chyba.zprava));
    QVERIFY2(chyba.zprava.count(QStringLiteral("Pepa.aal")) == 1, qPrintable(chyba.zprava));
    QVERIFY2(chyba.zprava.contains(duvod), qPrintable(chyba.zprava));
}

void TestPostava::snimekNeniObycejnySoubor_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("duvod");
    // The FIFO lies in the folder and fails by its kind; the links fail by where they lead.
    // venku.png points to a good PNG, so only its place can be the reason.
    QTest::newRow("FIFO") << QStringLiteral("fifo.png") << QStringLiteral("není to obyčejný soubor");
    QTest::newRow("link to a device") << QStringLiteral("nula.png") << QStringLiteral("mimo složku");
    QTest::newRow("link out of the folder") << QStringLiteral("venku.png") << QStringLiteral("mimo složku");
}

void TestPostava::snimekNeniObycejnySoubor()
{
    QFETCH(QString, soubor);
    QFETCH(QString, duvod);
    QTemporaryDir dir;
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends. A loader
    // that read before checking would hang here instead of failing.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.png"))).constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("nula.png"))));
    QVERIFY(QFile::link(data(QStringLiteral("zeleny.png")), dir.filePath(QStringLiteral("venku.png"))));
    QByteArray obsah = postava(kKlid + "<snimek id=\"x\" soubor=\"" + soubor.toUtf8() + "\"/>");
    QBuffer buffer(&obsah);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Postava::Chyba chyba;
    QVERIFY(!Postava::nacti(&buffer, QStringLiteral("Pepa.aal"), dir.path(), &chyba));
    QVERIFY2(chyba.zprava.contains(duvod), qPrintable(chyba.zprava));
    // The character file itself is read the same way.
    QVERIFY(!Postava::nacti(dir.filePath(QStringLiteral("fifo.png")), &chyba));
}

void TestPostava::chybejiciSoubor()
{
    Postava::Chyba chyba;
    QVERIFY(!Postava::nacti(data(QStringLiteral("neni.aal")), &chyba));
    QCOMPARE(chyba.kod, Postava::Chyba::Nenalezen);
    // The full path was passed in, but the message gives only the file name.
    QCOMPARE(chyba.zprava, QStringLiteral("„neni.aal“: soubor pomocníka nebyl nalezen."));
    // A folder of that name is no file either.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("slozka.aal")));
    QVERIFY(!Postava::nacti(dir.filePath(QStringLiteral("slozka.aal")), &chyba));
    QCOMPARE(chyba.kod, Postava::Chyba::Nenalezen);
}

void TestPostava::prilisVelkySoubor()
{
    // The limit is checked on what was read, so the size is right however the file is padded.
    QByteArray obsah = postava(kKlid);
    QByteArray presne = obsah;
    // Spaces between elements carry no meaning here, so the character stays valid at any length.
    // With a limit of 1000 and a text of 300, for example, 700 spaces would go in. The plain
    // character has to be shorter than the limit for this to work.
    presne.insert(presne.indexOf("<jmeno>"), QByteArray(Postava::kNejvetsiSoubor - obsah.size(), ' '));
    QCOMPARE(presne.size(), Postava::kNejvetsiSoubor);
    QBuffer vejde(&presne);
    QVERIFY(vejde.open(QIODevice::ReadOnly));
    Postava::Chyba chyba;
    // The folder can be empty because this character has no frame files.
    QVERIFY2(Postava::nacti(&vejde, QStringLiteral("Pepa.aal"), QString(), &chyba), qPrintable(chyba.zprava));

    QByteArray vetsi = presne;
    // One byte over the limit is refused, while the exact size passed above, so the limit itself
    // is still allowed.
    vetsi.insert(vetsi.indexOf("<jmeno>"), ' ');
    QBuffer nevejde(&vetsi);
    QVERIFY(nevejde.open(QIODevice::ReadOnly));
    QVERIFY(!Postava::nacti(&nevejde, QStringLiteral("Pepa.aal"), QString(), &chyba));
    QCOMPARE(chyba.kod, Postava::Chyba::Poskozeny);
    QVERIFY(chyba.zprava.contains(QStringLiteral("příliš velký")));
}

void TestPostava::dodavaniPomocnici()
{
    const QDir slozka(QStringLiteral(KV_POMOCNIK_DIR));
    const QStringList soubory = slozka.entryList({QStringLiteral("*.aal")}, QDir::Files);
    // An empty list would let the loop below pass without checking a single character.
    QVERIFY(soubory.size() >= 2);
    QStringList jmena;
    for (const QString& s : soubory) {
        Postava::Chyba chyba;
        const std::optional<Postava> p = Postava::nacti(slozka.filePath(s), &chyba);
        QVERIFY2(p, qPrintable(chyba.zprava));
        // The loader does not insist on an author, as the files from postava() show; for the
        // shipped characters it is required here.
        QVERIFY(!p->autor().isEmpty());
        jmena << p->jmeno();
        // Whatever the program asks for, a shipped character can play.
        for (const QString& a : Postava::animaceProgramu())
            QVERIFY2(p->maAnimaci(a), qPrintable(s + QLatin1Char(' ') + a));
        for (int g : Postava::skupinyProgramu())
            QVERIFY2(!p->skupina(g).isEmpty(), qPrintable(s + QLatin1Char(' ') + QString::number(g)));
        // Goes through the frames by index, so those that no animation uses are drawn as well.
        for (int i = 0; i < p->pocetSnimku(); ++i)
            QVERIFY(!p->obraz(i).isNull());
    }
    // Names must differ between characters. If two of three files shared one, the list would
    // shrink to 2 and no longer match the 3 files.
    jmena.removeDuplicates();
    QCOMPARE(jmena.size(), soubory.size());
}

// This main creates no GUI application, so loading a character and painting its frames into a
// QImage has to work without one.
QTEST_GUILESS_MAIN(TestPostava)
#include "TestPostava.moc"
