#include "Vystup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QProgressDialog>

#include <algorithm>

#include "Malir.h"
#include "Nahled.h"
#include "Zpravy.h"

namespace Sestava {

namespace {
Vystupce& vystupce()
{
    static Vystupce v;
    return v;
}

void nevytisknuto()
{
    Zpravy::vystraha(QStringLiteral("Sestavu se nepodařilo vytisknout."));
}

// Runs prace with a progress window over nad: the pages done out of
// stran, and "Zastavit" (or Esc) to stop. The window appears only when the
// work takes a while; events are let through a few times a second, so the
// button answers without slowing the painting.
Vysledek sPrubehem(QWidget* nad, const QString& popis, int stran,
                   const std::function<Vysledek(const Prubeh&)>& prace)
{
    QProgressDialog okno(popis, QStringLiteral("Zastavit"), 0, stran, nad);
    okno.setWindowTitle(Zpravy::kTitulek);
    okno.setWindowModality(Qt::WindowModal);
    okno.setMinimumDuration(400);
    okno.setAutoClose(false);
    okno.setAutoReset(false);
    okno.setValue(0);
    QElapsedTimer hodiny;
    hodiny.start();
    qint64 naposledy = -1000; // the first page lets events through at once
    return prace([&](int hotovo) {
        if (hodiny.elapsed() - naposledy >= 40) {
            naposledy = hodiny.elapsed();
            okno.setLabelText(popis + QStringLiteral("\nStránka %1 z %2").arg(hotovo).arg(stran));
            okno.setValue(hotovo);
            QCoreApplication::processEvents();
        }
        return !okno.wasCanceled();
    });
}

// The chosen page range of the print dialog, or every page.
Dokument vybraneStranky(const Dokument& dokument, const QPrinter& tiskarna)
{
    if (tiskarna.printRange() != QPrinter::PageRange || tiskarna.fromPage() < 1)
        return dokument;
    const int od = tiskarna.fromPage() - 1;
    const int po = std::min(int(dokument.stranky.size()), std::max(tiskarna.toPage(), tiskarna.fromPage()));
    Dokument d;
    d.titulek = dokument.titulek;
    d.stranky = dokument.stranky.mid(od, std::max(0, po - od));
    return d;
}
} // namespace

void pripravTiskarnu(QPrinter& tiskarna, const Dokument& dokument)
{
    tiskarna.setDocName(dokument.titulek);
    tiskarna.setCreator(QStringLiteral("Kvelbor 2004"));
    nastavStranku(&tiskarna);
}

QString text(Druh druh)
{
    return druh == Druh::Nahled ? QStringLiteral("Náhled") : QStringLiteral("Tisk");
}

std::optional<Druh> druhPrikazu(const QString& prikaz)
{
    if (prikaz == text(Druh::Nahled))
        return Druh::Nahled;
    if (prikaz == text(Druh::Tisk))
        return Druh::Tisk;
    return std::nullopt;
}

void nastavVystupce(Vystupce v)
{
    vystupce() = std::move(v);
}

Vysledek tiskniSPrubehem(const Dokument& dokument, QPrinter& tiskarna, QWidget* nad)
{
    const Dokument d = vybraneStranky(dokument, tiskarna);
    int hotovo = 0;
    const Vysledek v = sPrubehem(nad, QStringLiteral("Tisk sestavy"), int(d.stranky.size()),
                                 [&](const Prubeh& prubeh) {
                                     return vykresli(d, &tiskarna, [&](int n) {
                                         hotovo = n;
                                         return prubeh(n);
                                     });
                                 });
    const bool doSouboru = tiskarna.outputFormat() == QPrinter::PdfFormat && !tiskarna.outputFileName().isEmpty();
    if (v != Vysledek::Hotovo && doSouboru)
        QFile::remove(tiskarna.outputFileName()); // begun by the printer, and only part of it
    if (v == Vysledek::Chyba)
        nevytisknuto();
    else if (v == Vysledek::Zastaveno && doSouboru)
        Zpravy::informace(QStringLiteral("Tisk byl zastaven, soubor „%1“ nebyl uložen.")
                              .arg(QFileInfo(tiskarna.outputFileName()).fileName()));
    else if (v == Vysledek::Zastaveno)
        // A print job cannot be called back once its pages went to the printer.
        Zpravy::informace(QStringLiteral("Tisk byl zastaven po %1. stránce z %2.").arg(hotovo).arg(d.stranky.size()));
    return v;
}

Vysledek ulozPdfSPrubehem(const Dokument& dokument, const QString& cesta, QWidget* nad)
{
    QString chyba;
    const Vysledek v = sPrubehem(nad, QStringLiteral("Ukládání do PDF"), int(dokument.stranky.size()),
                                 [&](const Prubeh& prubeh) { return zapisPdf(dokument, cesta, prubeh, &chyba); });
    if (v == Vysledek::Chyba)
        Zpravy::vystraha(chyba);
    else if (v == Vysledek::Zastaveno)
        Zpravy::informace(
            QStringLiteral("Ukládání bylo zastaveno, soubor „%1“ nebyl uložen.").arg(QFileInfo(cesta).fileName()));
    return v;
}

void vystup(const Dokument& dokument, Druh druh, QWidget* nad)
{
    if (vystupce()) {
        vystupce()(dokument, druh);
        return;
    }
    if (druh == Druh::Nahled) {
        NahledSestavy nahled(dokument, nad);
        // A page needs room to be read: most of the screen, not the layout's minimum.
        if (const QScreen* obrazovka = nad ? nad->screen() : QGuiApplication::primaryScreen()) {
            const QRect plocha = obrazovka->availableGeometry();
            nahled.resize(plocha.width() * 3 / 4, plocha.height() * 9 / 10);
        }
        nahled.exec();
        return;
    }
    QPrinter tiskarna(QPrinter::HighResolution);
    pripravTiskarnu(tiskarna, dokument);
    QPrintDialog dialog(&tiskarna, nad);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    dialog.setMinMax(1, std::max(1, int(dokument.stranky.size())));
    if (dialog.exec() != QDialog::Accepted)
        return;
    tiskniSPrubehem(dokument, tiskarna, nad);
}

} // namespace Sestava
