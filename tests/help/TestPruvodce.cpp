/*
 * Checks the functions of Pruvodce, which take a request or a topic number and give back texts,
 * lists and a result record. Search results are compared with the same module's textTematu(),
 * temataPoHledani() and temataNalezena(), whose contents other tests here pin down, so a changed
 * text can fail in one place while the search still passes. Topic numbers are positions from 0 to
 * 21 and link the keyword table, the texts and the lists; moving a topic means changing all of
 * them together. The tests keep no state between them and can run in any order.
 */
#include <QTest>

#include "Pruvodce.h"

using Pruvodce::Vysledek;
// Lets the enum travel through QVariant, which the addColumn() and QFETCH pair below uses for the
// column druh.
Q_DECLARE_METATYPE(Vysledek::Druh)

// The guide's keyword search, its lists and its texts.
class TestPruvodce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hledani_data();
    void hledani();
    void kazdeSlovoNajdeSveTema();
    void maleCeskePismeno_data();
    void maleCeskePismeno();
    void seznamyPoHledani();
    void textyTemat_data();
    void textyTemat();
    void klicovaSlovaDveNaRadku();
    void tipyVPoradi();
};

void TestPruvodce::hledani_data()
{
    // Column names and types must match the QFETCH lines in hledani(); a mismatch shows up when
    // the test runs, not when it is compiled.
    QTest::addColumn<QString>("pozadavek");
    QTest::addColumn<Vysledek::Druh>("druh");
    QTest::addColumn<int>("tema");
    QTest::addColumn<int>("skupina");

    const auto tema = Vysledek::Druh::Tema;
    const auto nic = Vysledek::Druh::Nenalezeno;
    // The keyword may stand anywhere in the request. A hit gives its topic number and group 6,
    // while a miss gives -1 and group 5.
    QTest::newRow("záloha inside a sentence") << "Jak se dělá záloha všech dat?" << tema << 17 << 6;
    QTest::newRow("Účty with a capital letter") << "Účty" << tema << 7 << 6;
    // Keywords are matched whole, without regard to Czech endings: zálohu doesn't contain záloha,
    // whereas automobilu further down does contain automobil.
    QTest::newRow("another form of the word: zálohu") << "zálohu" << nic << -1 << 5;
    // Both pomocník and pomoc occur in this request, so the longer word has to be tried first;
    // otherwise topic 21 would come back instead of 19.
    QTest::newRow("pomocník before pomoc") << "pomocník" << tema << 19 << 6;
    QTest::newRow("pomoc alone") << "potřebuji pomoc" << tema << 21 << 6;
    QTest::newRow("výběr before pomocník") << "výběr pomocníka" << tema << 14 << 6;
    QTest::newRow("manuál before pomocník") << "manuál pomocníka" << tema << 20 << 6;
    QTest::newRow("ovládání before automobil") << "ovládání automobilu" << tema << 2 << 6;
    // The order of the keyword table decides, not the order in the request: nový is typed first,
    // yet automobil wins with topic 3.
    QTest::newRow("automobil before nový") << "nový automobil" << tema << 3 << 6;
    QTest::newRow("capital Ř") << "ŘAZENÍ" << tema << 13 << 6;
    // There is no check for word boundaries: vytisknout contains tisk and so leads to topic 16.
    QTest::newRow("keyword inside a word") << "vytisknout" << tema << 16 << 6;
    QTest::newRow("words without diacritics find nothing") << "zaloha" << nic << -1 << 5;
    QTest::newRow("zpět") << "zpět" << Vysledek::Druh::Zpet << -1 << 6;
    QTest::newRow("ZPĚT in capitals") << "ZPĚT" << Vysledek::Druh::Zpet << -1 << 6;
    // Zpět counts only when no topic word matches before it; here účty turns the request into
    // topic 7.
    QTest::newRow("a topic word before zpět wins") << "zpět na účty" << tema << 7 << 6;
    QTest::newRow("the box's own invitation") << Pruvodce::kPozadavek << nic << -1 << 5;
    QTest::newRow("empty request") << "" << nic << -1 << 7;
    // Only a request of zero length gets group 7. Three blanks are searched like other text, match
    // nothing and get group 5.
    QTest::newRow("blanks are not empty") << "   " << nic << -1 << 5;
}

void TestPruvodce::hledani()
{
    QFETCH(QString, pozadavek);
    QFETCH(Vysledek::Druh, druh);
    QFETCH(int, tema);
    QFETCH(int, skupina);

    const Vysledek v = Pruvodce::hledej(pozadavek);
    QCOMPARE(v.druh, druh);
    QCOMPARE(v.tema, tema);
    QCOMPARE(v.skupina, skupina);
    // The expected text and list follow from the kind of result, so the rows needn't carry them. A
    // found topic shortens the list to the two entries of temataNalezena(); the other two kinds
    // bring back the full list of 22.
    switch (druh) {
    case Vysledek::Druh::Tema:
        QCOMPARE(v.popis, Pruvodce::textTematu(tema));
        QCOMPARE(v.seznam, Pruvodce::temataNalezena());
        break;
    case Vysledek::Druh::Zpet:
        QCOMPARE(v.popis, QStringLiteral("Stačí si pouze vybrat, jakou pomoc potřebujete."));
        QCOMPARE(v.seznam, Pruvodce::temataPoHledani());
        break;
    case Vysledek::Druh::Nenalezeno:
        // The empty request ends here as well: it shares this message and list with an unknown
        // word and differs in its group alone.
        QCOMPARE(v.popis, QStringLiteral("Bohužel jsem nemohl najít Vámi zadané klíčové slovo. Zkuste zadat slovo "
                                         "znovu, nebo si vyberte jinou nápovědu."));
        QCOMPARE(v.seznam, Pruvodce::temataPoHledani());
        break;
    }
}

void TestPruvodce::kazdeSlovoNajdeSveTema()
{
    // A keyword that contains an earlier one would never be found; typed alone, each must find its own topic.
    const QList<Pruvodce::KlicoveSlovo>& slova = Pruvodce::klicovaSlova();
    // A new keyword also has to go into the text expected by klicovaSlovaDveNaRadku(), which lists
    // the same number of words.
    QCOMPARE(slova.size(), 21);
    for (const Pruvodce::KlicoveSlovo& k : slova) {
        // Upper case makes every keyword pass through the lowering of Czech letters too, so a
        // letter missing there would fail here.
        const Vysledek v = Pruvodce::hledej(QString::fromUtf8(k.slovo).toUpper());
        QCOMPARE(v.tema, k.tema);
    }
}

void TestPruvodce::maleCeskePismeno_data()
{
    QTest::addColumn<QString>("vstup");
    QTest::addColumn<QString>("vystup");
    // All 15 accented capitals of Czech, each paired with the small letter at the same position in
    // the second string.
    QTest::newRow("every Czech capital") << "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"
                                         << "áčďéěíňóřšťúůýž";
    QTest::newRow("plain letters") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                   << "abcdefghijklmnopqrstuvwxyz";
    QTest::newRow("mixed sentence") << "Kde Najdu ÚČTY a PENĚŽENKU?"
                                    << "kde najdu účty a peněženku?";
    // Text already in small letters must come back unchanged.
    QTest::newRow("small letters stay") << "žluťoučký kůň"
                                        << "žluťoučký kůň";
}

void TestPruvodce::maleCeskePismeno()
{
    QFETCH(QString, vstup);
    QFETCH(QString, vystup);
    QCOMPARE(Pruvodce::maleCeske(vstup), vystup);
}

void TestPruvodce::seznamyPoHledani()
{
    const QStringList temata = Pruvodce::temata();
    QCOMPARE(temata.size(), 22);
    QCOMPARE(temata.first(), QStringLiteral("Jak zobrazit podrobnou nápovědu."));
    QCOMPARE(temata[20], QStringLiteral("Manuál"));
    QCOMPARE(temata.last(), QStringLiteral("Zobrazení nápovědy"));

    const QStringList po = Pruvodce::temataPoHledani();
    // Same length as temata(), so a row picked in either list stands for the same topic number.
    // The strings differ, though: entry 0 ends in a full stop there and in a space here, so the
    // two lists can't be compared by text.
    QCOMPARE(po.size(), 22);
    QCOMPARE(po[0], QStringLiteral("Jak zobrazit podrobnou nápovědu "));
    QCOMPARE(po[1], QStringLiteral("Klíčová slova nápovědy "));
    QCOMPARE(po[2], QStringLiteral("Ovládání programu "));
    QCOMPARE(po[3], QStringLiteral("Modul Automobil "));
    QCOMPARE(po[20], QStringLiteral("Manuá "));
    QCOMPARE(po[21], QStringLiteral("Zobrazení nápovědy "));

    // After a hit the entries keep the full stop and have a space behind it. Comparing whole lists
    // also fixes their number at two.
    QCOMPARE(Pruvodce::temataNalezena(), QStringList({QStringLiteral("Jak zobrazit podrobnou nápovědu. "),
                                                      QStringLiteral("Klíčová slova nápovědy. ")}));
}

void TestPruvodce::textyTemat_data()
{
    QTest::addColumn<int>("tema");
    QTest::addColumn<QString>("text");
    // The first carriage return ends the title and the second leaves an empty line before the
    // body. Being a QString, it also makes the + in the rows build a string, and + binds tighter
    // than <<, so the sum is complete before it is streamed into the row.
    const QString r = QStringLiteral("\r\r");
    QTest::newRow("0")
        << 0
        << "Podrobná nápověda" + r +
               "Pro podrobnější nápovědu stačí kliknout na požadovanou funkci nebo zadat klíčové slovo a "
               "stisknout tlačítko Vyhledat. Pokud se budete chtít kdykoliv vrátit do této obrazovky, "
               "napište slovo Zpět.";
    QTest::newRow("3 Automobil") << 3
                                 << "Automobil" + r +
                                        "Modul, jehož pomocí můžete sledovat náklady na provoz libovolného rodinného "
                                        "automobilu. Máte možnost evidovat počet ujetých km, počet natankovaných "
                                        "litrů, cenu za tankování, ostatní výdaje a mnoho dalšího.";
    QTest::newRow("4 Energie") << 4
                               << "Energie" + r +
                                      "Modul, jehož pomocí můžete sledovat spotřebu energií. Máte možnost evidovat "
                                      "stavy elektroměrů, plynoměrů, vodoměrů a dalších měřících zařízení v "
                                      "domácnosti.";
    QTest::newRow("5 Peněženka") << 5
                                 << "Peněženka" + r +
                                        "Modul, jehož pomocí můžete sledovat pohyb financí v rodinné peněžence. Máte "
                                        "možnost evidovat datum, druh a částku finanční operace.";
    QTest::newRow("6 Rodina") << 6
                              << "Rodina" + r +
                                     "Modul, jehož pomocí můžete definovat všechny členy domácnosti. Máte možnost "
                                     "evidovat jméno, datum svátku a datum narození jednotlivých členů. Modul také "
                                     "sleduje, kdo z rodiny má v aktuální měsíc narozeniny.";
    QTest::newRow("7 Účty") << 7
                            << "Účty" + r +
                                   "Modul, jehož pomocí můžete sledovat pohyb financí na všech rodinných účtech. Máte "
                                   "možnost evidovat datum, druh a částku finanční operace.";
    QTest::newRow("8 Záruky") << 8
                              << "Záruky" + r +
                                     "Modul, jehož pomocí můžete evidovat domácí spotřebiče a jejich záruční opravy. "
                                     "Máte možnost evidovat datum zakoupení, pořizovací cenu, datum a cenu záruční "
                                     "opravy, do kdy je na přístroj poskytována záruka a mnoho dalších věcí.";
    // The program has always shown this one with its slips; they are kept.
    QTest::newRow("15 Statistika") << 15
                                   << "Statistické informace" + r +
                                          "Některé moduly mají možost zobrazení statistických informací. tyto "
                                          "informace zobrazíte vybránímpříslušné nabídky z panelu Statistika.";
    QTest::newRow("20 Manuál") << 20
                               << "Manuál" + r +
                                      "Pomocí tohoto příkazu spustíte Elektronický manuál modulu, ve kterém se právě "
                                      "nacházíte. Naleznete zde popis obsluhy programu a odpovědi na některé dotazy "
                                      "ohledně práce s programem.";
    QTest::newRow("21 F1") << 21
                           << "Zobrazení nápovědy" + r +
                                  "Pokud budete kdykoliv během práce s programem potřebovat nápovědu, stačí stisknout "
                                  "klávesu F1.";
    // The last topic is 21, so 22 is the first number past the end. Both this and -1 must give an
    // empty text rather than read outside the table.
    QTest::newRow("outside the list") << 22 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestPruvodce::textyTemat()
{
    QFETCH(int, tema);
    QFETCH(QString, text);
    QCOMPARE(Pruvodce::textTematu(tema), text);
}

void TestPruvodce::klicovaSlovaDveNaRadku()
{
    // A tab separates the two words of a row and a carriage return ends it. Ten full rows and a
    // lone Zpět make 21 words.
    QCOMPARE(Pruvodce::textTematu(Pruvodce::kTemaKlicovaSlova),
             QStringLiteral("Klíčová slova nápovědy\r\r"
                            "Automobil\tEnergie\rPeněženka\tRodina\rÚčty\tZáruky\rPohyb\tNový\rEditace\tOdstranit\r"
                            "Řazení\tVýběr\rStatistika\tTisk\rZáloha\tObnovit\rManuál\tPomocník\rPomoc\tOvládání\r"
                            "Zpět"));
    // Every topic with a body has a title, an empty line and the body.
    for (int i = 0; i < Pruvodce::kPocetTemat; ++i) {
        // split() keeps empty parts, so "title\r\rbody" gives title, an empty string and body;
        // that is why radky[1] must be empty.
        const QStringList radky = Pruvodce::textTematu(i).split(QLatin1Char('\r'));
        // The size is tested first because the indexes after it would be out of range for a
        // shorter text. On failure the message is the topic's number.
        QVERIFY2(radky.size() >= 3 && !radky[0].isEmpty() && radky[1].isEmpty() && !radky[2].isEmpty(),
                 qPrintable(QString::number(i)));
    }
}

void TestPruvodce::tipyVPoradi()
{
    // One comparison of the whole list covers the wording, the order and the count of seven;
    // adding or moving a tip has to be repeated here.
    QCOMPARE(Pruvodce::tipy(),
             QStringList({
                 QStringLiteral("Je možné vést evidenci neomezeného počtu účtů a automobilů."),
                 QStringLiteral("Moduly účty, peněženka, automobil a rodina jsou navzájem propojeny."),
                 QStringLiteral("Máte možnost zobrazení měsíčních a ročních statistik ve všech modulech."),
                 QStringLiteral("Modul rodina Vás upozorní, když bude mít některá zadaná osoba narozeniny."),
                 QStringLiteral("V modulu automobil můžete sledovat průměrnou spotřebu jednotlivých automobilů."),
                 QStringLiteral("Modul energie dokáže zobrazit měsíční spotřebu jednotlivých energií."),
                 QStringLiteral("Moduly účty a peněženka zobrazují celkové měsíční příjmy a výdaje."),
             }));
}

QTEST_GUILESS_MAIN(TestPruvodce)
#include "TestPruvodce.moc"
