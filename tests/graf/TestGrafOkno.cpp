// The charts drawn offscreen: the bars counted on the picture, the words
// over no data, the exact value a hovered bar shows, and the "Přehled roku"
// report written as PDF and read back with pdftotext.
#include "GrafOkno.h"
#include "GrafPohled.h"
#include "KreslicGrafu.h"
#include "Malir.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// Twelve months of income and expenses, the net as a line.
Graf::Popis rok(const QStringList& prijmy, const QStringList& vydaje)
{
    // Missing months count as "0", so a short list fills only the first months: {"0", "-300"} is
    // an expense in February alone. Anything past the twelfth value is ignored.
    Graf::Popis g;
    g.nadpis = QStringLiteral("Rok 2004");
    g.kategorie = Graf::zkratkyMesicu();
    g.osy[0] = {QStringLiteral("Kč"), QStringLiteral("Kč")};
    Graf::Rada p{QStringLiteral("Příjmy"), Graf::Druh::Sloupce, {}, 0};
    Graf::Rada v{QStringLiteral("Výdaje"), Graf::Druh::Sloupce, {}, 0};
    Graf::Rada b{QStringLiteral("Bilance"), Graf::Druh::Cara, {}, 0};
    for (int i = 0; i < 12; ++i) {
        // The result of cti() is used unchecked, so the texts must be amounts it can read, with a
        // decimal comma.
        const Castka a = *Castka::cti(prijmy.value(i, QStringLiteral("0")));
        const Castka c = *Castka::cti(vydaje.value(i, QStringLiteral("0")));
        p.hodnoty << a;
        v.hodnoty << c;
        // Expenses are given as negative amounts, so the net is a sum: 1234,5 plus -99,9 is
        // 1134,6.
        b.hodnoty << a.plus(c);
    }
    // The order is relied on below: the bars make up the first series, with income as set 0 and
    // expenses as set 1.
    g.rady = {p, v, b};
    return g;
}

// The most runs of colour barva that one pixel row of the plot area crosses:
// the row just beside the zero line crosses every bar of that colour.
int pocetSloupcu(const QImage& obraz, const QRect& plocha, QColor barva)
{
    // Each row is scanned for stretches of the colour and the largest count wins. A row high above
    // the zero line meets only the tall bars, so a single row taken at random would miss the short
    // ones.
    int nejvic = 0;
    for (int y = plocha.top(); y <= plocha.bottom(); ++y) {
        int behu = 0;
        bool uvnitr = false;
        for (int x = plocha.left(); x <= plocha.right(); ++x) {
            // The colour must match exactly, so the picture has to be drawn without antialiasing;
            // blended edge pixels do not count.
            const bool ano = obraz.pixelColor(x, y) == barva;
            // Only the step from outside to inside adds one, so a bar counts once however wide it
            // is: off, on, on, off, on gives 2.
            behu += ano && !uvnitr;
            uvnitr = ano;
        }
        nejvic = std::max(nejvic, behu);
    }
    return nejvic;
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    // The last "-" sends the text to standard output, and -layout keeps the columns of a table
    // side by side.
    p.start(QStringLiteral(KV_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most a minute. A program that cannot start, runs too long or returns an error gives
    // a marker that holds none of the expected words, so the caller's check fails and prints it.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestGrafOkno : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the tests and sets the drawer that Graf uses for its charts.
        Graf::nastavKreslic(Graf::kreslicGrafu());
    }

    void sloupce_data()
    {
        // "nahoru" and "dolu" are the bars expected above and below the zero line, which are the
        // income and expense bars.
        QTest::addColumn<QStringList>("prijmy");
        QTest::addColumn<QStringList>("vydaje");
        QTest::addColumn<int>("nahoru");
        QTest::addColumn<int>("dolu");
        QTest::newRow("every month both")
            << QStringList(12, QStringLiteral("1000")) << QStringList(12, QStringLiteral("-400")) << 12 << 12;
        // Income has three months that are not zero and expenses one, so 3 and 1 bars are expected
        // of the 24 possible.
        QTest::newRow("months without entries draw no bar")
            << QStringList{"500", "0", "700", "0", "0", "0", "0", "0", "0", "0", "0", "1234,5"}
            << QStringList{"0", "-300"} << 3 << 1;
        // June's net is zero, but the two amounts must not cancel out: each still has its own bar.
        QTest::newRow("a reversal is a bar up and one down")
            << QStringList{"0", "0", "0", "0", "0", "1200"} << QStringList{"0", "0", "0", "0", "0", "-1200"} << 1
            << 1;
    }
    void sloupce()
    {
        QFETCH(QStringList, prijmy);
        QFETCH(QStringList, vydaje);
        QFETCH(int, nahoru);
        QFETCH(int, dolu);
        const Graf::Popis g = rok(prijmy, vydaje);
        // The description is checked before the drawing: its own count leaves out the zero months
        // as well.
        QCOMPARE(g.pocetSloupcu(), nahoru + dolu);

        QGraphicsScene scena;
        QChart* chart = Graf::vytvorGraf(Graf::kresba(g));
        // The scene takes ownership of the chart and deletes it.
        scena.addItem(chart);
        chart->setGeometry(QRectF(0, 0, 900, 450));
        // Only the bars are counted: a steep line across a bar would cut it in two.
        for (QAbstractSeries* s : chart->series())
            if (s->type() == QAbstractSeries::SeriesTypeLine)
                s->setVisible(false);
        // The chart lays itself out on a posted event, and no event loop runs here. Without
        // sending it now the plot area would not yet fit the new size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QImage obraz(900, 450, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        {
            // The inner block ends the painter before the picture is read. Scene and picture have
            // the same size, so plotArea() can be used as pixel coordinates.
            QPainter malir(&obraz); // no antialiasing: a bar is one colour to its edge
            scena.render(&malir, QRectF(0, 0, 900, 450), QRectF(0, 0, 900, 450));
        }
        // value(0) gives null for a chart without series, so the check below fails instead of the
        // test crashing.
        auto* sloupce = qobject_cast<QBarSeries*>(chart->series().value(0));
        QVERIFY(sloupce);
        QCOMPARE(sloupce->barSets().size(), 2);
        // One pixel is cut off each side, which keeps the border of the plot area out of the
        // count.
        const QRect plocha = chart->plotArea().toRect().adjusted(1, 1, -1, -1);
        QCOMPARE(pocetSloupcu(obraz, plocha, sloupce->barSets()[0]->color()), nahoru);
        QCOMPARE(pocetSloupcu(obraz, plocha, sloupce->barSets()[1]->color()), dolu);
    }

    void prazdnyGrafMluvi()
    {
        GrafPohled pohled;
        // Empty lists give twelve zeros, and a year of zeros counts as no data: the view shows the
        // words, has no chart, and obrazek() gives a null picture.
        Graf::Popis g = rok({}, {});
        g.prazdno = QStringLiteral("V roce 2004 nejsou žádné záznamy.");
        pohled.setPopis(g);
        QCOMPARE(pohled.prazdnyText(), g.prazdno);
        QVERIFY(!pohled.graf());
        QVERIFY(Graf::obrazek(g, {760, 300}).isNull());

        // One amount is enough to bring the chart back, and the words must go with the same call.
        pohled.setPopis(rok({"10"}, {}));
        QVERIFY(pohled.prazdnyText().isEmpty());
        QVERIFY(pohled.graf());
    }

    void najetiUkazePresnouHodnotu()
    {
        GrafPohled pohled;
        pohled.resize(800, 400);
        pohled.show();
        pohled.setPopis(rok({"0", "0", "1234,5"}, {"-0,01"}));
        auto* pohledGrafu = qobject_cast<QChartView*>(pohled.graf());
        QVERIFY(pohledGrafu);
        auto* sloupce = qobject_cast<QBarSeries*>(pohledGrafu->chart()->series().value(0));
        QVERIFY(sloupce);
        // The bar set's signal is emitted by hand in place of a mouse. The index is the month from
        // zero, so 2 is March with its 1234,5.
        Q_EMIT sloupce->barSets()[0]->hovered(true, 2);
        // Retried for a while, because the tooltip need not be there at once.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Příjmy: 1 234,50 Kč"));
        Q_EMIT sloupce->barSets()[1]->hovered(true, 0);
        // The smallest amount must show in full; on the axis such a bar cannot be told from zero.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Výdaje: -0,01 Kč"));
    }

    void prehledRokuDoPdf()
    {
        Graf::Prehled p;
        p.modul = QStringLiteral("Peněženka");
        p.rok = 2004;
        p.rokGraf = rok({"1234,5"}, {"-99,9"});
        // The comparison has no amounts, so it stands for the chart that is replaced by its words
        // in print.
        p.srovnani = rok({}, {});
        p.srovnani.nadpis = QStringLiteral("Srovnání let");
        p.srovnani.prazdno = QStringLiteral("Nejsou žádné záznamy.");
        p.hlavicka = {QStringLiteral("Měsíc"), QStringLiteral("Příjmy"), QStringLiteral("Výdaje")};
        p.tabulka = {{QStringLiteral("Leden"), QStringLiteral("1 234,50 Kč"), QStringLiteral("-99,90 Kč")},
                     {QStringLiteral("Celkem"), QStringLiteral("1 234,50 Kč"), QStringLiteral("-99,90 Kč")}};
        const Sestava::Dokument d = GrafOkno::sestava(p);
        QCOMPARE(d.stranky.size(), 1);
        QCOMPARE(d.stranky[0].obrazy.size(), 1); // the empty chart prints its words instead

        // A further chart gets its tab and its band in print; the next overview without one drops the tab.
        Graf::Prehled sDalsim = p;
        Graf::Popis spotreba = rok({"250"}, {});
        spotreba.nadpis = QStringLiteral("Elektřina – spotřeba");
        sDalsim.dalsi = {spotreba};
        GrafOkno okno;
        okno.ukaz(sDalsim);
        QCOMPARE(okno.dalsi().size(), 1);
        QCOMPARE(okno.dalsi()[0]->popis().nadpis, QStringLiteral("Elektřina – spotřeba"));
        okno.ukaz(p);
        QVERIFY(okno.dalsi().isEmpty());
        okno.hide();
        // Counted over all pages, since the further band may move on to another one. The two
        // pictures are the year and the consumption; the empty comparison adds none.
        int obrazu = 0;
        for (const Sestava::Stranka& s : GrafOkno::sestava(sDalsim).stranky)
            obrazu += int(s.obrazy.size());
        QCOMPARE(obrazu, 2);
        // The chart fills its rectangle and is drawn: its picture painted has bars of the income's colour.
        const Sestava::Obraz& o = d.stranky[0].obrazy[0];
        QCOMPARE(o.obdelnik.width(), Sestava::kSirka);
        QImage kontrola(o.obraz.boundingRect().size(), QImage::Format_RGB32);
        kontrola.fill(Qt::white);
        {
            QPainter malir(&kontrola);
            // The picture's bounds need not start at zero, so it is shifted by their corner;
            // otherwise part of it could fall outside the image.
            malir.drawPicture(-o.obraz.boundingRect().topLeft(), o.obraz);
        }
        // Income has a bar only in January, so one run of its colour is enough to show that the
        // chart was really drawn.
        QVERIFY(pocetSloupcu(kontrola, kontrola.rect(), Graf::barvaRady(0)) >= 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("prehled.pdf"));
        QString chyba;
        QVERIFY2(Sestava::zapisPdf(d, pdf, &chyba), qPrintable(chyba));
        const QString text = pdfText(pdf);
        for (const QString& s : {QStringLiteral("Přehled roku 2004"), QStringLiteral("Kvelbor 2004 - Peněženka"),
                                 QStringLiteral("Nejsou žádné záznamy."), QStringLiteral("Leden"),
                                 QStringLiteral("1 234,50 Kč"), QStringLiteral("-99,90 Kč"),
                                 QStringLiteral("Rok 2004")})
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + text));
    }

    // A month table wider than the paper goes on in a second table with the
    // month column again; nothing runs past the printable width.
    void sirokaTabulka()
    {
        Graf::Prehled p;
        p.modul = QStringLiteral("Energie");
        p.rok = 2004;
        // Both charts are left empty, so the pages hold only words and the table.
        p.rokGraf.prazdno = p.srovnani.prazdno = QStringLiteral("Nejsou žádné odečty.");
        p.hlavicka = {QStringLiteral("Měsíc")};
        QStringList leden{QStringLiteral("Leden")};
        // Eight long headings and values, chosen too wide for one table across the page.
        for (int i = 0; i < 8; ++i) {
            p.hlavicka << QStringLiteral("Elektřina vysoký tarif %1").arg(i);
            leden << QStringLiteral("-1 234 567,89 Kč");
        }
        p.tabulka = {leden};
        const Sestava::Dokument d = GrafOkno::sestava(p);
        int mesicu = 0;
        QStringList hodnoty;
        for (const Sestava::Stranka& s : d.stranky)
            for (const Sestava::Text& t : s.texty) {
                // The hundredth is a tolerance for rounding in the floating-point widths.
                QVERIFY2(t.obdelnik.right() <= Sestava::kSirka + 0.01, qPrintable(t.text));
                mesicu += t.text == QStringLiteral("Leden");
                // Only the amounts begin with a minus, so this picks them out from headings and
                // months. A value cut in two or repeated would change the count of 8.
                if (t.text.startsWith(u'-'))
                    hodnoty << t.text;
            }
        // The month cell comes once for each part of the table, so two or more prove that it was
        // split.
        QVERIFY(mesicu >= 2);
        QCOMPARE(hodnoty.size(), 8); // every value once, whole
    }
};

QTEST_MAIN(TestGrafOkno)
#include "TestGrafOkno.moc"
