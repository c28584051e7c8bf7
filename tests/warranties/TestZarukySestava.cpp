// The warranty report read as data: descriptions in NAZEV order as group
// headers, the packed detail line of the chosen items, the repairs block
// and a page even for an empty table.
#include "Dataset.h"
#include "Katalog.h"
#include "Sloupce.h"
#include "ZarukySestava.h"
#include "ZarukyData.h"

#include <QTemporaryDir>
#include <QtTest>

using Zaruky::VolbySestavy;

namespace {

const QDate kDnes(2004, 12, 14);
const QStringList kZahlavi{QStringLiteral("Abecední seznam spotřebičů"),
                           QStringLiteral("Aktuální stav ze dne : 14.12.2004 | (Kvelbor 2004 - Záruky)")};
QString paticka(int strana)
{
    return QStringLiteral("Stránka číslo : %1 | Orvanta").arg(strana);
}

// A warranty table in a temporary data folder; records
// "NAZEV|DATUM|ZARUKA|CENA|ULOZENI|OP1N=OPAC|OP2N=OP2C|...", empty parts stay empty.
struct Tabulka
{
    explicit Tabulka(const QStringList& zaznamy)
    {
        DataError e;
        QVERIFY(DbfTable::create(dir.filePath(Zaruky::kSoubor), Zaruky::pole(), &e));
        Dataset d(QStringLiteral("plneni"), Zaruky::kSoubor);
        d.setFolder(dir.path());
        QVERIFY(d.open(&e));
        const char* popisy[] = {"OP1N", "OP2N", "OP3N", "OP4N", "OP5N"};
        const char* ceny[] = {"OPAC", "OP2C", "OP3C", "OP4C", "OP5C"};
        for (const QString& z : zaznamy) {
            const QStringList p = z.split(u'|');
            QVERIFY(d.append());
            QVERIFY(d.setText("NAZEV", p.value(0)));
            QVERIFY(d.setDate("DATUM", QDate::fromString(p.value(1), QStringLiteral("d.M.yyyy"))));
            QVERIFY(d.setDate("ZARUKA", QDate::fromString(p.value(2), QStringLiteral("d.M.yyyy"))));
            if (!p.value(3).isEmpty())
                QVERIFY(d.setCastka("CENA", *Castka::cti(p[3])));
            QVERIFY(d.setText("ULOZENI", p.value(4)));
            for (int i = 0; i < 5; ++i) {
                const QString o = p.value(5 + i);
                QVERIFY(d.setText(popisy[i], o.section(u'=', 0, 0)));
                if (!o.section(u'=', 1).isEmpty())
                    QVERIFY(d.setCastka(ceny[i], *Castka::cti(o.section(u'=', 1))));
            }
            QVERIFY2(d.post(&e), qPrintable(e.message));
        }
    }
    QList<QStringList> stranky(const VolbySestavy& v)
    {
        DataError e;
        const auto z = Zaruky::nactiSestavu(dir.path(), &e);
        if (!z)
            qWarning("%s", qPrintable(e.message));
        Sestava::Metriky m;
        dokument = Zaruky::rozvrhniSestavu(z.value_or(QList<Zaruky::ZarukaSestavy>{}), v, kDnes, m);
        QList<QStringList> out;
        for (const Sestava::Stranka& s : dokument.stranky)
            out << Sestava::radky(s);
        return out;
    }
    QTemporaryDir dir;
    Sestava::Dokument dokument;
};

VolbySestavy volby(const QString& ktere) // letters d z c u o
{
    VolbySestavy v;
    v.datum = ktere.contains(u'd');
    v.zaruka = ktere.contains(u'z');
    v.cena = ktere.contains(u'c');
    v.ulozeni = ktere.contains(u'u');
    v.opravy = ktere.contains(u'o');
    return v;
}

QStringList telo(const QStringList& stranka)
{
    return stranka.mid(kZahlavi.size(), stranka.size() - kZahlavi.size() - 1);
}

} // namespace

class TestZarukySestava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bezVolebJenNazvySkupin()
    {
        // Stored out of order, one description twice; the page filter has no say (none here).
        Tabulka t({"Televize|1.2.2003|1.2.2005|9990|skříň|", "Lednice|3.4.2002|3.4.2004|12500|šuplík|",
                   "Televize|5.6.2004|5.6.2006|4990||Displej=1200", "Žehlička|||||"});
        const QList<QStringList> s = t.stranky({});
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].mid(0, 2), kZahlavi);
        QCOMPARE(s[0].last(), paticka(1));
        QCOMPARE(telo(s[0]), (QStringList{"Lednice", "Televize", "Žehlička"}));
        QCOMPARE(t.dokument.titulek, QStringLiteral("Kvelbor 2003"));
    }

    void dveZarukyPodJednouHlavickou()
    {
        Tabulka t({"Televize|1.2.2003|1.2.2005|9990||", "Televize|5.6.2004|5.6.2006|4990||"});
        QCOMPARE(telo(t.stranky(volby(QStringLiteral("d")))[0]),
                 (QStringList{"Televize", "Pořízení : | 1.2.2003", "Pořízení : | 5.6.2004"}));
    }

    void zhustenyRadek_data()
    {
        QTest::addColumn<QString>("ktere");
        QTest::addColumn<QString>("radek");
        QTest::newRow("all four") << "dzcu"
                                  << "Pořízení : | 1.2.2003 | Záruka : | 1.2.2005 | Poř. cena : | 9990,5 Kč | "
                                     "Uložení ZL : | skříň v obýváku";
        QTest::newRow("guarantee only") << "z"
                                        << "Záruka : | 1.2.2005";
        QTest::newRow("price and place") << "cu"
                                         << "Poř. cena : | 9990,5 Kč | Uložení ZL : | skříň v obýváku";
        QTest::newRow("date and place") << "du"
                                        << "Pořízení : | 1.2.2003 | Uložení ZL : | skříň v obýváku";
    }
    void zhustenyRadek()
    {
        QFETCH(QString, ktere);
        QFETCH(QString, radek);
        Tabulka t({"Televize|1.2.2003|1.2.2005|9990,5|skříň v obýváku|"});
        QCOMPARE(telo(t.stranky(volby(ktere))[0]), (QStringList{"Televize", radek}));
        // Packed from the left: the first chosen item starts where the line starts,
        // whichever it is, and each item starts after the end of the one before.
        const Sestava::Stranka& s = t.dokument.stranky[0];
        Sestava::Metriky m;
        const QList<Sestava::Text> polozky = s.texty.mid(s.texty.size() - 2 - 2 * ktere.size(), 2 * ktere.size());
        QCOMPARE(polozky.size(), 2 * ktere.size());
        for (int i = 1; i < polozky.size(); ++i) {
            const double konec = polozky[i - 1].obdelnik.left() + m.sirka(polozky[i - 1].text);
            QVERIFY(polozky[i].obdelnik.left() > konec);
            QVERIFY(polozky[i].obdelnik.left() < konec + 10); // no gap of an item left out
        }
        QVERIFY(polozky[0].obdelnik.left() < 10);
    }

    void opravy()
    {
        Tabulka t({"Pračka|1.2.2003|1.2.2005|||Buben=1500|||Čerpadlo=|Těsnění=80,5", "Pračka|1.2.2004|1.2.2006||||||||",
                   "Sušička|||||"});
        const QList<QStringList> s = t.stranky(volby(QStringLiteral("o")));
        // Empty repairs take no space; the second washer and the dryer have none and print no heading.
        QCOMPARE(telo(s[0]), (QStringList{"Pračka", "Záruční opravy :", "- | Buben | 1500 | Kč", "- | Čerpadlo",
                                          "- | Těsnění | 80,5 | Kč", "Sušička"}));
        // The costs are right-aligned at one right edge at the end of the line.
        QList<QRectF> ceny;
        for (const Sestava::Text& x : t.dokument.stranky[0].texty) {
            if (x.text == QStringLiteral("1500") || x.text == QStringLiteral("80,5")) {
                QVERIFY(x.zarovnani & Qt::AlignRight);
                ceny << x.obdelnik;
            }
        }
        QCOMPARE(ceny.size(), 2);
        QCOMPARE(ceny[0].right(), ceny[1].right());
        QVERIFY(ceny[0].right() > Sestava::kSirka - 15);
        // Without the option the repairs do not print at all.
        QCOMPARE(telo(t.stranky({})[0]), (QStringList{"Pračka", "Sušička"}));
    }

    // A record and its repairs stay on one page; a page that goes on with a
    // description repeats it with "(pokračování)"; nothing is cut.
    void zaznamSOpravamiPohromade()
    {
        QStringList z;
        const QString opravy =
            QStringLiteral("|Výměna ložisek bubnu a těsnění dvířek po zatečení vody do elektroniky=999999999999,99"
                           "|Čerpadlo=1200|Řídicí deska=3500,5|Kabel=80|Dvířka=450");
        for (int i = 0; i < 71; ++i)
            z << QStringLiteral("Pračka %1|1.1.2004|1.1.2006|100|skříň v chodbě").arg(i / 20) + opravy;
        Tabulka t(z);
        const QList<QStringList> s = t.stranky(volby(QStringLiteral("dzcuo")));
        QVERIFY(s.size() >= 5);
        int detailu = 0;
        int pokracovani = 0;
        for (int i = 0; i < s.size(); ++i) {
            QStringList b = telo(s[i]);
            if (i > 0 && b.first().endsWith(QStringLiteral(" (pokračování)"))) {
                ++pokracovani;
                b.removeFirst();
            }
            // A page starts with a description or a record, never with the repairs of one before.
            QVERIFY2(b.first().startsWith(QStringLiteral("Pračka")) || b.first().startsWith(QStringLiteral("Pořízení")),
                     qPrintable(QStringLiteral("%1: %2").arg(i + 1).arg(b.first())));
            QVERIFY(!b.last().startsWith(QStringLiteral("Pračka"))); // a heading never ends a page
            detailu += int(b.filter(QRegularExpression(QStringLiteral("^Pořízení"))).size());
        }
        QCOMPARE(detailu, 71);
        QVERIFY(pokracovani > 0);
        Sestava::Metriky m;
        QCOMPARE(Sestava::presahujici(t.dokument, m), QStringList());
    }

    void prazdnaTabulkaMaStranku()
    {
        Tabulka t({});
        const QList<QStringList> s = t.stranky(volby(QStringLiteral("dzcuo")));
        QCOMPARE(s, (QList<QStringList>{QStringList(kZahlavi) << paticka(1)}));
    }

    void mnohoZarukNaViceStrankach()
    {
        QStringList z;
        for (int i = 0; i < 60; ++i)
            z << QStringLiteral("Spotřebič %1|1.1.2004|1.1.2006|100||Oprava=10").arg(i, 2, 10, QLatin1Char('0'));
        Tabulka t(z);
        const QList<QStringList> s = t.stranky(volby(QStringLiteral("do")));
        QVERIFY(s.size() >= 3);
        QStringList nazvy;
        for (int i = 0; i < s.size(); ++i) {
            QCOMPARE(s[i].mid(0, 2), kZahlavi);
            QCOMPARE(s[i].last(), paticka(i + 1));
            const QStringList b = telo(s[i]);
            QVERIFY(!b.last().startsWith(QStringLiteral("Spotřebič"))); // a heading never ends a page
            for (const QString& r : b) {
                if (r.startsWith(QStringLiteral("Spotřebič")))
                    nazvy << r;
            }
        }
        QCOMPARE(nazvy.size(), 60);
        QCOMPARE(nazvy.first(), QStringLiteral("Spotřebič 00"));
        QCOMPARE(nazvy.last(), QStringLiteral("Spotřebič 59"));
    }
};

QTEST_MAIN(TestZarukySestava)
#include "TestZarukySestava.moc"
