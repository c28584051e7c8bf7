// The printer path of the report layer: a printer prepared as "Tisk" and the
// preview window prepare theirs, writing to a PDF file instead of paper,
// carries the job title, A4 portrait and every page. The print dialog itself
// is not opened here (TestNahled drives the preview window).
#include "Malir.h"
#include "Rozvrh.h"
#include "Vystup.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Sestava;

namespace {

// Two pages: a header, 60 lines of 5 mm and a footer with the page number.
Dokument dveStranky()
{
    Rozvrh r;
    Pruh z;
    z.vyska = 10;
    z.text(0, 0, kSirka, 10, QStringLiteral("Abecední seznam spotřebičů"), Pismo::Velke);
    r.setZahlavi(z);
    r.setPaticka(
        [](int strana) {
            Pruh p;
            p.vyska = 5;
            p.text(0, 0, kSirka, 5, QStringLiteral("Stránka číslo : ") + QString::number(strana));
            return p;
        },
        5);
    for (int i = 0; i < 60; ++i) {
        Pruh p;
        p.vyska = 5;
        p.text(0, 0, 100, 5, QStringLiteral("Pračka %1").arg(i));
        r.pridej(p);
    }
    return r.dokonci();
}

QString spust(const QString& program, const QStringList& argumenty)
{
    if (program.isEmpty())
        return QString();
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestVystup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void druhPrikazu()
    {
        QCOMPARE(Sestava::druhPrikazu(QStringLiteral("Náhled")), std::optional<Druh>(Druh::Nahled));
        QCOMPARE(Sestava::druhPrikazu(QStringLiteral("Tisk")), std::optional<Druh>(Druh::Tisk));
        QCOMPARE(Sestava::druhPrikazu(QStringLiteral("Nahled")), std::nullopt);
        QCOMPARE(text(Druh::Nahled), QStringLiteral("Náhled"));
        QCOMPARE(text(Druh::Tisk), QStringLiteral("Tisk"));
    }

    void tiskarnaDoSouboru()
    {
        QVERIFY2(!QStringLiteral(KV_PDFTOTEXT).isEmpty() && !QStringLiteral(KV_PDFINFO).isEmpty(),
                 "pdftotext and pdfinfo were not found when the build was configured: install poppler-utils");
        const Dokument d = dveStranky();
        QCOMPARE(d.stranky.size(), 2);

        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("tisk.pdf"));
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        pripravTiskarnu(tiskarna, d);
        QCOMPARE(tiskarna.docName(), QStringLiteral("Kvelbor 2003"));
        QVERIFY(vykresli(d, &tiskarna));

        const QString info = spust(QStringLiteral(KV_PDFINFO), {soubor});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Kvelbor 2003"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        const QString text = spust(QStringLiteral(KV_PDFTOTEXT), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), soubor,
                                                                  QStringLiteral("-")});
        QCOMPARE(text.count(QStringLiteral("Abecední seznam spotřebičů")), 2);
        QVERIFY(text.contains(QStringLiteral("Stránka číslo : 2")));
        QVERIFY(text.contains(QStringLiteral("Pračka 59")));
    }

    void nahledKresliKazdouStranku()
    {
        // A printer as Qt's print preview paints it, a picture per page; the widget is never shown.
        const Dokument d = dveStranky();
        QPrinter tiskarna(QPrinter::HighResolution);
        pripravTiskarnu(tiskarna, d);
        QPrintPreviewWidget nahled(&tiskarna);
        bool nakresleno = false;
        connect(&nahled, &QPrintPreviewWidget::paintRequested, this,
                [&](QPrinter* p) { nakresleno = vykresli(d, p); });
        nahled.updatePreview();
        QVERIFY(nakresleno);
        QCOMPARE(nahled.pageCount(), 2);
        QCOMPARE(nahled.orientation(), QPageLayout::Portrait);
    }
};

QTEST_MAIN(TestVystup)
#include "TestVystup.moc"
