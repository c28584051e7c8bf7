// The banded layout engine read as data: where pages break, that header and
// footer stand on every page with the right number, that a group header is
// never left alone at a page's bottom and that an empty band takes no space.
#include "Metriky.h"
#include "Rozvrh.h"
#include "Sestava.h"

#include <QtTest>

using namespace Sestava;

namespace {

// A page 100 mm high: a 10 mm header and a 5 mm footer leave 85 mm for bands.
constexpr double kStranka = 100, kZahlavi = 10, kPaticka = 5;

Pruh pruh(const QString& text, double vyska, bool drzSeDalsim = false)
{
    Pruh p;
    p.vyska = vyska;
    p.drzSeDalsim = drzSeDalsim;
    p.text(0, 0, 50, vyska, text);
    return p;
}

Rozvrh rozvrh()
{
    Rozvrh r(kStranka);
    Pruh z = pruh(QStringLiteral("záhlaví"), kZahlavi);
    z.cara(0, kZahlavi, 50, kZahlavi);
    r.setZahlavi(z);
    r.setPaticka([](int strana) { return pruh(QStringLiteral("strana %1").arg(strana), kPaticka); }, kPaticka);
    return r;
}

// The band texts of each page, without header and footer.
QList<QStringList> telo(const Dokument& d)
{
    QList<QStringList> out;
    for (const Stranka& s : d.stranky) {
        QStringList t = radky(s);
        t.removeFirst();
        t.removeLast();
        out << t;
    }
    return out;
}

// A page as text with every item's place, for comparing two layouts.
QStringList otisk(const Stranka& s)
{
    QStringList out;
    for (const Text& t : s.texty)
        out << QStringLiteral("%1 @%2,%3 %4x%5").arg(t.text).arg(t.obdelnik.x()).arg(t.obdelnik.y())
                   .arg(t.obdelnik.width()).arg(t.obdelnik.height());
    for (const Cara& c : s.cary)
        out << QStringLiteral("line %1,%2").arg(c.cara.y1()).arg(c.cara.y2());
    return out;
}

// Items of a long report in every form the layout knows: groups of varying
// length, bands of varying height, blocks kept together and blocks longer
// than a page, a header with no band of its own. With jenVysky the bands
// come without their texts, as a report counting pages gives them.
void polozka(int i, Rozvrh& r, bool jenVysky)
{
    const auto pas = [jenVysky](const QString& text, double vyska) {
        Pruh p = pruh(text, vyska);
        if (jenVysky)
            p.texty.clear();
        return p;
    };
    r.pridejSkupinu(pruh(QStringLiteral("skupina %1").arg(i), 5),
                    pruh(Rozvrh::pokracovani(QStringLiteral("skupina %1").arg(i)), 5));
    if (i % 11 == 5)
        return; // a group without a band: its header stands alone, then the next one's
    const int pasu = 1 + (i * 7) % 13;
    for (int b = 0; b < pasu; ++b)
        r.pridej(pas(QStringLiteral("%1.%2").arg(i).arg(b), 3 + (i + b * 5) % 9));
    if (i % 7 == 3)
        r.pridejBlok({pas(QStringLiteral("blok %1 a").arg(i), 20), pas(QStringLiteral("blok %1 b").arg(i), 25)});
    if (i % 17 == 9) // longer than a page: flows on
        r.pridejBlok({pas(QStringLiteral("dlouhý %1 a").arg(i), 40), pas(QStringLiteral("dlouhý %1 b").arg(i), 40),
                      pas(QStringLiteral("dlouhý %1 c").arg(i), 40)});
}

} // namespace

class TestRozvrh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prazdnaSestavaMaJednuStranku()
    {
        Rozvrh r = rozvrh();
        r.pridej(pruh(QStringLiteral("nic"), 0)); // zero height: left out
        const Dokument d = r.dokonci();
        QCOMPARE(d.stranky.size(), 1);
        QCOMPARE(radky(d.stranky[0]), (QStringList{QStringLiteral("záhlaví"), QStringLiteral("strana 1")}));
        QCOMPARE(d.stranky[0].cary.size(), 1);
        QCOMPARE(d.titulek, QStringLiteral("Kvelbor 2003"));
    }

    void zlomStranky_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<QList<int>>("naStrankach");
        // 85 mm of room: seventeen 5 mm bands fill a page exactly.
        QTest::newRow("one band") << 1 << 5.0 << QList<int>{1};
        QTest::newRow("exactly full") << 17 << 5.0 << QList<int>{17};
        QTest::newRow("one more") << 18 << 5.0 << QList<int>{17, 1};
        QTest::newRow("three pages") << 40 << 5.0 << QList<int>{17, 17, 6};
        QTest::newRow("uneven heights") << 5 << 30.0 << QList<int>{2, 2, 1};
        // Taller than the room of a page: alone on each page, never an endless run of pages.
        QTest::newRow("taller than a page") << 2 << 120.0 << QList<int>{1, 1};
    }
    void zlomStranky()
    {
        QFETCH(int, pocet);
        QFETCH(double, vyska);
        QFETCH(QList<int>, naStrankach);
        Rozvrh r = rozvrh();
        for (int i = 0; i < pocet; ++i)
            r.pridej(pruh(QString::number(i), vyska));
        const Dokument d = r.dokonci();
        QCOMPARE(d.stranky.size(), naStrankach.size());
        const QList<QStringList> t = telo(d);
        int dalsi = 0;
        for (int s = 0; s < d.stranky.size(); ++s) {
            // Header first and footer last on every page, the footer with its own number.
            const QStringList vse = radky(d.stranky[s]);
            QCOMPARE(vse.first(), QStringLiteral("záhlaví"));
            QCOMPARE(vse.last(), QStringLiteral("strana %1").arg(s + 1));
            QCOMPARE(t[s].size(), naStrankach[s]);
            for (const QString& b : t[s])
                QCOMPARE(b, QString::number(dalsi++)); // every band once, in order
        }
        // Bands start below the header and the footer stands at the page's bottom.
        for (const Stranka& s : d.stranky) {
            const Text& paticka = s.texty.last();
            QCOMPARE(paticka.obdelnik.top(), kStranka - kPaticka);
            for (const Text& t : s.texty.mid(1, s.texty.size() - 2))
                QVERIFY(t.obdelnik.top() >= kZahlavi);
            if (vyska <= kStranka - kZahlavi - kPaticka) {
                for (const Text& t : s.texty.mid(1, s.texty.size() - 2))
                    QVERIFY(t.obdelnik.bottom() <= kStranka - kPaticka + 1e-9);
            }
        }
    }

    // A long report laid out item by item and its pages made again on
    // demand: the same pages as the layout that keeps them, asked for in any
    // order, each page from where its item started.
    void strankyNaPozadaniJakoCele()
    {
        for (int pocet : {0, 1, 60, 300}) {
            Rozvrh cely = rozvrh();
            for (int i = 0; i < pocet; ++i)
                polozka(i, cely, false);
            const Dokument vzor = cely.dokonci();
            const Dokument d = rozvrh().dokonciLine(pocet, polozka);
            QVERIFY(d.stranky.naPozadani());
            QCOMPARE(d.stranky.size(), vzor.stranky.size());
            QList<int> poradi;
            for (int s = int(d.stranky.size()) - 1; s >= 0; s -= 2)
                poradi << s;
            for (int s = 0; s < d.stranky.size(); s += 2)
                poradi << s;
            for (int s : std::as_const(poradi))
                QCOMPARE(otisk(d.stranky[s]), otisk(vzor.stranky[s]));
            const Stranky konec = d.stranky.mid(d.stranky.size() / 2);
            QCOMPARE(konec.size(), d.stranky.size() - d.stranky.size() / 2);
            if (!konec.isEmpty())
                QCOMPARE(otisk(konec.last()), otisk(vzor.stranky.last()));
        }
    }

    void hlavickaSkupinyNezustaneSama()
    {
        // 16 bands of 5 mm leave 5 mm: room for the group header but not for its first line.
        Rozvrh r = rozvrh();
        for (int i = 0; i < 16; ++i)
            r.pridej(pruh(QString::number(i), 5));
        r.pridej(pruh(QStringLiteral("skupina"), 5, true));
        r.pridej(pruh(QStringLiteral("řádek"), 5));
        const QList<QStringList> t = telo(r.dokonci());
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[0].size(), 16);
        QCOMPARE(t[1], (QStringList{QStringLiteral("skupina"), QStringLiteral("řádek")}));
    }

    void hlavickyZaSebouAHlavickaNaKonci()
    {
        // Headers without a band of their own (zero height, left out) still print, each once.
        Rozvrh r = rozvrh();
        r.pridej(pruh(QStringLiteral("A"), 5, true));
        r.pridej(pruh(QStringLiteral("nic"), 0));
        r.pridej(pruh(QStringLiteral("B"), 5, true));
        r.pridej(pruh(QStringLiteral("b1"), 5));
        r.pridej(pruh(QStringLiteral("C"), 5, true));
        const QList<QStringList> t = telo(r.dokonci());
        QCOMPARE(t, (QList<QStringList>{{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("b1"),
                                         QStringLiteral("C")}}));
    }

    void metrikyMeriCeskaPismena()
    {
        Metriky m;
        QVERIFY(m.vyskaRadku(Pismo::Normalni) > 2 && m.vyskaRadku(Pismo::Normalni) < 8);
        QVERIFY(m.vyskaRadku(Pismo::Velke) > m.vyskaRadku(Pismo::Normalni));
        // Widths add up as the text grows and bold type is wider.
        const double a = m.sirka(QStringLiteral("Žluťoučký"));
        const double b = m.sirka(QStringLiteral("Žluťoučký kůň"));
        QVERIFY(a > 10 && a < 30);
        QVERIFY(b > a);
        QVERIFY(m.sirka(QStringLiteral("Žluťoučký"), Pismo::Tucne) > a);
        QCOMPARE(m.sirka(QStringLiteral("Žluťoučký")), a); // kept, the same again
        QCOMPARE(m.sirka(QString()), 0.0);
    }

    // Numbers and dates are measured by adding up their characters; that
    // is what measuring the whole text gives (a letter after them takes the
    // text the other way).
    // Texts of the characters in the table are measured by adding up their
    // advances; that must be what shaping the whole text gives. A character
    // beyond the table ("€") makes the program shape the text instead.
    void soucetZnakuJakoCelyText()
    {
        Metriky m;
        const QString mimo = QStringLiteral("€");
        for (Pismo p : {Pismo::Normalni, Pismo::Tucne, Pismo::Velke}) {
            for (const QString& t :
                 {QStringLiteral("-1 234 567,89"), QStringLiteral("14.12.2026"), QStringLiteral("1111"),
                  QStringLiteral("0"), QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
                  QStringLiteral("ĚŠČŘŽÝÁÍÉÚŮ ĎŤŇ ěščřžýáíéúů"), QStringLiteral("office fi fl ffi, AV To Wa Ty."),
                  QStringLiteral("Nákup (potravin) & \"drogerie\"; 50 % sleva!"), QStringLiteral("ÄÖÜß äöüß Łódź")}) {
                const double soucet = m.sirka(t, p);
                const double cele = m.sirka(t + mimo, p) - m.sirka(mimo, p);
                QVERIFY2(qAbs(soucet - cele) < 1e-6, qPrintable(QStringLiteral("%1: %2 / %3").arg(t).arg(soucet).arg(cele)));
            }
        }
    }
};

QTEST_MAIN(TestRozvrh)
#include "TestRozvrh.moc"
