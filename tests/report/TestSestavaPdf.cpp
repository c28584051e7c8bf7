// A laid-out report written as PDF and read back with pdftotext: the Czech
// letters must come out as letters (the font is embedded with its Unicode
// map, without ligatures), every page must be there, and the document carries the print title.
#include "Malir.h"
#include "Metriky.h"
#include "Rozvrh.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Sestava;

namespace {

// Only the body lines print this sentence, and the capitals below stand only in the page header,
// so counting it in the PDF text counts body lines: the search is case-sensitive.
const QString kVeta = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
const QString kVelka = QStringLiteral("ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY");

// Runs a poppler tool and returns its standard output as UTF-8 text.
QString spust(const QString& program, const QStringList& argumenty)
{
    // An empty path means the tool was not found at configure time; initTestCase() fails first in
    // that case, and QtTest then runs none of the tests.
    if (program.isEmpty())
        return QString();
    QProcess p;
    p.start(program, argumenty);
    // A tool that does not start, runs over 60 seconds or exits with an error gives this text in
    // place of its output, so the caller's comparison fails and can print the reason.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestSestavaPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStringLiteral(KV_PDFTOTEXT).isEmpty() && !QStringLiteral(KV_PDFINFO).isEmpty(),
                 "pdftotext and pdfinfo were not found when the build was configured: install poppler-utils "
                 "(scripts/setup lists it) and configure again");
    }

    void ceskaPismenaVPdf()
    {
        Metriky m;
        const double r = m.vyskaRadku(Pismo::Normalni);
        Rozvrh rozvrh;
        const double v = m.vyskaRadku(Pismo::Velke);
        Pruh z;
        // One large line, two normal ones, and 1 mm that keeps the first band clear of the rule
        // drawn at v + 2 * r.
        z.vyska = v + 2 * r + 1;
        z.text(0, 0, kSirka, v, kVelka, Pismo::Velke, Qt::AlignCenter);
        z.text(0, v, kSirka, r, QStringLiteral("Seznam finančních operací"), Pismo::Tucne);
        z.text(0, v + r, kSirka, r, QStringLiteral("Aktuální stav ze dne : 14.12.2004"));
        z.cara(0, v + 2 * r, kSirka, v + 2 * r);
        rozvrh.setZahlavi(z);
        // The footer's height is passed apart from the function that builds it; both use r, so the
        // room kept free matches the band.
        rozvrh.setPaticka(
            [r](int strana) {
                Pruh p;
                p.vyska = r;
                p.text(0, 0, kSirka / 2, r, QStringLiteral("Stránka číslo : ") + QString::number(strana));
                p.text(kSirka / 2, 0, kSirka / 2, r, QStringLiteral("Orvanta"), Pismo::Normalni, Qt::AlignRight);
                return p;
            },
            r);
        // Enough lines for a second page.
        const int radku = int((kVyska - z.vyska - r) / r) + 5;
        // The division is cut to whole lines: if 50.7 lines fitted, radku would be 55, with 50 on
        // the first page and 5 on the second.
        for (int i = 0; i < radku; ++i) {
            Pruh p;
            p.vyska = r;
            p.text(0, 0, 100, r, QStringLiteral("%1. ").arg(i + 1) + kVeta);
            // The amount ends at 120 + 30 = 150 mm, 2 mm before its currency.
            p.text(120, 0, 30, r, QStringLiteral("-1250,5"), Pismo::Tucne, Qt::AlignRight | Qt::AlignVCenter);
            p.text(152, 0, 10, r, QStringLiteral("Kč"));
            rozvrh.pridej(p);
        }
        const Dokument d = rozvrh.dokonci();
        QCOMPARE(d.stranky.size(), 2);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sestava.pdf"));
        QString chyba;
        QVERIFY2(zapisPdf(d, pdf, &chyba), qPrintable(chyba));

        // The last "-" sends the text to standard output, which spust() decodes as the UTF-8 asked
        // for here.
        const QString text = spust(QStringLiteral(KV_PDFTOTEXT), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                                  QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // pdftotext ends every page with a form feed.
        const QStringList stranky = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // The form feed after the last page would leave an empty third part, which SkipEmptyParts
        // drops.
        QCOMPARE(stranky.size(), 2);
        for (int s = 0; s < 2; ++s) {
            QVERIFY2(stranky[s].contains(kVelka), qPrintable(stranky[s].left(400)));
            QVERIFY(stranky[s].contains(QStringLiteral("Aktuální stav ze dne : 14.12.2004")));
            // "fi" must stay two letters, not the one ligature glyph a search would miss.
            QVERIFY2(stranky[s].contains(QStringLiteral("Seznam finančních operací")), qPrintable(stranky[s].left(400)));
            QVERIFY(stranky[s].contains(QStringLiteral("Stránka číslo : %1").arg(s + 1)));
            QVERIFY(stranky[s].contains(QStringLiteral("Orvanta")));
        }
        QVERIFY(stranky[0].contains(QStringLiteral("1. ") + kVeta));
        QVERIFY(stranky[1].contains(QStringLiteral("%1. ").arg(radku) + kVeta));
        // A line lost or printed twice at the page break would change these counts.
        QCOMPARE(text.count(kVeta), radku);
        QCOMPARE(text.count(QStringLiteral("Kč")), radku);

        const QString info = spust(QStringLiteral(KV_PDFINFO), {pdf});
        // The title is the document's own default; nothing above sets it.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Kvelbor 2003"))), qPrintable(info));
        // A4 portrait: 595 x 842 points.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d* x 841\\.\\d*|"
                                                                 "Page size:\\s+595(\\.\\d*)? x 842"))),
                 qPrintable(info));
    }

    void nezapisovatelnySouborJeChyba()
    {
        // The missing folder makes the write fail whatever the user's rights, even for root.
        QTemporaryDir dir;
        const QString cesta = dir.filePath(QStringLiteral("chybi/sestava.pdf")); // the folder does not exist
        QString chyba;
        QVERIFY(!zapisPdf(Rozvrh().dokonci(), cesta, &chyba));
        QVERIFY2(chyba.contains(QStringLiteral("sestava.pdf")), qPrintable(chyba));
    }
};

QTEST_MAIN(TestSestavaPdf)
#include "TestSestavaPdf.moc"
