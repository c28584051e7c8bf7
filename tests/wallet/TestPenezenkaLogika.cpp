// The wallet's rules without a window: the amount text, the mirrors in an
// account's movements and a car's logbook, the balance and sums, the
// filter and the statistics.
#include "PenezenkaLogika.h"
#include "Prostredi.h"
#include "TDataModule1.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QtTest>

using namespace Penezenka;
using namespace TestPenezenky;

namespace {

// Turns a test row into an entry, in the order date, amount, description, person, detail. value()
// gives an empty string past the end, so a row may stop early: "1.2.2004|-80|Nákup" leaves person
// and detail empty, and an empty row gives five empty fields. No field may contain "|" itself,
// since it would split in two.
Zaznam zaznam(const QString& s)
{
    const QStringList v = s.split(u'|');
    return {v.value(0), v.value(1), v.value(2), v.value(3), v.value(4)};
}

// Declares the wallet's file under the name P1, which seznamyVyberu and hotovostJePresna ask the
// module for with sada(). The module works on the folder passed in, so the Slozka that owns it has
// to outlive the module; in the tests it is declared first.
std::unique_ptr<TDataModule1> modul(const QString& data)
{
    auto m = std::make_unique<TDataModule1>(data);
    m->pridej(QStringLiteral("P1"), Penezenka::kSoubor);
    return m;
}

} // namespace

// A slot ending in _data supplies the rows for the slot with the same name before it. Tests that
// touch tables create their own Slozka, so none relies on entries left by another and they can be
// run singly.
class TestPenezenkaLogika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns: the two typed texts, whether they may be saved, and the label expected beside the
    // amount. The last two are separate on purpose: zero may be saved although its label says that
    // no amount was given.
    void castkaATlacitko_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("castka");
        QTest::addColumn<bool>("lze");
        QTest::addColumn<QString>("znamenko");
        QTest::newRow("income") << "1.2.2004"
                                << "150,50" << true << "Příjem";
        QTest::newRow("expense") << "1.2.2004"
                                 << "-80" << true << "Výdaj";
        QTest::newRow("zero can be saved") << "1.2.2004"
                                           << "0" << true << "Není zadána částka";
        QTest::newRow("empty") << "1.2.2004"
                               << "" << false << "Není zadána částka";
        QTest::newRow("only minus") << "1.2.2004"
                                    << "-" << false << "Není zadána částka";
        // What is wrong with the amount is said, whatever the date.
        QTest::newRow("minus inside") << "1.2.2004"
                                      << "1-2" << false << "Částka není číslo";
        QTest::newRow("two commas") << "1.2.2004"
                                    << "1,,2" << false << "Částka není číslo";
        QTest::newRow("trailing minus") << "1.2.2004"
                                        << "5-" << false << "Částka není číslo";
        QTest::newRow("three decimals do not fit") << "1.2.2004"
                                                   << "1,234" << false << "Nejvýše dvě desetinná místa";
        // The date is empty here as well, yet the expected label speaks of the decimals. This
        // fixes the order of the checks: a faulty amount is reported before the missing date is
        // considered.
        QTest::newRow("2,675") << ""
                               << "2,675" << false << "Nejvýše dvě desetinná místa";
        QTest::newRow("five decimals") << "1.2.2004"
                                       << "1,23456" << false << "Nejvýše dvě desetinná místa";
        // There are three decimals, but the third is a zero, so the value 2,5 fits two places.
        // Counting typed characters instead of significant decimals would refuse this row.
        QTest::newRow("trailing zeros count not") << "1.2.2004"
                                                  << "2,500" << true << "Příjem";
        // CASTKA is N 15,2: twelve whole digits, eleven with a minus.
        QTest::newRow("twelve digits") << "1.2.2004"
                                       << "123456789012,34" << true << "Příjem";
        QTest::newRow("thirteen digits") << "1.2.2004"
                                         << "1234567890123" << false << "Částka je příliš velká";
        // The text is exactly 15 characters: a minus, eleven digits, the comma and two decimals.
        // One more whole digit would need 16, which is why the next row is refused even though
        // twelve digits pass without a minus.
        QTest::newRow("eleven digits, minus") << "1.2.2004"
                                              << "-12345678901,23" << true << "Výdaj";
        QTest::newRow("twelve digits, minus") << "1.2.2004"
                                              << "-123456789012" << false << "Částka je příliš velká";
        // The amount is fine, and still the label is the one for a missing amount: without a date
        // the entry cannot be saved, and no separate text for the date is expected.
        QTest::newRow("no date") << ""
                                 << "100" << false << "Není zadána částka";
    }
    // Runs one pair of texts through each layer: the button's condition, the label, the check of
    // the whole entry and, when it passes, a real table. The layers have to agree, or the dialog
    // could offer a save that the rules then refuse.
    void castkaATlacitko()
    {
        QFETCH(QString, datum);
        QFETCH(QString, castka);
        QFETCH(bool, lze);
        QFETCH(QString, znamenko);
        QCOMPARE(lzeUlozit(datum, castka), lze);
        QCOMPARE(textZnamenka(Penezenka::znamenko(datum, castka)), znamenko);
        // What cannot be pressed is refused as well when it reaches the rules.
        QCOMPARE(overZaznam({datum, castka, {}, {}, {}}).isEmpty(), lze);
        // A refused entry must give the same words as the label. Rows with an empty date are left
        // out of this comparison; for them only the refusal itself is checked above.
        if (!lze && !datum.isEmpty())
            QCOMPARE(overZaznam({datum, castka, {}, {}, {}}), znamenko);
        // What passes is stored: a table error here would be the old message.
        if (lze) {
            // The record has to be opened with append() before ulozZaznam fills and saves it. On
            // failure the table's own message is printed, which shows a limit that the text rules
            // let through but the field does not hold.
            Slozka s;
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            p.setFolder(s.data);
            QVERIFY(p.open());
            QVERIFY(p.append());
            DataError e;
            QVERIFY2(ulozZaznam(p, {datum, castka, {}, {}, {}}, &e), qPrintable(e.message));
        }
    }

    // Each row: the link ticked, what the target table held, the action
    // with the old and the new entry, and what the target holds afterwards.
    void zrcadla_data()
    {
        QTest::addColumn<QString>("cil"); // "ucet" or "auto"
        // False mirrors the entry as fuel, true as another cost. The choice decides which fields
        // of the logbook row carry the amount, so it matters for finding an old mirror too.
        QTest::addColumn<bool>("ostatni");
        QTest::addColumn<QString>("akce");
        // The old entry is empty when adding, the new one when deleting. Account rows in the two
        // lists read date, amount, text; car rows read person, two dates, fuel amount,
        // description, name of the other cost and its amount.
        QTest::addColumn<QString>("stary");
        QTest::addColumn<QString>("novy");
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<QStringList>("po");
        const QString e;
        // The mirror has the opposite sign, because money that enters the wallet leaves the
        // account: 150,50 becomes -150,5. The trailing zero goes, as the row is compared by its
        // stored value and not by the typed text.
        QTest::newRow("income to an account") << "ucet" << false << "pridat" << e << "1.2.2004|150,50|Výběr|Jana"
                                              << QStringList() << QStringList{"1.2.2004|-150,5|Dotace peněženky"};
        QTest::newRow("expense to an account") << "ucet" << false << "pridat" << e << "1.2.2004|-80|Nákup|Jana"
                                               << QStringList() << QStringList{"1.2.2004|80|Vklad z peněženky"};
        // Zero is neither income nor expense, but a mirror is still written and takes the text of
        // an expense. This pins the boundary of the sign test.
        QTest::newRow("zero to an account") << "ucet" << false << "pridat" << e << "1.2.2004|0|Nic|Jana"
                                            << QStringList() << QStringList{"1.2.2004|0|Vklad z peněženky"};
        QTest::newRow("fuel to a car") << "auto" << false << "pridat" << e << "1.2.2004|-900|Benzín|Jana"
                                       << QStringList()
                                       << QStringList{"Jana|1.2.2004|1.2.2004|900|NUTNO DOPLNIT - TANKOVÁNÍ||"};
        // For another cost the fuel amount stays empty; the entry's description and the positive
        // amount go to the last two fields instead. The logbook's own description is a placeholder
        // to be completed by the user.
        QTest::newRow("other cost to a car")
            << "auto" << true << "pridat" << e << "1.2.2004|-120|Myčka|Jana" << QStringList()
            << QStringList{"Jana|1.2.2004|1.2.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Myčka|120"};
        QTest::newRow("edit moves the account mirror")
            << "ucet" << false << "editovat"
            << "1.2.2004|-80|Nákup|Jana"
            << "3.2.2004|-50|Nákup|Jana" << QStringList{"1.2.2004|80|Vklad z peněženky"}
            << QStringList{"3.2.2004|50|Vklad z peněženky"};
        // The old mirror is found by the old amount: entry 100 has the mirror -100. Searching with
        // the new amount would look for 100 and miss it. Both the sign and the text of the mirror
        // change.
        QTest::newRow("sign change 100 to -100")
            << "ucet" << false << "editovat"
            << "1.2.2004|100|Výběr|Jana"
            << "1.2.2004|-100|Výběr|Jana" << QStringList{"1.2.2004|-100|Dotace peněženky"}
            << QStringList{"1.2.2004|100|Vklad z peněženky"};
        // The row on the same date holds -80, while the mirror of the expense -80 would be 80. It
        // therefore does not match and must stay as it is, and a new row for 70 is added after it.
        QTest::newRow("edit recreates a missing account mirror")
            << "ucet" << false << "editovat"
            << "1.2.2004|-80|Nákup|Jana"
            << "1.2.2004|-70|Nákup|Jana" << QStringList{"1.2.2004|-80|Jiný pohyb"}
            << QStringList{"1.2.2004|-80|Jiný pohyb", "1.2.2004|70|Vklad z peněženky"};
        QTest::newRow("edit does not recreate a car mirror")
            << "auto" << false << "editovat"
            << "1.2.2004|-900|Benzín|Jana"
            << "5.2.2004|-700|Benzín|Jana" << QStringList() << QStringList();
        // Date, person and amount follow the entry, but the second date and the description
        // "Doplněno" are kept. What the user has completed in the logbook must survive a later
        // edit of the wallet entry.
        QTest::newRow("edit moves the fuel, DATUM_DO stays")
            << "auto" << false << "editovat"
            << "1.2.2004|-900|Benzín|Jana"
            << "5.2.2004|-700|Benzín|Petr" << QStringList{"Jana|1.2.2004|1.2.2004|900|Doplněno||"}
            << QStringList{"Jana|5.2.2004|1.2.2004|700|Doplněno||"};
        QTest::newRow("edit of other costs renames them")
            << "auto" << true << "editovat"
            << "1.2.2004|-120|Myčka|Jana"
            << "1.2.2004|-150|Vysavač|Jana"
            << QStringList{"Jana|1.2.2004|1.2.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Myčka|120"}
            << QStringList{"Jana|1.2.2004|1.2.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Vysavač|150"};
        // Two identical mirrors can come from two equal entries, so removing one entry may take
        // only one of them. The first row has the same date but the amount -80, which is the wrong
        // sign for a mirror.
        QTest::newRow("delete takes the first match only")
            << "ucet" << false << "smazat"
            << "1.2.2004|-80|Nákup|Jana" << e
            << QStringList{"1.2.2004|-80|Jiný", "1.2.2004|80|Vklad z peněženky", "1.2.2004|80|Vklad z peněženky"}
            << QStringList{"1.2.2004|-80|Jiný", "1.2.2004|80|Vklad z peněženky"};
        // The amount 900 is present, but in the field for other costs, while the link is ticked as
        // fuel. The row is not a match, and deleting still ends as done without an error.
        QTest::newRow("delete of a missing mirror changes nothing")
            << "auto" << false << "smazat"
            << "1.2.2004|-900|Benzín|Jana" << e << QStringList{"Jana|1.2.2004|1.2.2004||x|y|900"}
            << QStringList{"Jana|1.2.2004|1.2.2004||x|y|900"};
    }
    // Plays one row through Spoje::proved: seeds the target, puts the wallet into the state the
    // operation expects, runs it and compares the target's rows. Only the link named by the row is
    // ticked.
    void zrcadla()
    {
        QFETCH(QString, cil);
        QFETCH(bool, ostatni);
        QFETCH(QString, akce);
        QFETCH(QString, stary);
        QFETCH(QString, novy);
        QFETCH(QStringList, pred);
        QFETCH(QStringList, po);
        Slozka s;
        const bool ucet = cil == QLatin1String("ucet");
        QVERIFY(ucet ? zapis(s.data, kSouborUctu, Cile::poleUctu(), kPohyb, pred)
                     : zapis(s.data, kKniha, Cile::poleKnihyJizd(), kJizda, pred));
        Propojeni p;
        p.ucet = ucet;
        p.cislo = kUcet;
        p.automobil = !ucet;
        p.spz = kAuto;
        p.naklad = ostatni ? Zrcadla::Naklad::Ostatni : Zrcadla::Naklad::PohonneHmoty;
        const Spoje::Operace op = akce == QLatin1String("pridat")     ? Spoje::Operace::Pridani
                                  : akce == QLatin1String("editovat") ? Spoje::Operace::Editace
                                                                      : Spoje::Operace::Smazani;
        Dataset d(QStringLiteral("P"), Penezenka::kSoubor);
        d.setFolder(s.data);
        QVERIFY(d.open());
        // Editing and deleting need an existing entry, so the old one is stored first. Adding
        // starts from an empty wallet.
        if (op != Spoje::Operace::Pridani)
            QVERIFY(d.append() && ulozZaznam(d, zaznam(stary)));
        // The dataset must already be in the right state when it is handed over: a new record for
        // adding, edit mode for editing. Deleting needs neither, so the condition is true without
        // a call to edit().
        QVERIFY(op == Spoje::Operace::Pridani ? d.append() : op == Spoje::Operace::Smazani || d.edit());
        // The callback fills the record with the new entry when proved asks for it; the links are
        // worked out beforehand from both entries, since the old values are needed to find a
        // mirror.
        Spoje::Zadani z{op, &d, [&](Dataset& t, DataError* e) { return vyplnZaznam(t, zaznam(novy), e); },
                        odkazy(p, op, zaznam(stary), zaznam(novy))};
        const Spoje::Vysledek v = Spoje::proved(s.data, z);
        QVERIFY2(v.stav == Spoje::Stav::Hotovo, qPrintable(v.chyba.message));
        QCOMPARE(ucet ? s.pohyby() : s.jizdy(), po);
        // The other target is never touched.
        QVERIFY((ucet ? s.jizdy() : s.pohyby()).isEmpty());
    }

    // Every ticked target is checked before anything is written.
    void kontrolaCilu_data()
    {
        QTest::addColumn<bool>("ucet");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<bool>("automobil");
        QTest::addColumn<QString>("spz");
        // The enum is carried as an int, so it needs no metatype declaration for the test table.
        QTest::addColumn<int>("vysledek");
        QTest::newRow("nothing ticked") << false << "" << false << "" << int(Kontrola::Vse);
        QTest::newRow("both there") << true << kUcet << true << kAuto << int(Kontrola::Vse);
        QTest::newRow("account missing") << true << "999/0100" << true << kAuto << int(Kontrola::ChybiUcet);
        QTest::newRow("car missing") << true << kUcet << true << "XX 99" << int(Kontrola::ChybiAuto);
        // With both targets missing only one result can be returned, and the account has priority.
        // The order of the checks decides which warning the user sees first.
        QTest::newRow("both missing, account first") << true << "1" << true << "2" << int(Kontrola::ChybiUcet);
        QTest::newRow("unticked missing account") << false << "1" << true << kAuto << int(Kontrola::Vse);
        QTest::newRow("only the car, missing") << false << "" << true << "XX 99" << int(Kontrola::ChybiAuto);
        // A ticked link with an empty number counts as a missing account, not as a link that was
        // switched off. Only the tick decides whether the target is checked.
        QTest::newRow("empty number") << true << "" << false << "" << int(Kontrola::ChybiUcet);
    }
    void kontrolaCilu()
    {
        QFETCH(bool, ucet);
        QFETCH(QString, cislo);
        QFETCH(bool, automobil);
        QFETCH(QString, spz);
        QFETCH(int, vysledek);
        Slozka s;
        Propojeni p{ucet, cislo, automobil, spz, Zrcadla::Naklad::PohonneHmoty};
        Dataset d(QStringLiteral("P"), Penezenka::kSoubor);
        d.setFolder(s.data);
        // Stores the old entry and leaves its record open for editing, which is how proved
        // receives it for this operation. With a failed check the new date 2.2.2004 must not reach
        // the table.
        QVERIFY(d.open() && d.append() && ulozZaznam(d, zaznam(QStringLiteral("1.2.2004|-80|Nákup"))) && d.edit());
        const Zaznam z = zaznam(QStringLiteral("2.2.2004|-90|Nákup"));
        const Spoje::Vysledek v = Spoje::proved(
            s.data, {Spoje::Operace::Editace, &d, [&](Dataset& t, DataError* e) { return vyplnZaznam(t, z, e); },
                     odkazy(p, Spoje::Operace::Editace, zaznam(QStringLiteral("1.2.2004|-80|Nákup")), z)});
        QCOMPARE(int(kontrola(p, v)), vysledek);
        // A failed check saves nothing.
        QCOMPARE(s.penezenka().value(0).startsWith(QStringLiteral("2.2.2004")), vysledek == int(Kontrola::Vse));
        // The warning text is empty exactly when the check passed, so a caller can use it to
        // decide whether there is something to show.
        QCOMPARE(varovani(kontrola(p, v), Spoje::Operace::Editace).isEmpty(), vysledek == int(Kontrola::Vse));
    }

    // A car whose logbook file is gone stops everything before the entry is written.
    void chybejiciKnihaJizd()
    {
        Slozka s;
        // Only the logbook's file is removed; the links still name the known account and car. The
        // outcome must therefore be a table error with the code NotFound, and not the result for a
        // car that does not exist.
        QVERIFY(QFile::remove(s.data + u'/' + kKniha));
        Propojeni p{true, kUcet, true, kAuto, Zrcadla::Naklad::PohonneHmoty};
        Dataset d(QStringLiteral("P"), Penezenka::kSoubor);
        d.setFolder(s.data);
        QVERIFY(d.open() && d.append());
        const Zaznam z = zaznam(QStringLiteral("1.2.2004|-80|Nákup"));
        const Spoje::Vysledek v = Spoje::proved(s.data, {Spoje::Operace::Pridani, &d,
                                                         [&](Dataset& t, DataError* e) { return vyplnZaznam(t, z, e); },
                                                         odkazy(p, Spoje::Operace::Pridani, {}, z)});
        QCOMPARE(v.stav, Spoje::Stav::Chyba);
        QCOMPARE(v.chyba.code, DataError::NotFound);
        QVERIFY(s.pohyby().isEmpty());
        QVERIFY(s.penezenka().isEmpty());
    }

    void hotovostPrazdnePenezenky()
    {
        Slozka s;
        auto m = modul(s.data);
        // An empty wallet has the balance "0". An empty optional would not equal it, so the test
        // also tells a balance of nothing from a balance that could not be worked out.
        QCOMPARE(hotovost(*m), std::optional<QString>(QStringLiteral("0")));
        // The scratch table is empty again afterwards.
        QVERIFY(obsah(s.data, Katalog::kPomocna, {"P_CELKEM"}).isEmpty());
    }

    // Adds 0,01 a hundred thousand times and expects exactly 1000. Binary fractions cannot hold
    // 0,01, so a sum kept in floating point could drift; the count is large enough to make that
    // visible. P1 must also be left closed afterwards.
    void hotovostJePresna()
    {
        Slozka s;
        QVERIFY(velkaPenezenka(s.data, 100000, *Castka::cti(u"0,01")));
        auto m = modul(s.data);
        DataError e;
        QCOMPARE(hotovost(*m, &e), std::optional<QString>(QStringLiteral("1000")));
        QVERIFY(!m->sada(QStringLiteral("P1")).isOpen());
    }

    // An entry without an amount adds nothing and does not spoil the sum: 150,5 - 0,25 = 150,25.
    void hotovostBezCastky()
    {
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"1.1.2004|150,5|a", "2.1.2004||b", "3.1.2004|-0,25|c"}));
        auto m = modul(s.data);
        QCOMPARE(hotovost(*m), std::optional<QString>(QStringLiteral("150,25")));
    }

    // Values are values: the quote belongs to the description.
    void vyberSUvozovkou()
    {
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"1.1.2004|-100|Dárek \"pro\" Janu|Jana", "2.1.2004|-50|Dárek \"pro\" Janu|Petr",
                       "3.1.2004|-70|x' OR '1'='1|Jana", "4.1.2004|20|Dárek|Jana",
                       "5.1.2005|-30|Dárek \"pro\" Janu|Jana"}));
        Kriteria k;
        k.podleTextu = true;
        k.text = QStringLiteral("Dárek \"pro\" Janu");
        k.podleOsoby = true;
        k.osoba = QStringLiteral("Jana");
        QString chyba;
        auto v = sestavVyber(k, &chyba);
        QVERIFY2(v, qPrintable(chyba));
        QCOMPARE(v->popis, (QStringList{"bez výběru", "bez výběru", "Dárek \"pro\" Janu", "Jana"}));
        auto m = modul(s.data);
        QCOMPARE(soucetVyberu(*m, v->filtr), std::optional<QString>(QStringLiteral("-130")));
        // Order of the criteria does not matter; a year narrows further.
        k.podleData = true;
        k.rok = QStringLiteral("2004");
        v = sestavVyber(k);
        QCOMPARE(v->popis.first(), QStringLiteral("2004"));
        QCOMPARE(soucetVyberu(*m, v->filtr), std::optional<QString>(QStringLiteral("-100")));
        k = {};
        k.podleTextu = true;
        // The text contains apostrophes and words of a query. It has to match only the entry with
        // that very description, -70; read as a condition it would match the others too.
        k.text = QStringLiteral("x' OR '1'='1");
        QCOMPARE(soucetVyberu(*m, sestavVyber(k)->filtr), std::optional<QString>(QStringLiteral("-70")));
        k.text = QStringLiteral("nikdo");
        QCOMPARE(soucetVyberu(*m, sestavVyber(k)->filtr), std::optional<QString>(QStringLiteral("0")));
    }

    void vyberCastky_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radek");
        QTest::addColumn<QString>("soucet");
        // Less than zero: -500 - 150,5 - 150 = -800,5; the zero entry is left out.
        QTest::newRow("less than 0") << int(Kriteria::Operator::Mensi) << "0"
                                     << "< 0 Kč"
                                     << "-800,5";
        // The limit itself is excluded: -150 + 20 + 0 = -130, without -150,5. As text "-150" and
        // "-150,5" would compare differently, so the row also shows that values are compared as
        // numbers.
        QTest::newRow("greater") << int(Kriteria::Operator::Vetsi) << "-150,5"
                                 << "> -150,5 Kč"
                                 << "-130";
        QTest::newRow("equal") << int(Kriteria::Operator::Rovno) << "20"
                               << "20 Kč"
                               << "20";
    }
    void vyberCastky()
    {
        QFETCH(int, op);
        QFETCH(QString, text);
        QFETCH(QString, radek);
        QFETCH(QString, soucet);
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"1.1.2004|-500|a", "1.1.2004|-150,5|b", "1.1.2004|20|c", "1.1.2004|0|d", "1.1.2004|-150|e"}));
        Kriteria k;
        k.podleCastky = true;
        k.op = Kriteria::Operator(op);
        k.castka = text;
        const auto v = sestavVyber(k);
        QVERIFY(v);
        QCOMPARE(v->popis[1], radek);
        auto m = modul(s.data);
        QCOMPARE(soucetVyberu(*m, v->filtr), std::optional<QString>(soucet));
    }

    // There are two gates: lzeVybrat looks at what is filled in, sestavVyber also at whether it
    // can be read. "5-" passes the first and is refused by the second with a message.
    void vyberOdmitaNesmysly()
    {
        Kriteria k;
        k.podleCastky = true;
        k.castka = QStringLiteral("5-");
        QString chyba;
        QVERIFY(lzeVybrat(k));
        QVERIFY(!sestavVyber(k, &chyba));
        QVERIFY(!chyba.isEmpty());
        k = {};
        k.podleData = true;
        k.rok = QStringLiteral("20,4");
        QVERIFY(!sestavVyber(k));
        // The unreadable year is still in place, but with a range chosen it no longer counts.
        // Equal limits are allowed, since they select a single day.
        k.volba = Kriteria::Datum::Rozmezi;
        k.od = QStringLiteral("2.1.2004");
        k.do_ = QStringLiteral("1.1.2004");
        QVERIFY(!lzeVybrat(k)); // "od" later than "do"
        k.do_ = QStringLiteral("2.1.2004");
        QVERIFY(lzeVybrat(k));
        k = {};
        k.podleOsoby = true;
        QVERIFY(!lzeVybrat(k)); // ticked but empty
    }

    void seznamyVyberu()
    {
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"1.1.2004|20|Nákup|Petr", "1.1.2004|-500|Nákup|Jana", "1.1.2004|20||", "1.1.2004|-500|Auto|Jana",
                       "1.1.2004||Čaj|Adam", "1.1.2004|5|nákup|Jana", "1.1.2004|20|Nákup|Jana"}));
        auto m = modul(s.data);
        const auto sez = Penezenka::seznamyVyberu(m->sada(QStringLiteral("P1")));
        QVERIFY(sez);
        // The amounts are in order of value; sorted as text, "20" would come before "5". The 20
        // and -500 that occur repeatedly are offered once, and the empty amount, description and
        // person are not offered.
        QCOMPARE(sez->castky, (QStringList{"-500", "5", "20"}));
        // Texts that differ only in case are both offered, each once.
        QCOMPARE(sez->popisy, (QStringList{"Auto", "Čaj", "Nákup", "nákup"}));
        QCOMPARE(sez->osoby, (QStringList{"Adam", "Jana", "Petr"}));
    }

    void statistiky()
    {
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"29.2.2004|1,5|a", "1.2.2004|-1,5|b", "15.2.2004|0,5|c", "15.2.2004|-0,3|d", "1.3.2004|100|e",
                       "31.1.2004|-7|f", "10.2.2004|0,01|g", "10.2.2004|2,5|h", "31.12.2003|5|i", "31.12.2004|20|j",
                       "1.1.2005|1000|k"}));
        auto m = modul(s.data);
        DataError e;
        const auto unor = mesicni(*m, 2, 2004, &e);
        QVERIFY2(unor, qPrintable(e.message));
        // The income is 1,5 + 2,5 = 4 and the expense -1,5. The expected figures do not include
        // 0,5, 0,01 and -0,3, and the difference is taken from the two figures shown: 4 - 1,5 =
        // 2,5. The entry of 29.2. shows that a leap year's last day belongs to the month.
        QCOMPARE(*unor, (Statistika{"4 Kč", "-1,5 Kč", "2,5 Kč"}));
        // A month without entries gives zeros and a valid result, not a failure.
        QCOMPARE(*mesicni(*m, 6, 2004), (Statistika{"0 Kč", "0 Kč", "0 Kč"}));
        // The last day of the year counts, the first of the next does not.
        QCOMPARE(*rocni(*m, 2004), (Statistika{"124 Kč", "-8,5 Kč", "115,5 Kč"}));
        QVERIFY(obsah(s.data, Katalog::kPomocna, {"P_CELKEM"}).isEmpty());
    }
};

// No GUI application is created, so these tests need no platform plugin; code that makes a widget
// cannot be tested here.
QTEST_GUILESS_MAIN(TestPenezenkaLogika)
#include "TestPenezenkaLogika.moc"
