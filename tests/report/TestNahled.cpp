// The preview window on a laid-out report: it pages through it painting only
// the pages in sight, keeps the page when the size changes, saves the PDF
// the reader gets back as text, and a stopped save or print leaves no file.
#include "Malir.h"
#include "Nahled.h"
#include "Vystup.h"
#include "ZpravySkript.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Sestava;

namespace {

// Pages of 50 lines each, the first line naming the page.
Dokument dokument(int stran)
{
    // Positions run down the page: the heading takes 0 to 6 and line i starts at 6 + i * 5, so the
    // last one, i = 49, lies between 251 and 256. The counter starts at 1 because the heading is
    // the first of the 50 lines. "Žluťoučký kůň 49" therefore occurs once on a page, which lets
    // pdfZNahledu count pages by it.
    Dokument d;
    for (int s = 1; s <= stran; ++s) {
        Stranka st;
        st.texty.append({QStringLiteral("Strana %1 ze %2").arg(s).arg(stran), QRectF(0, 0, kSirka, 6), Pismo::Tucne});
        for (int i = 1; i < 50; ++i)
            st.texty.append({QStringLiteral("Žluťoučký kůň %1").arg(i), QRectF(0, 6 + i * 5, 100, 5)});
        st.cary.append({QLineF(0, 6, kSirka, 6)});
        d.stranky.append(st);
    }
    return d;
}

// Failure comes back as a marker text instead of stopping the test: a program that does not start,
// runs over 60 seconds or ends with a non-zero code gives "<program failed>". Callers first look
// for text they expect, so the marker fails that check and is printed with it.
QString spust(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The caption must match exactly, mnemonic "&" included, and the search covers all descendants of
// okno. Without a match the result is nullptr, which the paging test does not check before use, so
// a changed caption has to be changed there too.
QPushButton* tlacitko(QWidget* okno, const QString& text)
{
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Presses "Zastavit" of the progress window over okno as soon as it is asked.
void zastavPrubeh(QWidget* okno)
{
    // A zero timer waits until events are next processed, so this has to be called before the save
    // or print that blocks the test. By the time it fires, the progress window must exist as a
    // descendant of okno. A QVERIFY failing in here leaves only the lambda; the work then goes on.
    QTimer::singleShot(0, okno, [okno] {
        auto* prubeh = okno->findChild<QProgressDialog*>();
        QVERIFY(prubeh);
        QPushButton* zastavit = tlacitko(prubeh, QStringLiteral("Zastavit"));
        QVERIFY(zastavit);
        zastavit->click();
    });
}

// Paints the view now and returns the pages that paint drew.
QList<int> vykresli(StrankyNahledu* s)
{
    // repaint() paints before it returns, while update() would only queue it, so the list read
    // next belongs to this paint.
    s->viewport()->repaint();
    return s->naposledyVykreslene();
}

} // namespace

// Tests that save or print create a ZpravySkript first and read from its list which messages were
// reported: none after success, one after a stop. Pages are counted from 0 in the view (aktualni,
// jdiNa) and from 1 in the number box and in the page headings.
class TestNahled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strankujeAKresliJenViditelne()
    {
        NahledSestavy okno(dokument(400));
        okno.resize(900, 800);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        StrankyNahledu* s = okno.stranky();
        QCOMPARE(s->pocetStran(), 400);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Náhled - Kvelbor 2003"));
        QCOMPARE(okno.pocetStran()->text(), QStringLiteral("z 400"));
        QCOMPARE(okno.cisloStrany()->value(), 1);
        QVERIFY(!tlacitko(&okno, QStringLiteral("První"))->isEnabled());
        QVERIFY(!tlacitko(&okno, QStringLiteral("Předchozí"))->isEnabled());
        QCOMPARE(vykresli(s).value(0), 0);

        tlacitko(&okno, QStringLiteral("Další"))->click();
        QCOMPARE(s->aktualni(), 1);
        QCOMPARE(okno.cisloStrany()->value(), 2);
        QVERIFY(vykresli(s).contains(1));

        tlacitko(&okno, QStringLiteral("Poslední"))->click();
        QCOMPARE(s->aktualni(), 399);
        QCOMPARE(okno.cisloStrany()->value(), 400);
        QVERIFY(!tlacitko(&okno, QStringLiteral("Další"))->isEnabled());
        QVERIFY(!tlacitko(&okno, QStringLiteral("Poslední"))->isEnabled());
        // The last page may share the view with the one before it, hence at most two; more would
        // mean that pages out of sight are painted.
        QList<int> naposledy = vykresli(s);
        QVERIFY2(naposledy.contains(399) && naposledy.size() <= 2, qPrintable(QString::number(naposledy.size())));

        // The box drives the view as well as following it: 200 typed there is index 199.
        okno.cisloStrany()->setValue(200);
        QCOMPARE(s->aktualni(), 199);
        tlacitko(&okno, QStringLiteral("Předchozí"))->click();
        QCOMPARE(s->aktualni(), 198);
        naposledy = vykresli(s);
        QVERIFY(naposledy.contains(198));
        QVERIFY(!naposledy.contains(0) && !naposledy.contains(399));
        tlacitko(&okno, QStringLiteral("První"))->click();
        QCOMPARE(s->aktualni(), 0);
        QCOMPARE(okno.cisloStrany()->value(), 1);

        // Every page visited was painted a few times at most; the others never.
        QVERIFY2(s->vykreslenoStran() < 40, qPrintable(QString::number(s->vykreslenoStran())));

        // The paint draws the page: dark text on the white paper.
        const QImage obraz = s->viewport()->grab().toImage();
        // Every second pixel in both directions is sampled, and a gray value under 80 counts as
        // dark. The grab comes after the check of the paint count, so its own painting is not
        // included there.
        int tmavych = 0;
        for (int y = 0; y < obraz.height(); y += 2)
            for (int x = 0; x < obraz.width(); x += 2)
                tmavych += qGray(obraz.pixel(x, y)) < 80;
        QVERIFY2(tmavych > 100, qPrintable(QString::number(tmavych)));
    }

    void meritko_data()
    {
        // volba is the position in the list of scales and text the caption expected at that
        // position, so inserting or reordering choices means changing these rows. No row uses 3,
        // which makes 3 the intermediate choice for each of them.
        QTest::addColumn<int>("volba");
        QTest::addColumn<QString>("text");
        QTest::newRow("na šířku") << 0 << QStringLiteral("Na šířku");
        QTest::newRow("celá stránka") << 1 << QStringLiteral("Celá stránka");
        QTest::newRow("50 %") << 2 << QStringLiteral("50 %");
        QTest::newRow("100 %") << 4 << QStringLiteral("100 %");
        QTest::newRow("200 %") << 7 << QStringLiteral("200 %");
    }

    void meritko()
    {
        QFETCH(int, volba);
        QFETCH(QString, text);
        NahledSestavy okno(dokument(120));
        okno.resize(1000, 700);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        StrankyNahledu* s = okno.stranky();
        s->jdiNa(57);
        // Another choice first, so choosing the row's one is a change.
        okno.volbaMeritka()->setCurrentIndex(volba == 3 ? 5 : 3);
        okno.volbaMeritka()->setCurrentIndex(volba);
        QCOMPARE(okno.volbaMeritka()->currentText(), text);
        QCOMPARE(s->aktualni(), 57); // the page stays in view
        QCOMPARE(okno.cisloStrany()->value(), 58);

        // Pixels per millimetre, from 25.4 mm to the inch: at 96 dpi about 3.78, before zvetseni()
        // scales it.
        const double naMm = s->logicalDpiX() / 25.4;
        const double sirka = kSirkaPapiru * naMm * s->zvetseni();
        const double vyska = kVyskaPapiru * naMm * s->zvetseni();
        const QSize v = s->viewport()->size();
        if (text == QStringLiteral("Na šířku")) {
            // The paper plus 24 pixels around it has to fill the width, give or take 3 pixels: a
            // view 980 wide accepts paper from 953 to 959.
            QVERIFY(qAbs(sirka + 24 - v.width()) <= 3);
            QCOMPARE(s->horizontalScrollBar()->maximum(), 0);
        } else if (text == QStringLiteral("Celá stránka")) {
            QVERIFY(vyska + 24 <= v.height() + 3 && sirka + 24 <= v.width() + 3);
            // Fitting inside the view is not enough, as a tiny page would fit too; at least one
            // direction must also be filled.
            QVERIFY(qAbs(vyska + 24 - v.height()) <= 3 || qAbs(sirka + 24 - v.width()) <= 3);
            // A whole page in view: paging by a page at a time.
            QTest::keyClick(s, Qt::Key_PageDown);
            QCOMPARE(s->aktualni(), 58);
        } else {
            // "50 %" is cut at the space, leaving 50 to compare.
            QCOMPARE(s->procenta(), text.section(QLatin1Char(' '), 0, 0).toInt());
        }
        QTest::keyClick(s, Qt::Key_End);
        QCOMPARE(s->aktualni(), 119);
        QVERIFY(vykresli(s).contains(119));
        QTest::keyClick(s, Qt::Key_Home);
        QCOMPARE(s->aktualni(), 0);
    }

    void pdfZNahledu()
    {
        ZpravySkript zpravy;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("náhled.pdf"));
        NahledSestavy okno(dokument(30));
        QVERIFY(okno.ulozPdfDo(pdf));
        QVERIFY(zpravy.zpravy.isEmpty());
        const QString info = spust(QStringLiteral(KV_PDFINFO), {pdf});
        // The \b keeps a longer count such as 300 from passing as 30.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+30\\b"))), qPrintable(info));
        // The final "-" sends the text to standard output, the only thing spust returns, and the
        // encoding matches its fromUtf8.
        const QString text =
            spust(QStringLiteral(KV_PDFTOTEXT), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Strana 1 ze 30")), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("Strana 30 ze 30")));
        QCOMPARE(text.count(QStringLiteral("Žluťoučký kůň 49")), 30);
    }

    void zastaveneUlozeniNezanechaSoubor_data()
    {
        // An existing file is a case of its own: a stopped save must leave its old content, not
        // merely remove what was written.
        QTest::addColumn<bool>("existoval");
        QTest::newRow("nový soubor") << false;
        QTest::newRow("soubor toho jména už je") << true;
    }

    void zastaveneUlozeniNezanechaSoubor()
    {
        QFETCH(bool, existoval);
        ZpravySkript zpravy;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sestava.pdf"));
        if (existoval) {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("původní");
        }
        NahledSestavy okno(dokument(300));
        // Armed before the save, since ulozPdfDo returns only once the save has ended.
        zastavPrubeh(&okno);
        QVERIFY(!okno.ulozPdfDo(pdf));
        QCOMPARE(zpravy.zpravy.size(), 1);
        QVERIFY2(zpravy.zpravy[0].text.contains(QStringLiteral("zastaveno")), qPrintable(zpravy.zpravy[0].text));
        QVERIFY(zpravy.zpravy[0].text.contains(QStringLiteral("sestava.pdf")));
        // Nothing half-written, in place or beside it.
        const QStringList soubory = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // The listing includes hidden files, so a leftover temporary with such a name fails either
        // branch.
        if (existoval) {
            QCOMPARE(soubory, QStringList{QStringLiteral("sestava.pdf")});
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("původní"));
        } else {
            QVERIFY2(soubory.isEmpty(), qPrintable(soubory.join(QLatin1Char(' '))));
        }
    }

    void zastavenyTiskDoSouboru()
    {
        ZpravySkript zpravy;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
        const Dokument d = dokument(300);
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(pdf);
        pripravTiskarnu(tiskarna, d);
        // Never shown; it only serves as the parent under which zastavPrubeh finds the progress
        // window.
        QWidget nad;
        zastavPrubeh(&nad);
        QCOMPARE(tiskniSPrubehem(d, tiskarna, &nad), Vysledek::Zastaveno);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(zpravy.zpravy.size(), 1);
        QVERIFY2(zpravy.zpravy[0].text.contains(QStringLiteral("Tisk byl zastaven")), qPrintable(zpravy.zpravy[0].text));
    }

    void tiskVybranychStranek()
    {
        // The page range of the print dialog prints only those pages.
        ZpravySkript zpravy;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
        const Dokument d = dokument(12);
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(pdf);
        pripravTiskarnu(tiskarna, d);
        // Set after pripravTiskarnu, so the range is the last thing changed on the printer before
        // printing.
        tiskarna.setPrintRange(QPrinter::PageRange);
        // Printer pages count from 1 and both ends belong to the range: 4, 5 and 6 are printed.
        tiskarna.setFromTo(4, 6);
        QWidget nad;
        QCOMPARE(tiskniSPrubehem(d, tiskarna, &nad), Vysledek::Hotovo);
        QVERIFY(zpravy.zpravy.isEmpty());
        const QString text =
            spust(QStringLiteral(KV_PDFTOTEXT), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Strana 4 ze 12")) && text.contains(QStringLiteral("Strana 6 ze 12")),
                 qPrintable(text.left(300)));
        // Pages 3 and 7 border the range, so a shift by one in either direction shows up. The
        // check above must come first, because the failure marker of spust would pass this one.
        QVERIFY(!text.contains(QStringLiteral("Strana 3 ze 12")) && !text.contains(QStringLiteral("Strana 7 ze 12")));
    }

    void nahledJeOknoSestavy()
    {
        // "Náhled" without a test output opens the preview window over the caller.
        Sestava::nastavVystupce({});
        QWidget hlavni;
        QString titulek;
        // No report has -1 pages, so if the timer finds no preview window, the comparisons at the
        // end fail on the starting values.
        int stran = -1;
        // Armed before vystup and run when events are processed there; reject() closes the preview
        // so that the test can go on to its checks. What they need is copied out first.
        QTimer::singleShot(0, &hlavni, [&] {
            auto* okno = hlavni.findChild<NahledSestavy*>();
            if (!okno)
                return;
            titulek = okno->windowTitle();
            stran = okno->stranky()->pocetStran();
            okno->reject();
        });
        vystup(dokument(3), Druh::Nahled, &hlavni);
        QCOMPARE(titulek, QStringLiteral("Náhled - Kvelbor 2003"));
        QCOMPARE(stran, 3);
    }
};

// The tests show widgets, which need the QApplication this macro creates; a GUI-less main would
// not do.
QTEST_MAIN(TestNahled)
#include "TestNahled.moc"
