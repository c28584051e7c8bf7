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
    void cislaMeriJakoCelyText()
    {
        Metriky m;
        for (Pismo p : {Pismo::Normalni, Pismo::Tucne, Pismo::Velke}) {
            for (const QString& t : {QStringLiteral("-1 234 567,89"), QStringLiteral("14.12.2026"),
                                     QStringLiteral("1111"), QStringLiteral("0")}) {
                const double rychle = m.sirka(t, p);
                const double cele = m.sirka(t + QStringLiteral("x"), p) - m.sirka(QStringLiteral("x"), p);
                QVERIFY2(qAbs(rychle - cele) < 1e-6, qPrintable(t));
            }
        }
    }
};

QTEST_MAIN(TestRozvrh)
#include "TestRozvrh.moc"
