// The wallet report read as data: which entries it reads (its own cursor in
// date order, the period, never the page's filter), how days group them,
// that empty entries print no row, and what every page shows.
#include "Dataset.h"
#include "Katalog.h"
#include "PenezenkaSestava.h"
#include "Sloupce.h"
#include "PenezenkaData.h"

#include <QTemporaryDir>
#include <QtTest>

using Kriterium::Obdobi;

namespace {

const QDate kDnes(2004, 12, 14);

// The page header as lines, then the footer, as every page shows them.
const QStringList kZahlavi{QStringLiteral("Seznam finančních operací"), QStringLiteral("(Kvelbor 2004 - Peněženka)"),
                           QStringLiteral("Aktuální stav ze dne : 14.12.2004"),
                           QStringLiteral("Datum | Popis | Podrobný popis | Cena | Osoba")};
const QStringList kNadpisySloupcu{QStringLiteral("Datum"), QStringLiteral("Popis"), QStringLiteral("Podrobný popis"),
                                  QStringLiteral("Cena"), QStringLiteral("Osoba")};
QString paticka(int strana)
{
    return QStringLiteral("Stránka číslo : %1 | Orvanta").arg(strana);
}

// A wallet in a temporary data folder; entries "d.M.yyyy|popis|castka|osoba|poznamka",
// an empty part leaves its field empty.
struct Penezenka_
{
    Penezenka_(const QStringList& zaznamy)
    {
        DataError e;
        QVERIFY(DbfTable::create(dir.filePath(Penezenka::kSoubor), Penezenka::pole(), &e));
        Dataset d(QStringLiteral("plneni"), Penezenka::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        for (const QString& z : zaznamy) {
            const QStringList p = z.split(u'|');
            QVERIFY(d.append());
            if (!p.value(0).isEmpty())
                QVERIFY(d.setDate("DATUM", QDate::fromString(p[0], QStringLiteral("d.M.yyyy"))));
            QVERIFY(d.setText("POPIS", p.value(1)));
            if (!p.value(2).isEmpty())
                QVERIFY(d.setCastka("CASTKA", *Castka::cti(p[2])));
            QVERIFY(d.setText("OSOBA", p.value(3)));
            QVERIFY(d.setText("POZNAMKA", p.value(4)));
            QVERIFY2(d.post(&e), qPrintable(e.message));
        }
    }
    QList<Penezenka::DenSestavy> nacti(const Obdobi& o = {})
    {
        DataError e;
        const auto dny = Penezenka::nactiSestavu(dir.path(), o, &e);
        if (!dny)
            qWarning("%s", qPrintable(e.message));
        return dny.value_or(QList<Penezenka::DenSestavy>{});
    }
    QTemporaryDir dir;
};

Sestava::Dokument rozvrhni(const QList<Penezenka::DenSestavy>& dny)
{
    Sestava::Metriky m;
    return Penezenka::rozvrhniSestavu(dny, kDnes, m);
}

// The lines of a page between its header and its footer.
QStringList telo(const Sestava::Stranka& s)
{
    const QStringList r = Sestava::radky(s);
    return r.mid(kZahlavi.size(), r.size() - kZahlavi.size() - 1);
}

Obdobi vybrane(Obdobi::Volba volba, const QString& rok, const QDate& a, const QDate& b = {})
{
    Obdobi o;
    o.vybrano = true;
    o.volba = volba;
    o.rok = rok;
    o.datum = a;
    o.od = a;
    o.do_ = b;
    return o;
}

} // namespace

class TestPenezenkaSestava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triZaznamyJednohoDnePodJednimDatem()
    {
        Penezenka_ p({"2.3.2004|Chléb|-25,5|Jana|ve spěchu", "1.3.2004|Výplata|12000|Petr|", "2.3.2004|Mléko|-19|Jana|",
                      "2.3.2004|Kapesné|-200|Žofie|na výlet"});
        const Sestava::Dokument d = rozvrhni(p.nacti());
        QCOMPARE(d.titulek, QStringLiteral("Kvelbor 2003"));
        QCOMPARE(d.stranky.size(), 1);
        const QStringList r = Sestava::radky(d.stranky[0]);
        QCOMPARE(r.mid(0, kZahlavi.size()), kZahlavi);
        QCOMPARE(r.last(), paticka(1));
        // Entries of one day in the order they were stored, under one date line.
        QCOMPARE(telo(d.stranky[0]), (QStringList{"1.3.2004", "Výplata | 12000 | Kč | Petr", "2.3.2004",
                                                  "Chléb | ve spěchu | -25,5 | Kč | Jana", "Mléko | -19 | Kč | Jana",
                                                  "Kapesné | na výlet | -200 | Kč | Žofie"}));
        // The date line is bold; the amounts are right-aligned in one column.
        const Sestava::Stranka& s = d.stranky[0];
        for (const Sestava::Text& t : s.texty) {
            if (t.text == QStringLiteral("2.3.2004"))
                QCOMPARE(t.pismo, Sestava::Pismo::Tucne);
            if (t.text == QStringLiteral("-25,5") || t.text == QStringLiteral("12000"))
                QVERIFY(t.zarovnani & Qt::AlignRight);
        }
    }

    void obdobi_data()
    {
        QTest::addColumn<Obdobi>("o");
        QTest::addColumn<QStringList>("dny");
        using V = Obdobi::Volba;
        QTest::newRow("no restriction") << Obdobi{} << QStringList{"",          "31.12.2003", "1.1.2004",
                                                                   "15.6.2004", "31.12.2004", "1.1.2005"};
        QTest::newRow("year 2004, both ends")
            << vybrane(V::Rok, QStringLiteral("2004"), {}) << QStringList{"1.1.2004", "15.6.2004", "31.12.2004"};
        QTest::newRow("one date") << vybrane(V::Datum, QString(), QDate(2004, 6, 15)) << QStringList{"15.6.2004"};
        QTest::newRow("range, both ends") << vybrane(V::Rozmezi, QString(), QDate(2003, 12, 31), QDate(2004, 6, 15))
                                          << QStringList{"31.12.2003", "1.1.2004", "15.6.2004"};
        QTest::newRow("range of one day")
            << vybrane(V::Rozmezi, QString(), QDate(2004, 12, 31), QDate(2004, 12, 31)) << QStringList{"31.12.2004"};
        QTest::newRow("a day without entries") << vybrane(V::Datum, QString(), QDate(2004, 6, 16)) << QStringList{};
    }
    void obdobi()
    {
        QFETCH(Obdobi, o);
        QFETCH(QStringList, dny);
        // Stored out of date order; the entry without a date has an amount, so it prints.
        Penezenka_ p({"31.12.2004|d|1||", "1.1.2005|e|1||", "15.6.2004|c|1||", "|bez data|5||", "31.12.2003|a|1||",
                      "1.1.2004|b|1||"});
        const Sestava::Dokument d = rozvrhni(p.nacti(o));
        QCOMPARE(d.stranky.size(), 1);
        QStringList videne;
        for (const Sestava::Text& t : d.stranky[0].texty) {
            if (t.pismo == Sestava::Pismo::Tucne && !kNadpisySloupcu.contains(t.text))
                videne << t.text; // the date lines
        }
        QCOMPARE(videne, dny);
        if (dny.isEmpty()) // header and footer only
            QCOMPARE(Sestava::radky(d.stranky[0]), QStringList(kZahlavi) << paticka(1));
    }

    void prazdnyZaznamNetiskneRadek()
    {
        // Neither date nor amount: no row, and no empty date line for it either.
        Penezenka_ p({"|jen popis||Jana|", "|bez data|-10||", "5.5.2004|bez částky|||", "5.5.2004|celý|-1,25|Petr|"});
        const QList<Penezenka::DenSestavy> dny = p.nacti();
        QCOMPARE(dny.size(), 2);
        QCOMPARE(telo(rozvrhni(dny).stranky[0]),
                 (QStringList{"bez data | -10 | Kč", "5.5.2004", "bez částky | Kč", "celý | -1,25 | Kč | Petr"}));
        QVERIFY(!dny[1].radky[0].castka); // empty, not a zero
    }

    void filtrStrankyNeplati()
    {
        Penezenka_ p({"1.2.2004|a|1|Jana|", "2.2.2004|b|2|Petr|", "3.2.2004|c|3|Jana|"});
        // The page's own cursor on the same file, sorted otherwise and filtered to one person.
        Dataset stranka(QStringLiteral("P"), Penezenka::kSoubor);
        stranka.setFolder(p.dir.path());
        QVERIFY(stranka.open());
        QVERIFY(stranka.setOrder(QStringLiteral("POPIS")));
        QVERIFY(stranka.setFilter(Filter::equal("OSOBA", QStringLiteral("Petr"))));
        QCOMPARE(stranka.recordCount(), 1);
        const QList<Penezenka::DenSestavy> dny = p.nacti();
        QCOMPARE(dny.size(), 3);
        QCOMPARE(stranka.recordCount(), 1); // and the page's cursor keeps its filter
        QVERIFY(stranka.isFiltered());
    }

    void zlomStrankyNeseZahlaviAPaticku()
    {
        // Three days of 70 entries each run over several pages.
        QStringList zaznamy;
        for (int den = 1; den <= 3; ++den) {
            for (int i = 0; i < 70; ++i)
                zaznamy << QStringLiteral("%1.4.2004|položka %1-%2|-%2,5|Čeněk|").arg(den).arg(i);
        }
        Penezenka_ p(zaznamy);
        const Sestava::Dokument d = rozvrhni(p.nacti());
        QVERIFY(d.stranky.size() >= 4);
        QStringList vse;
        int pokracovani = 0;
        for (int s = 0; s < d.stranky.size(); ++s) {
            const QStringList r = Sestava::radky(d.stranky[s]);
            QCOMPARE(r.mid(0, kZahlavi.size()), kZahlavi);
            QCOMPARE(r.last(), paticka(s + 1));
            QStringList t = telo(d.stranky[s]);
            QVERIFY(!t.isEmpty());
            // A date line never stands last on a page.
            QVERIFY2(!t.last().endsWith(QStringLiteral(".4.2004")), qPrintable(t.last()));
            // A page that goes on with a day says so first; one that starts a day starts with its date.
            QVERIFY2(t.first().endsWith(QStringLiteral(".4.2004")) ||
                         (s > 0 &&
                          t.first() == vse.filter(QStringLiteral(".4.2004")).last() + QStringLiteral(" (pokračování)")),
                     qPrintable(t.first()));
            if (t.first().endsWith(QStringLiteral("(pokračování)"))) {
                t.removeFirst();
                ++pokracovani;
            }
            vse << t;
        }
        QVERIFY(pokracovani > 0);
        // Every entry once, in order, each day under its own date line.
        QStringList ocekavane;
        for (int den = 1; den <= 3; ++den) {
            ocekavane << QStringLiteral("%1.4.2004").arg(den);
            for (int i = 0; i < 70; ++i)
                ocekavane << QStringLiteral("položka %1-%2 | -%2,5 | Kč | Čeněk").arg(den).arg(i);
        }
        QCOMPARE(vse, ocekavane);
    }

    // Every value is printed whole: names and texts wrap within their
    // columns, an amount is never cut, an unused note column gives its room.
    void hodnotyCele_data()
    {
        QTest::addColumn<QString>("popis");
        QTest::addColumn<QString>("poznamka");
        QTest::addColumn<QString>("castka");
        QTest::addColumn<QString>("osoba");
        QTest::addColumn<bool>("osobaNaRadku"); // the name fits its column on one line
        const QString dlouhy = QStringLiteral("Nákup v hypermarketu na okraji města včetně dárků");
        const QString poznamka = QStringLiteral(
            "Potraviny na celý týden, drogerie, dárek k narozeninám pro babičku, nová sada talířů a hrnků do kuchyně, "
            "baterie do dálkového ovládání, žárovky a prodlužovací kabel do dílny; účtenka je v šanonu");
        QTest::newRow("no notes: names whole") << dlouhy << ""
                                               << "12345678901,23"
                                               << "Tereza Dvořáková" << true;
        QTest::newRow("no notes, another") << "Výběr z bankomatu"
                                           << ""
                                           << "-99999999999,99"
                                           << "Eliška Nováková" << true;
        QTest::newRow("everything long") << dlouhy << poznamka << "999999999999,99"
                                         << "Bohumila Kovandová-Hrdličková" << false;
        QTest::newRow("one long word") << QString(50, u'W') << QString(120, u'M') << "-1" << QString(50, u'Š') << false;
    }
    void hodnotyCele()
    {
        QFETCH(QString, popis);
        QFETCH(QString, poznamka);
        QFETCH(QString, castka);
        QFETCH(QString, osoba);
        QFETCH(bool, osobaNaRadku);
        Penezenka_ p({QStringLiteral("1.2.2004|%1|%2|%3|%4").arg(popis, castka, osoba, poznamka),
                      QStringLiteral("1.2.2004|krátký|5|Jan|")});
        Sestava::Metriky m;
        const Sestava::Dokument d = Penezenka::rozvrhniSestavu(p.nacti(), kDnes, m);
        QCOMPARE(Sestava::presahujici(d, m), QStringList());
        const QStringList texty = Sestava::texty(d.stranky[0]);
        QVERIFY2(texty.contains(castka), qPrintable(texty.join(u'|')));
        QCOMPARE(texty.contains(osoba), osobaNaRadku);
        // Wrapped, the lines of each value follow each other: nothing is lost.
        const auto bezMezer = [](QString t) { return t.remove(u' '); };
        const QString vse = bezMezer(texty.join(QString()));
        for (const QString& hodnota : {popis, poznamka, osoba})
            QVERIFY2(vse.contains(bezMezer(hodnota)), qPrintable(hodnota));
    }

    void chybejiciTabulkaJeChyba()
    {
        QTemporaryDir prazdna;
        DataError e;
        QVERIFY(!Penezenka::nactiSestavu(prazdna.path(), {}, &e));
        QVERIFY2(e.message.contains(Penezenka::kSoubor, Qt::CaseInsensitive), qPrintable(e.message));
    }
};

QTEST_MAIN(TestPenezenkaSestava)
#include "TestPenezenkaSestava.moc"
