/*
 * Lays the yearly overview out as a printed report: a heading, one strip for each chart, then the
 * month table. Column widths are measured first, the columns are then divided into groups that fit
 * the page, and each group is printed as a table of its own. The strips go to Rozvrh in reading
 * order, and dokonci makes the document from them.
 */
#include "GrafSestava.h"

#include <QPicture>

#include "Metriky.h"
#include "Rozvrh.h"

#include <algorithm>

namespace Graf {

using Sestava::Pismo;

namespace {

// The strip ends with one blank line in both cases. A chart that has data but whose picture is
// empty still takes the full 75 mm.
Sestava::Pruh pruhGrafu(const Popis& g, const QPicture& obraz, Sestava::Metriky& m)
{
    const double w = Sestava::kSirka;
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double radek = m.vyskaRadku(Pismo::Normalni);
    Sestava::Pruh p;
    p.text(0, 0, w, tucny, g.nadpis, Pismo::Tucne);
    if (g.jePrazdny()) {
        p.text(0, tucny, w, radek, g.prazdno);
        p.vyska = tucny + radek * 2;
    } else {
        p.obraz(obraz, QRectF(0, tucny, w, kVyskaGrafu));
        p.vyska = tucny + kVyskaGrafu + radek;
    }
    return p;
}

} // namespace

Sestava::Dokument sestava(const Prehled& p, const QList<QPicture>& obrazy, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;

    Sestava::Pruh zahlavi;
    double y = 0;
    zahlavi.text(0, y, w, velky, QStringLiteral("Přehled roku %1").arg(p.rok), Pismo::Velke, Qt::AlignCenter);
    y += velky;
    zahlavi.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - %1)").arg(p.modul), Pismo::Normalni,
                 Qt::AlignCenter);
    y += radek * 1.5;
    zahlavi.vyska = y;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    rozvrh.setPatickaStran(radek, w);
    const QList<const Popis*> grafy = p.grafy();
    for (int i = 0; i < grafy.size(); ++i)
        rozvrh.pridej(pruhGrafu(*grafy[i], obrazy.value(i), m));

    // Every column as wide as its widest text, the numbers to the right.
    const int n = int(p.hlavicka.size());
    QList<double> sirky(n, 0.0);
    for (int i = 0; i < n; ++i)
        sirky[i] = m.sirka(p.hlavicka[i], Pismo::Tucne);
    for (const QStringList& r : p.tabulka)
        for (int i = 0; i < n && i < r.size(); ++i)
            sirky[i] = std::max(sirky[i], m.sirka(r[i], Pismo::Tucne)); // the total is bold
    const double mezera = 4;
    // Columns that do not fit the width go into a further table below, the
    // month column repeated, so that no value is ever cut.
    QList<QList<int>> skupiny{{0}};
    double x = sirky.value(0);
    for (int i = 1; i < n; ++i) {
        // The 0.5 is the slack each cell gets below. If w were 170 and the widths 30, 60, 60 and
        // 60, x would grow to 94 and 158; the last column would need 222.5 and start the group {0,
        // 3}. The size test lets a group take at least one value column however wide, so no table
        // consists of months alone.
        if (skupiny.last().size() > 1 && x + mezera + sirky[i] + 0.5 > w) {
            skupiny << QList<int>{0};
            x = sirky[0];
        }
        skupiny.last() << i;
        x += mezera + sirky[i];
    }
    for (const QList<int>& sloupce : skupiny) {
        auto pruhRadku = [&](const QStringList& hodnoty, Pismo pismo, double vyska) {
            Sestava::Pruh r;
            r.vyska = vyska;
            double x = 0;
            for (int i : sloupce) {
                // A row shorter than the heading prints empty cells for its missing values.
                r.text(x, 0, sirky[i] + 0.5, vyska, hodnoty.value(i), pismo,
                       (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
                x += sirky[i] + mezera;
            }
            return r;
        };
        // Starts one gap below zero because the loop adds a gap after the last column too: widths
        // 30 and 60 give -4 + 34 + 64 = 94, where the last text ends.
        double sirkaTabulky = -mezera;
        for (int i : sloupce)
            sirkaTabulky += sirky[i] + mezera;
        QList<Sestava::Pruh> tabulka;
        Sestava::Pruh nadpisy = pruhRadku(p.hlavicka, Pismo::Tucne, tucny);
        nadpisy.vyska = tucny + 1.5;
        nadpisy.cara(0, tucny + 0.5, sirkaTabulky, tucny + 0.5);
        tabulka << nadpisy;
        for (int i = 0; i < p.tabulka.size(); ++i) {
            // The total is recognised only as the last of more than twelve lines. When zKnihy
            // leaves it out, December stays an ordinary line.
            const bool soucet = i + 1 == p.tabulka.size() && p.tabulka.size() > 12;
            Sestava::Pruh r = pruhRadku(p.tabulka[i], soucet ? Pismo::Tucne : Pismo::Normalni, soucet ? tucny : radek);
            if (soucet) {
                // The texts move down by 1 to make room for the rule at 0.5, and the strip grows
                // by the same 1.
                for (Sestava::Text& t : r.texty)
                    t.obdelnik.translate(0, 1);
                r.cara(0, 0.5, sirkaTabulky, 0.5);
                r.vyska += 1;
            }
            tabulka << r;
        }
        // The heading is always in the list, so last() is valid even for a table without lines.
        tabulka.last().vyska += radek; // air before the next table
        rozvrh.pridejBlok(tabulka);
    }
    return rozvrh.dokonci();
}

} // namespace Graf
