/*
 * Paints a laid-out report, whose coordinates are in millimetres, onto a Qt paged device, or into
 * a PDF file through the same painting loop. The loop opens the painter, derives the pixel scale
 * from the device's resolution and hands each page to the page painter. The page layout must be
 * set before painting begins, as the PDF path does; the loop itself doesn't set it.
 */
#include "Malir.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPdfWriter>
#include <QSaveFile>

#include "Metriky.h"

#include <algorithm>

namespace Sestava {

void nastavStranku(QPagedPaintDevice* zarizeni)
{
    zarizeni->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(kOkraj, kOkraj, kOkraj, kOkraj), QPageLayout::Millimeter));
}

void vykresliStranku(const Stranka& stranka, QPainter& malir, double pixelyNaMm)
{
    const auto naPixely = [pixelyNaMm](const QRectF& r) {
        return QRectF(r.left() * pixelyNaMm, r.top() * pixelyNaMm, r.width() * pixelyNaMm, r.height() * pixelyNaMm);
    };
    for (const Obraz& o : stranka.obrazy) {
        const QRectF cil = naPixely(o.obdelnik);
        const QRect zdroj = o.obraz.boundingRect();
        // An empty picture has no extent to scale by; going on would divide by zero.
        if (zdroj.isEmpty())
            continue;
        // The drawing keeps its proportions, centred in its rectangle.
        const double meritko = std::min(cil.width() / zdroj.width(), cil.height() / zdroj.height());
        malir.save();
        malir.translate(cil.center());
        malir.scale(meritko, meritko);
        // Applied to the drawing first: its own centre moves to the origin, so a picture whose
        // bounds don't start at 0,0 is still centred.
        malir.translate(-QRectF(zdroj).center());
        malir.drawPicture(0, 0, o.obraz);
        malir.restore();
    }
    // The texts below are drawn with this pen's colour too.
    QPen pero(Qt::black);
    pero.setWidthF(0.25 * pixelyNaMm);
    malir.setPen(pero);
    for (const Cara& c : stranka.cary)
        malir.drawLine(QLineF(c.cara.p1() * pixelyNaMm, c.cara.p2() * pixelyNaMm));
    // Fonts change rarely along a page; setting the same one again is not free.
    int soucasne = -1;
    for (const Text& t : stranka.texty) {
        if (t.text.isEmpty())
            continue;
        if (int(t.pismo) != soucasne) {
            soucasne = int(t.pismo);
            malir.setFont(Metriky::font(t.pismo));
        }
        malir.drawText(naPixely(t.obdelnik), int(t.zarovnani) | Qt::TextSingleLine, t.text);
    }
}

Vysledek vykresli(const Dokument& dokument, QPagedPaintDevice* zarizeni, const Prubeh& prubeh)
{
    QPainter malir;
    if (!malir.begin(zarizeni))
        return Vysledek::Chyba;
    // At 600 dpi this is about 23.6 pixels per millimetre. The horizontal resolution serves both
    // axes.
    const double pixelyNaMm = zarizeni->logicalDpiX() / 25.4;
    for (int i = 0; i < dokument.stranky.size(); ++i) {
        // begin() already supplies the first page, so a report without pages still leaves one
        // blank page and ends as Hotovo.
        if (i > 0 && !zarizeni->newPage()) {
            malir.end();
            return Vysledek::Chyba;
        }
        vykresliStranku(dokument.stranky[i], malir, pixelyNaMm);
        // A refusal after the last page is ignored: of three pages, false after the second gives
        // Zastaveno, after the third Hotovo.
        if (prubeh && !prubeh(i + 1) && i + 1 < dokument.stranky.size()) {
            malir.end();
            return Vysledek::Zastaveno;
        }
    }
    return malir.end() ? Vysledek::Hotovo : Vysledek::Chyba;
}

bool vykresli(const Dokument& dokument, QPagedPaintDevice* zarizeni)
{
    return vykresli(dokument, zarizeni, Prubeh()) == Vysledek::Hotovo;
}

Vysledek zapisPdf(const Dokument& dokument, const QString& cesta, const Prubeh& prubeh, QString* chyba)
{
    const auto selhani = [&]() {
        if (chyba)
            *chyba = QStringLiteral("„%1“: soubor PDF nelze zapsat.").arg(QFileInfo(cesta).fileName());
        return Vysledek::Chyba;
    };
    // The writer neither closes nor owns a device it is given, so the file
    // is committed only after the last page.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return selhani();
    // Declared outside the block so that the writer is destroyed before the file is committed or
    // cancelled.
    Vysledek v;
    {
        QPdfWriter pdf(&soubor);
        pdf.setTitle(dokument.titulek);
        pdf.setCreator(QStringLiteral("Kvelbor 2004"));
        pdf.setResolution(600);
        nastavStranku(&pdf);
        v = vykresli(dokument, &pdf, prubeh);
    }
    if (v != Vysledek::Hotovo) {
        soubor.cancelWriting();
        // A stopped run leaves *chyba untouched.
        return v == Vysledek::Chyba ? selhani() : v;
    }
    if (!soubor.commit())
        return selhani();
    return Vysledek::Hotovo;
}

bool zapisPdf(const Dokument& dokument, const QString& cesta, QString* chyba)
{
    return zapisPdf(dokument, cesta, Prubeh(), chyba) == Vysledek::Hotovo;
}

} // namespace Sestava
