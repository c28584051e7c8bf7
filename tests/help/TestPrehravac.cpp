/*
 * Drives Prehravac directly with a small figure parsed from XML held in the test, and reads the
 * outcome from its current picture, its return values and its signals. Qt Test calls init() before
 * each test slot, so every test starts with a freshly parsed m_postava and its own player. Spies
 * are attached before the call they watch, because the signals are expected to have arrived by the
 * time that call returns; no event loop is run.
 */
#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include "Prehravac.h"

// The player's queue: what plays, what follows, what stopping leaves. Only
// held pictures and stopping are used, so nothing waits for a timer.
class TestPrehravac : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void drzenySnimekKonciHned();
    void frontaHrajePoSobe();
    void zastaveniVyprazdniFrontu();
    void chybejiciAnimaceNehraje();
    void skupinaHrajeJednuZeSvych();
    void bezPostavyNicNehraje();

private:
    std::shared_ptr<const Postava> m_postava;
    // Turns a picture's id into the number the player reports, so the tests don't depend on the
    // order of pictures in the XML.
    int snimek(const char* id) const { return m_postava->snimek(QString::fromLatin1(id)); }
};

void TestPrehravac::init()
{
    // A and B have one step without a number and end inside hraj(); Dlouha's numbered steps keep
    // it current after the call, which the queue and stop tests rely on. Group 6 is the sole
    // group, so any other number is a missing one.
    QByteArray xml = "<kvpomocnik verze=\"1\" sirka=\"20\" vyska=\"20\"><jmeno>Pepa</jmeno>"
                     "<dil id=\"d\"><![CDATA[<rect width=\"20\" height=\"20\"/>]]></dil>"
                     "<snimek id=\"klid\" dily=\"d\"/><snimek id=\"a\" dily=\"d\"/><snimek id=\"b\" dily=\"d\"/>"
                     "<animace jmeno=\"A\" kroky=\"a\"/>"
                     "<animace jmeno=\"B\" kroky=\"b\"/>"
                     "<animace jmeno=\"Dlouha\" kroky=\"a:5000 b:5000\"/>"
                     "<skupina cislo=\"6\" animace=\"A B\"/></kvpomocnik>";
    QBuffer b(&xml);
    QVERIFY(b.open(QIODevice::ReadOnly));
    Postava::Chyba chyba;
    auto p = Postava::nacti(&b, QStringLiteral("Pepa.aal"), QString(), &chyba);
    // A failed check in init() makes Qt Test skip the test function that follows, so no test runs
    // without a figure.
    QVERIFY2(p, qPrintable(chyba.zprava));
    m_postava = std::make_shared<const Postava>(std::move(*p));
}

void TestPrehravac::drzenySnimekKonciHned()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    QCOMPARE(prehravac.snimek(), snimek("klid"));
    QSignalSpy dohrano(&prehravac, &Prehravac::dohrano);
    QVERIFY(prehravac.hraj(QStringLiteral("A")));
    QCOMPARE(prehravac.snimek(), snimek("a"));
    QCOMPARE(dohrano.size(), 1);
    QCOMPARE(dohrano[0][0].toString(), QStringLiteral("A"));
    // Finished and still showing: the player is idle, yet picture a stays up instead of giving way
    // to klid.
    QVERIFY(!prehravac.hraje());
}

void TestPrehravac::frontaHrajePoSobe()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    QSignalSpy dohrano(&prehravac, &Prehravac::dohrano);
    QVERIFY(prehravac.hraj(QStringLiteral("Dlouha")));
    // True also means accepted into the queue, not just started.
    QVERIFY(prehravac.hraj(QStringLiteral("B")));
    // The long one stands on its first step; B waits behind it.
    QCOMPARE(prehravac.aktualni(), QStringLiteral("Dlouha"));
    QCOMPARE(prehravac.snimek(), snimek("a"));
    QCOMPARE(dohrano.size(), 0);

    // Something queued by a listener of the end plays after what finished.
    Prehravac druhy;
    druhy.nastavPostavu(m_postava);
    // The spy must connect before the lambda, since slots run in connection order. It records A's
    // end at index 0, then the lambda asks for B, whose end lands at index 1.
    QSignalSpy druhyDohrano(&druhy, &Prehravac::dohrano);
    connect(&druhy, &Prehravac::dohrano, &druhy, [&](const QString& nazev) {
        if (nazev == QLatin1String("A"))
            druhy.hraj(QStringLiteral("B"));
    });
    druhy.hraj(QStringLiteral("A"));
    QCOMPARE(druhyDohrano.size(), 2);
    QCOMPARE(druhyDohrano[1][0].toString(), QStringLiteral("B"));
    QCOMPARE(druhy.snimek(), snimek("b"));
}

void TestPrehravac::zastaveniVyprazdniFrontu()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    QSignalSpy dohrano(&prehravac, &Prehravac::dohrano);
    prehravac.hraj(QStringLiteral("Dlouha"));
    prehravac.hraj(QStringLiteral("A"));
    prehravac.zastav();
    QVERIFY(!prehravac.hraje());
    QCOMPARE(prehravac.snimek(), snimek("klid"));
    QCOMPARE(dohrano.size(), 0); // stopped, not finished
    // The queue went with it: the next animation plays at once.
    QVERIFY(prehravac.hraj(QStringLiteral("B")));
    QCOMPARE(prehravac.snimek(), snimek("b"));
}

void TestPrehravac::chybejiciAnimaceNehraje()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    // Attached after nastavPostavu(), so a picture change made by setting the figure isn't
    // counted.
    QSignalSpy zmena(&prehravac, &Prehravac::snimekZmenen);
    QVERIFY(!prehravac.hraj(QStringLiteral("Výstraha")));
    QVERIFY(!prehravac.hrajSkupinu(53));
    QCOMPARE(zmena.size(), 0);
    QVERIFY(!prehravac.hraje());
}

void TestPrehravac::skupinaHrajeJednuZeSvych()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    QSignalSpy dohrano(&prehravac, &Prehravac::dohrano);
    // Each pick ends within its own call, so 20 calls give 20 ends and nothing piles up in the
    // queue.
    for (int i = 0; i < 20; ++i)
        QVERIFY(prehravac.hrajSkupinu(6));
    QCOMPARE(dohrano.size(), 20);
    for (const QList<QVariant>& d : dohrano)
        QVERIFY(d[0].toString() == QLatin1String("A") || d[0].toString() == QLatin1String("B"));
}

void TestPrehravac::bezPostavyNicNehraje()
{
    Prehravac prehravac;
    prehravac.nastavPostavu(m_postava);
    prehravac.hraj(QStringLiteral("Dlouha"));
    // Removing the figure in the middle of Dlouha ends the playing too, and -1 stands for no
    // picture.
    prehravac.nastavPostavu(nullptr);
    QCOMPARE(prehravac.snimek(), -1);
    QVERIFY(!prehravac.hraje());
    QVERIFY(!prehravac.hraj(QStringLiteral("A")));
}

QTEST_GUILESS_MAIN(TestPrehravac)
#include "TestPrehravac.moc"
