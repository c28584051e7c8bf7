// The accounts' rules without a window: the register and its movement
// tables, choosing an account, the mirrors in the wallet and a logbook, the
// filter and the statistics.
#include "Prostredi.h"
#include "UctyLogika.h"
#include "UctyRegistr.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QFile>

using namespace TestUctu;

// Lets Kriteria be a column of test data; it has to stand at global scope, after the type is
// defined.
Q_DECLARE_METATYPE(Ucty::Kriteria)

namespace {

// A file that cannot be opened gives an empty array.
QByteArray bajty(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds an account through the register's own dataset, as the add dialog does.
Ucty::VysledekPridani pridej(const QString& data, const QString& cislo)
{
    Dataset registr(QStringLiteral("Table1"), Cile::kUcty);
    registr.setFolder(data);
    // pridejUcet gets a register that already stands on a new, appended record. If opening or
    // appending fails, a default result is returned.
    if (!registr.open() || !registr.append())
        return {};
    return Ucty::pridejUcet(registr, {cislo, QStringLiteral("Banka"), QString()}, data);
}

// The register must stand on the account's record before odstranUcet is called; the chain stops
// with false at the first step that fails.
bool odstran(const QString& data, const QString& cislo)
{
    Dataset registr(QStringLiteral("Table1"), Cile::kUcty);
    registr.setFolder(data);
    DataError e;
    return registr.open() && registr.locate("CISLO", cislo) && Ucty::odstranUcet(registr, data, &e);
}

// The template a new account's table is copied from; tests compare against it or remove it.
QString sablona(const QString& data)
{
    return Ucty::slozkaSablon(data) + QStringLiteral("/ucet.dbf");
}

QStringList cisla(const QString& data)
{
    return obsah(data, Cile::kUcty, {"CISLO"});
}

// The movement is linked with the wallet alone.
Ucty::Propojeni penezenka()
{
    Ucty::Propojeni p;
    p.penezenka = true;
    return p;
}

// The movement is linked with a logbook alone; naklad decides which of its cost fields the amount
// goes to.
Ucty::Propojeni automobil(Zrcadla::Naklad naklad, const QString& spz = kAuto)
{
    Ucty::Propojeni p;
    p.automobil = true;
    p.spz = spz;
    p.naklad = naklad;
    return p;
}

// One change of a movement with its ticked links, as the dialogs make it:
// a new movement is appended, an old one found by its description.
Spoje::Stav zmen(const Slozka& s, Spoje::Operace operace, const Ucty::Propojeni& p, const Ucty::Pohyb& stary,
                 const Ucty::Pohyb& novy)
{
    // Opens the table through a dataset of its own, apart from the module's "U", so a test needs
    // no opened account.
    Dataset u(QStringLiteral("U"), kSouborUctu);
    u.setFolder(s.data);
    u.setLayout(Cile::poleUctu());
    if (!u.open())
        return Spoje::Stav::Chyba;
    // An old movement is found by description alone, so within a test the descriptions must tell
    // the rows apart; date and amount of stary serve to find the mirror.
    if (operace == Spoje::Operace::Pridani ? !u.append() : !u.locate("POPIS", stary.popis))
        return Spoje::Stav::Chyba;
    // Only an edit needs the record in edit mode: an addition already has its appended record and
    // a deletion just the position.
    if (operace == Spoje::Operace::Editace && !u.edit())
        return Spoje::Stav::Chyba;
    return Ucty::proved(s.data, operace, u, p, kUcet, stary, novy).stav;
}

} // namespace

// Tests that touch tables build their own Slozka, so they can run singly and in any order. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestUctyLogika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A single slash is dropped and the rest joined: "654321/0100" names 6543210100.dbf. A number
    // that would leave no name, hold a second slash or reach outside the folder is refused.
    void tabulkaUctu_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("tabulka"); // empty: refused
        QTest::newRow("number and bank code") << "654321/0100"
                                              << "6543210100.dbf";
        QTest::newRow("no slash") << "12345"
                                  << "12345.dbf";
        QTest::newRow("slash at the end") << "12/"
                                          << "12.dbf";
        QTest::newRow("two slashes") << "1/2/3" << QString();
        QTest::newRow("slash first and inside") << "/12/3" << QString();
        QTest::newRow("parent folder") << "../12" << QString();
        QTest::newRow("dots alone") << ".." << QString();
        QTest::newRow("backslash") << "12\\34" << QString();
        QTest::newRow("only a slash") << "/" << QString();
    }
    void tabulkaUctu()
    {
        QFETCH(QString, cislo);
        QFETCH(QString, tabulka);
        Slozka s;
        // Listed before the attempt so that a refused number can be shown to have created no file
        // or folder here.
        const QStringList predtim = QDir(s.app.path()).entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
        const Ucty::VysledekPridani v = pridej(s.data, cislo);
        if (tabulka.isEmpty()) {
            QCOMPARE(v.stav, Ucty::Pridani::Odmitnuto);
            QVERIFY(!v.zprava.isEmpty());
            QCOMPARE(cisla(s.data), QStringList{kUcet}); // nothing stored
            QCOMPARE(QDir(s.app.path()).entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot), predtim);
            return;
        }
        QCOMPARE(v.stav, Ucty::Pridani::Pridano);
        QCOMPARE(cisla(s.data), (QStringList{kUcet, cislo})); // as typed, with its "/"
        // The new table must equal the template byte for byte.
        QCOMPARE(bajty(s.data + u'/' + tabulka), bajty(sablona(s.data)));
    }

    void kopieSelzeNadExistujiciTabulkou()
    {
        Slozka s;
        QCOMPARE(pridej(s.data, QStringLiteral("123/45")).stav, Ucty::Pridani::Pridano);
        // The movement makes the table differ from the empty template; without it an overwriting
        // copy would go unnoticed below.
        QVERIFY(zapis(s.data, QStringLiteral("12345.dbf"), Cile::poleUctu(), kPohyb, {"1.2.2004|80|Nájem"}));
        const QByteArray tabulka = bajty(s.data + QStringLiteral("/12345.dbf"));

        // "12/345" loses its slash and also becomes 12345.dbf, the table that "123/45" already
        // has.
        const Ucty::VysledekPridani v = pridej(s.data, QStringLiteral("12/345"));
        QCOMPARE(v.stav, Ucty::Pridani::Sdili);
        // The message is checked in pieces, since the paths and the system's reason differ between
        // machines. The two spaces in "došlo  k" belong to the expected text.
        QVERIFY2(v.zprava.startsWith(QStringLiteral("Při kopírování databáze ")), qPrintable(v.zprava));
        QVERIFY(v.zprava.contains(QStringLiteral("ucet.dbf do ")));
        QVERIFY(v.zprava.contains(QStringLiteral("12345.dbf, došlo  k chybě '")));
        QVERIFY(v.zprava.endsWith(u'\''));
        QCOMPARE(cisla(s.data), (QStringList{kUcet, "123/45", "12/345"})); // the record stays
        QCOMPARE(bajty(s.data + QStringLiteral("/12345.dbf")), tabulka);  // the table is untouched
    }

    void chybejiciSablona()
    {
        Slozka s;
        // Without the template the copy fails with no table to share, so unlike in the shared case
        // the new record must not stay.
        QVERIFY(QFile::remove(sablona(s.data)));
        const Ucty::VysledekPridani v = pridej(s.data, QStringLiteral("55/0100"));
        QCOMPARE(v.stav, Ucty::Pridani::Chyba);
        QVERIFY(v.zprava.contains(QStringLiteral(", došlo  k chybě '")));
        QVERIFY(!QFile::exists(s.data + QStringLiteral("/550100.dbf")));
        QCOMPARE(cisla(s.data), QStringList{kUcet}); // nothing half done: no record without its table
    }

    // 12/345 and 123/45 both name 12345.dbf: removing one keeps the other's movements.
    void sdilenaTabulkaZustaneDruhemuUctu()
    {
        Slozka s;
        QCOMPARE(pridej(s.data, QStringLiteral("123/45")).stav, Ucty::Pridani::Pridano);
        QCOMPARE(pridej(s.data, QStringLiteral("12/345")).stav, Ucty::Pridani::Sdili);
        QVERIFY(zapis(s.data, QStringLiteral("12345.dbf"), Cile::poleUctu(), kPohyb, {"1.2.2004|80|Nájem"}));
        const QString cesta = s.data + QStringLiteral("/12345.dbf");

        // The first removal takes the record alone, because "123/45" still leads to the same file.
        QVERIFY(odstran(s.data, QStringLiteral("12/345")));
        QCOMPARE(obsah(s.data, QStringLiteral("12345.dbf"), kPohyb), QStringList{"1.2.2004|80|Nájem"});
        QCOMPARE(cisla(s.data), (QStringList{kUcet, "123/45"}));

        // Now no other account uses the table, so the file goes with the record.
        QVERIFY(odstran(s.data, QStringLiteral("123/45")));
        QVERIFY(!QFile::exists(cesta));
        QCOMPARE(cisla(s.data), QStringList{kUcet});
    }

    void odstraneniNechaZrcadlaVPenezence()
    {
        Slozka s;
        QVERIFY(zapis(s.data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
                      {"1.2.2004|-500|Dotace účtu č. 123456/0800||"}));
        // Removing an account deletes its own table, but the wallet entry that names it stays as a
        // record of money that moved.
        QVERIFY(odstran(s.data, kUcet));
        QVERIFY(!QFile::exists(s.data + u'/' + kSouborUctu));
        QCOMPARE(s.penezenka().size(), 1);
    }

    void otevreniUctu()
    {
        Slozka s;
        // Stored out of date order, so that standing on "b" proves the sort by DATUM. The row
        // without an amount adds nothing to the balance: 100 - 20,5 = 79,5.
        QVERIFY(s.pridejPohyby({"3.2.2004|100|b", "1.2.2004|-20,5|a", "2.2.2004||prázdná"}));
        DataError e;
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QStringLiteral("DATUM"), &e), Ucty::Otevreni::Otevreno);
        Dataset& u = s.modul->sada(QStringLiteral("U"));
        QVERIFY(u.naKonci());
        QCOMPARE(u.text("POPIS"), QStringLiteral("b")); // last in date order
        QCOMPARE(Ucty::zustatek(*s.modul, &e).value_or(QString()), QStringLiteral("79,5"));

        // A table that is gone is reported with the account and what to do, not as a bare file name.
        QVERIFY(QFile::remove(s.data + u'/' + kSouborUctu));
        // The account is closed so that the next opening has to look for the file again.
        Ucty::zavriUcet(*s.modul);
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, {}, &e), Ucty::Otevreni::ChybiTabulka);
        QVERIFY2(e.message.contains(kUcet) && e.message.contains(QStringLiteral("chybí")) &&
                     e.message.contains(QStringLiteral("zálohy")),
                 qPrintable(e.message));

        // A file that is no table says it is damaged.
        QFile f(s.data + u'/' + kSouborUctu);
        // Opening for writing creates the file anew under the account's table name, now with
        // content that is no table.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nesmysl");
        f.close();
        // Cleared so that the message checked below can come only from this opening.
        e = {};
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, {}, &e), Ucty::Otevreni::Chyba);
        QVERIFY2(e.message.contains(kUcet) && e.message.contains(QStringLiteral("poškozená")), qPrintable(e.message));
        // A failed opening must not leave the dataset open.
        QVERIFY(!s.modul->sada(QStringLiteral("U")).isOpen());
    }

    // Whether a movement can be saved and what its sign is called are separate answers: "0" can be
    // saved although it reads "Není zadána částka", and without a date 100 is still "Příjem" but
    // cannot be saved.
    void pohyb_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("castka");
        QTest::addColumn<bool>("lze");
        QTest::addColumn<QString>("znamenko");
        QTest::newRow("income") << "1.2.2004"
                                << "150,50" << true << "Příjem";
        QTest::newRow("expense") << "1.2.2004"
                                 << "-80" << true << "Výdaj";
        QTest::newRow("zero") << "1.2.2004"
                              << "0" << true << "Není zadána částka";
        QTest::newRow("only minus") << "1.2.2004"
                                    << "-" << false << "Není zadána částka";
        QTest::newRow("empty") << "1.2.2004"
                               << "" << false << "Není zadána částka";
        QTest::newRow("no date") << ""
                                 << "100" << false << "Příjem";
    }
    void pohyb()
    {
        QFETCH(QString, datum);
        QFETCH(QString, castka);
        QFETCH(bool, lze);
        QFETCH(QString, znamenko);
        // The description is left empty throughout, so it does not decide whether a movement can
        // be saved.
        QCOMPARE(Ucty::lzeUlozit({datum, castka, {}}), lze);
        QCOMPARE(Ucty::znamenko(castka), znamenko);
    }

    // The wallet holds the opposite side of a linked movement: 500 received on the account stands
    // there as -500, and -200 as 200. The sign also picks the description, "Dotace" or "Vklad".
    void zrcadloVPenezence()
    {
        Slozka s;
        const Ucty::Pohyb prijem{"1.2.2004", "500", "Výplata"};
        const Ucty::Pohyb vydaj{"2.2.2004", "-200", "Hotovost"};
        QCOMPARE(zmen(s, Spoje::Operace::Pridani, penezenka(), {}, prijem), Spoje::Stav::Hotovo);
        QCOMPARE(zmen(s, Spoje::Operace::Pridani, penezenka(), {}, vydaj), Spoje::Stav::Hotovo);
        QCOMPARE(s.penezenka(), (QStringList{"1.2.2004|-500|Dotace účtu č. 123456/0800||",
                                             "2.2.2004|200|Vklad z účtu č. 123456/0800||"}));

        // The mirror is found by the old values, 2.2.2004 and 200, and then takes the new amount.
        const Ucty::Pohyb vydaj2{"2.2.2004", "-250", "Hotovost"};
        QCOMPARE(zmen(s, Spoje::Operace::Editace, penezenka(), vydaj, vydaj2), Spoje::Stav::Hotovo);
        QCOMPARE(s.penezenka().value(1), QStringLiteral("2.2.2004|250|Vklad z účtu č. 123456/0800||"));
        // The movement turns from an expense into income, so the same entry changes its sign and
        // its description too.
        const Ucty::Pohyb prijem2{"3.2.2004", "300", "Hotovost"};
        QCOMPARE(zmen(s, Spoje::Operace::Editace, penezenka(), vydaj2, prijem2), Spoje::Stav::Hotovo);
        QCOMPARE(s.penezenka().value(1), QStringLiteral("3.2.2004|-300|Dotace účtu č. 123456/0800||"));

        // Deleting takes the entry with the date and negated amount, whatever its description.
        QCOMPARE(zmen(s, Spoje::Operace::Smazani, penezenka(), prijem, prijem), Spoje::Stav::Hotovo);
        QCOMPARE(s.penezenka(), QStringList{"3.2.2004|-300|Dotace účtu č. 123456/0800||"});
        // Editing a movement whose mirror is gone writes a new one.
        QCOMPARE(zmen(s, Spoje::Operace::Editace, penezenka(), Ucty::Pohyb{"9.9.2004", "77", "Hotovost"},
                      Ucty::Pohyb{"4.2.2004", "-10", "x"}),
                 Spoje::Stav::Hotovo);
        // The old values given were 9.9.2004 and 77, and no wallet entry has that date with -77.
        // The description "Hotovost" still had to match, because zmen finds the account's row by
        // it.
        QCOMPARE(s.penezenka().value(1), QStringLiteral("4.2.2004|10|Vklad z účtu č. 123456/0800||"));
    }

    // Logbook costs are written without the minus. Fuel goes to CENA, so -1200,50 becomes 1200,5;
    // another cost leaves CENA empty and puts its description in OSTATNI and its amount in
    // OSTATNI_C.
    void zrcadloVKniheJizd()
    {
        Slozka s;
        const Ucty::Pohyb palivo{"5.3.2004", "-1200,50", "Benzina"};
        const Ucty::Pohyb servis{"6.3.2004", "-800", "Servis brzd"};
        QCOMPARE(zmen(s, Spoje::Operace::Pridani, automobil(Zrcadla::Naklad::PohonneHmoty), {}, palivo), Spoje::Stav::Hotovo);
        QCOMPARE(zmen(s, Spoje::Operace::Pridani, automobil(Zrcadla::Naklad::Ostatni), {}, servis), Spoje::Stav::Hotovo);
        QCOMPARE(s.jizdy(), (QStringList{"5.3.2004|5.3.2004|1200,5|NUTNO DOPLNIT - TANKOVÁNÍ||",
                                         "6.3.2004|6.3.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Servis brzd|800"}));

        // An edit moves the date and the cost, the logbook's own fields stay.
        const Ucty::Pohyb servis2{"7.3.2004", "-900", "Servis spojky"};
        QCOMPARE(zmen(s, Spoje::Operace::Editace, automobil(Zrcadla::Naklad::Ostatni), servis, servis2), Spoje::Stav::Hotovo);
        // DATUM moves to 7.3.2004 while DATUM_DO keeps 6.3.2004, the day written when the entry
        // was added.
        QCOMPARE(s.jizdy().value(1),
                 QStringLiteral("7.3.2004|6.3.2004||NUTNO DOPLNIT - OSTATNÍ NÁKLADY|Servis spojky|900"));
        // A logbook mirror that is not found is not written anew.
        QCOMPARE(zmen(s, Spoje::Operace::Editace, automobil(Zrcadla::Naklad::Ostatni),
                      Ucty::Pohyb{"6.3.2004", "-800", "Servis spojky"}, servis2),
                 Spoje::Stav::Hotovo);
        // The edit before left 900 on 7.3.2004, so a search for 800 on 6.3.2004 finds nothing. The
        // wallet would get a new entry in this case; the logbook does not.
        QCOMPARE(s.jizdy().size(), 2);

        QCOMPARE(zmen(s, Spoje::Operace::Smazani, automobil(Zrcadla::Naklad::PohonneHmoty), palivo, palivo), Spoje::Stav::Hotovo);
        QCOMPARE(s.jizdy().size(), 1);
    }

    // A car that is not registered: adding stores the movement alone, editing
    // and deleting change nothing; no mirror is written anywhere.
    void chybejiciAutoNezapiseNic()
    {
        Slozka s;
        Ucty::Propojeni p = automobil(Zrcadla::Naklad::PohonneHmoty, QStringLiteral("9Z9 9999"));
        // The wallet is linked as well, to show that one missing target holds back the other
        // mirror too.
        p.penezenka = true;
        const Ucty::Pohyb pohyb{"1.2.2004", "-100", "Benzina"};
        // ChybiCil does not mean that nothing was stored: after an addition the movement itself is
        // in the account's table.
        QCOMPARE(zmen(s, Spoje::Operace::Pridani, p, {}, pohyb), Spoje::Stav::ChybiCil);
        QCOMPARE(s.pohyby(), QStringList{"1.2.2004|-100|Benzina"});
        QCOMPARE(zmen(s, Spoje::Operace::Editace, p, pohyb, {"2.2.2004", "-5", "Benzina"}), Spoje::Stav::ChybiCil);
        QCOMPARE(zmen(s, Spoje::Operace::Smazani, p, pohyb, pohyb), Spoje::Stav::ChybiCil);
        // The row still has its first date and amount, so neither the edit nor the deletion
        // reached it.
        QCOMPARE(s.pohyby(), QStringList{"1.2.2004|-100|Benzina"});
        QVERIFY(s.penezenka().isEmpty());
        QVERIFY(s.jizdy().isEmpty());
    }

    // popis has three lines, for the date, the amount and the text; a criterion that is not ticked
    // reads "bez výběru".
    void vyber_data()
    {
        QTest::addColumn<Ucty::Kriteria>("k");
        QTest::addColumn<QStringList>("popis");
        QTest::addColumn<QStringList>("pohyby");
        QTest::addColumn<QString>("soucet");
        Ucty::Kriteria rok;
        rok.podleData = true;
        rok.rok = QStringLiteral("2003");
        // Both criteria must hold: of the 2003 rows, a with -100 and c with -50,25 are below zero,
        // together -150,25. Row d is negative too but falls on 1.1.2004.
        Ucty::Kriteria rokAVydaje = rok;
        rokAVydaje.podleCastky = true;
        rokAVydaje.op = Ucty::Kriteria::Operator::Mensi;
        rokAVydaje.castka = QStringLiteral("0");
        QTest::newRow("debits of 2003") << rokAVydaje << QStringList{"2003", "< 0 Kč", "bez výběru"}
                                        << QStringList{"a", "c"} << "-150,25";
        Ucty::Kriteria rozmeziATextem;
        rozmeziATextem.podleData = true;
        rozmeziATextem.volba = Ucty::Kriteria::Datum::Rozmezi;
        rozmeziATextem.od = QStringLiteral("1.6.2003");
        rozmeziATextem.do_ = QStringLiteral("31.1.2004");
        rozmeziATextem.podleTextu = true;
        // Holds both kinds of quotation mark, so the filter must carry the text through unharmed.
        // Rows c and d lie in the range as well and drop out by their text.
        rozmeziATextem.text = QStringLiteral("O'Brien \"x\"");
        QTest::newRow("range and a quoted text")
            << rozmeziATextem << QStringList{"od 1.6.2003 do 31.1.2004", "bez výběru", "O'Brien \"x\""}
            << QStringList{"O'Brien \"x\""} << "500";
        // A filter that nothing passes gives the sum "0", not an error or an empty text.
        Ucty::Kriteria nic = rokAVydaje;
        nic.op = Ucty::Kriteria::Operator::Vetsi;
        nic.castka = QStringLiteral("10000");
        QTest::newRow("nothing passes") << nic << QStringList{"2003", "> 10000 Kč", "bez výběru"} << QStringList{}
                                        << "0";
    }
    void vyber()
    {
        QFETCH(Ucty::Kriteria, k);
        QFETCH(QStringList, popis);
        QFETCH(QStringList, pohyby);
        QFETCH(QString, soucet);
        Slozka s;
        QVERIFY(s.pridejPohyby({"10.1.2003|-100|a", "20.5.2003|200|b", "31.12.2003|-50,25|c",
                                "1.1.2004|-30|d", "2.7.2003|500|O'Brien \"x\""}));
        DataError e;
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, QStringLiteral("DATUM"), &e), Ucty::Otevreni::Otevreno);
        QVERIFY(Ucty::lzeVybrat(k));
        QString chyba;
        const std::optional<Vyber> v = Ucty::sestavVyber(k, &chyba);
        QVERIFY2(v, qPrintable(chyba));
        QCOMPARE(v->popis, popis);
        Dataset& u = s.modul->sada(QStringLiteral("U"));
        QVERIFY(u.setFilter(v->filtr, &e));
        QStringList prosle;
        // Visits the rows that pass the filter, in the order of the dataset, here by date.
        u.forEachRow([&](int row) { prosle << u.table()->text(row, u.table()->fieldIndex("POPIS")); });
        QCOMPARE(prosle, pohyby);
        // The fallback "chyba" matches no expected sum, so a failed computation cannot pass as a
        // value.
        QCOMPARE(Ucty::soucetVyberu(*s.modul, v->filtr, &e).value_or(QStringLiteral("chyba")), soucet);
        // The balance ignores the filter.
        QCOMPARE(Ucty::zustatek(*s.modul, &e).value_or(QString()), QStringLiteral("519,75"));
    }

    void neuplnyVyber()
    {
        // Two checks follow each other: lzeVybrat tells whether the criteria are filled in well
        // enough to go on, and sestavVyber reads the values and may still refuse them.
        Ucty::Kriteria k;
        QVERIFY(!Ucty::lzeVybrat(k)); // nothing ticked
        k.podleData = true;
        k.volba = Ucty::Kriteria::Datum::Rozmezi;
        k.od = QStringLiteral("2.1.2004");
        k.do_ = QStringLiteral("1.1.2004");
        QVERIFY(!Ucty::lzeVybrat(k)); // "od" after "do"
        // Switching to the year leaves od and do_ reversed as they are; they no longer matter.
        k.volba = Ucty::Kriteria::Datum::Rok;
        k.rok = QStringLiteral("20,4");
        QString chyba;
        QVERIFY(Ucty::lzeVybrat(k));
        // "20,4" passes the first check as a filled-in year and fails here, with a message that
        // quotes what was typed.
        QVERIFY(!Ucty::sestavVyber(k, &chyba));
        QVERIFY(chyba.contains(QStringLiteral("20,4")));
    }

    void seznamyVyberu()
    {
        Slozka s;
        // 100 and "Nájem" occur twice and must be offered once; the empty amount and description
        // of the last row are not offered.
        QVERIFY(s.pridejPohyby({"1.1.2004|100|Nájem", "2.1.2004|-5|čaj", "3.1.2004|100|Nájem", "4.1.2004||"}));
        DataError e;
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, {}, &e), Ucty::Otevreni::Otevreno);
        const auto l = Ucty::seznamy(s.modul->sada(QStringLiteral("U1")), &e);
        QVERIFY(l);
        QCOMPARE(l->castky, (QStringList{"-5", "100"}));
        // "čaj" comes before "Nájem" as in a dictionary; comparing character codes would put "N"
        // first.
        QCOMPARE(l->popisy, (QStringList{"čaj", "Nájem"}));
    }

    // The values are income, expenses, their difference and the closing balance. The first three
    // show whole crowns, so -0,5 in December reads "0 Kč", but the balance keeps it: 1000 - 0,5 =
    // 999,5. A year has no balance and its fourth value is empty.
    void statistika_data()
    {
        QTest::addColumn<int>("mesic"); // 0: the year
        QTest::addColumn<int>("rok");
        QTest::addColumn<QStringList>("hodnoty");
        QTest::newRow("December") << 12 << 2003 << QStringList{"1000 Kč", "0 Kč", "1000 Kč", "999,5 Kč"};
        // The balance runs on from the year before: 999,5 + 0,4 - 300 = 699,9.
        QTest::newRow("January across the year's end")
            << 1 << 2004 << QStringList{"0 Kč", "-300 Kč", "-300 Kč", "699,9 Kč"};
        QTest::newRow("leap day in February") << 2 << 2004 << QStringList{"50 Kč", "0 Kč", "50 Kč", "749,9 Kč"};
        // With no movement in the month the balance of February is carried over.
        QTest::newRow("month without movements")
            << 3 << 2004 << QStringList{"0 Kč", "0 Kč", "0 Kč", "749,9 Kč"};
        QTest::newRow("year 2003 is no balance") << 0 << 2003 << QStringList{"1000 Kč", "0 Kč", "1000 Kč", ""};
        QTest::newRow("year 2004") << 0 << 2004 << QStringList{"50 Kč", "-300 Kč", "-250 Kč", ""};
    }
    void statistika()
    {
        QFETCH(int, mesic);
        QFETCH(int, rok);
        QFETCH(QStringList, hodnoty);
        Slozka s;
        // The dates sit on the edges of months and years, including 29 February. The row of 2005
        // must stay out of every expected value.
        QVERIFY(s.pridejPohyby({"15.12.2003|1000|a", "31.12.2003|-0,5|b", "1.1.2004|0,4|c", "20.1.2004|-300|d",
                                "29.2.2004|50|e", "1.1.2005|7|later"}));
        DataError e;
        QCOMPARE(Ucty::otevriUcet(*s.modul, kUcet, {}, &e), Ucty::Otevreni::Otevreno);
        const auto st = mesic ? Ucty::mesicni(*s.modul, mesic, rok, &e) : Ucty::rocni(*s.modul, rok, &e);
        // Ends the test when there is no result, so the line below can read st.
        QVERIFY2(st, qPrintable(e.message));
        QCOMPARE((QStringList{st->prijmy, st->vydaje, st->bilance, st->zustatek}), hodnoty);
    }
};


// Runs with a core application alone, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUctyLogika)
#include "TestUctyLogika.moc"
