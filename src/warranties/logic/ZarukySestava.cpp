/*
 * Builds the printed warranty report in two separate steps: nactiSestavu copies the table rows
 * into plain records, and rozvrhniSestavu turns these into page bands without touching the table.
 * The layout relies on the rows arriving sorted by NAZEV, because a group header starts whenever
 * the description differs from the one before. polozkyRadku decides what the detail line holds,
 * and the repairs are set in columns measured before the first record is laid out.
 */
#include "ZarukySestava.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "Sloupce.h"
#include "ZarukyLogika.h"
#include "ZarukyData.h"

namespace Zaruky {

namespace {
using Sestava::Pismo;

constexpr double kOdsazeni = 6; // details stand under the description, indented (mm)
constexpr double kMezera = 1.5; // between a label and its value
constexpr double kOddeleni = 6; // between two packed items

// A repair's line: "-", the description (wrapping), the cost and "Kč".
QStringList hodnotyOpravy(const OpravaSestavy& o)
{
    // The four values match the four columns of the repairs table one to one. Without a cost the
    // last two are empty, so "Kč" does not stand alone.
    return {QStringLiteral("-"), o.popis, o.cena ? o.cena->text() : QString(),
            o.cena ? QStringLiteral("Kč") : QString()};
}
} // namespace

std::optional<QList<ZarukaSestavy>> nactiSestavu(const QString& slozkaDat, DataError* error)
{
    Dataset sestava(QStringLiteral("ZarukySestava"), Zaruky::kSoubor);
    sestava.setFolder(slozkaDat);
    if (!sestava.open(error) || !sestava.setOrder(QStringLiteral("NAZEV"), error))
        return std::nullopt;
    const DbfTable& t = *sestava.table();
    const int nazev = t.fieldIndex("NAZEV"), datum = t.fieldIndex("DATUM"), zaruka = t.fieldIndex("ZARUKA"),
              cena = t.fieldIndex("CENA"), ulozeni = t.fieldIndex("ULOZENI");
    // Repairs are numbered from 1 and the arrays from 0: the fields of repair 1 sit at index 0.
    // They are looked up once here, not for each row.
    int popisy[kOprav], ceny[kOprav];
    for (int n = 1; n <= kOprav; ++n) {
        popisy[n - 1] = t.fieldIndex(polePopisuOpravy(n));
        ceny[n - 1] = t.fieldIndex(poleCenyOpravy(n));
    }
    // Keeps an empty field apart from a stored zero: the flag decides, not the amount, so only an
    // empty field becomes nothing.
    const auto castka = [&t](int row, int pole) -> std::optional<Castka> {
        bool prazdna = false;
        const Castka c = t.castka(row, pole, &prazdna);
        return prazdna ? std::nullopt : std::optional<Castka>(c);
    };
    QList<ZarukaSestavy> out;
    sestava.forEachRow([&](int row) {
        ZarukaSestavy z;
        z.nazev = t.text(row, nazev);
        z.datum = t.date(row, datum);
        z.zaruka = t.date(row, zaruka);
        z.cena = castka(row, cena);
        z.ulozeni = t.text(row, ulozeni);
        for (int i = 0; i < kOprav; ++i) {
            const QString popis = t.text(row, popisy[i]);
            // A repair whose description is blank is dropped together with its cost. The rest
            // close up: with only repairs 1 and 3 filled, the list has two entries.
            if (!popis.trimmed().isEmpty())
                z.opravy.append({popis, castka(row, ceny[i])});
        }
        out.append(std::move(z));
    });
    sestava.close();
    return out;
}

// A chosen item stays in the list even when its value is empty, so its label still prints. A
// missing price also leaves out "Kč".
QList<QPair<QString, QString>> polozkyRadku(const ZarukaSestavy& z, const VolbySestavy& v)
{
    QList<QPair<QString, QString>> out;
    if (v.datum)
        out.append({QStringLiteral("Pořízení :"), kratkeDatum(z.datum)});
    if (v.zaruka)
        out.append({QStringLiteral("Záruka :"), kratkeDatum(z.zaruka)});
    if (v.cena)
        out.append({QStringLiteral("Poř. cena :"), z.cena ? z.cena->text() + QStringLiteral(" Kč") : QString()});
    if (v.ulozeni)
        out.append({QStringLiteral("Uložení ZL :"), z.ulozeni});
    return out;
}

Sestava::Dokument rozvrhniSestavu(const QList<ZarukaSestavy>& zaruky, const VolbySestavy& volby, const QDate& dnes,
                                  Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;

    Sestava::Pruh zahlavi;
    double y = 0;
    zahlavi.text(0, y, w, velky, QStringLiteral("Abecední seznam spotřebičů"), Pismo::Velke);
    y += velky;
    zahlavi.text(0, y, w / 2, radek, QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes));
    zahlavi.text(w / 2, y, w / 2, radek, QStringLiteral("(Kvelbor 2004 - Záruky)"), Pismo::Normalni,
                 Qt::AlignRight | Qt::AlignVCenter);
    y += radek + 1;
    zahlavi.cara(0, y, w, y);
    // The rule lies 1 mm under the second line and 2 mm stay free below it, so the header is velky
    // + radek + 3 high.
    zahlavi.vyska = y + 2;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    rozvrh.setPatickaStran(radek, w);

    using Sestava::Druh;
    // Dash, wrapping description, cost and "Kč". The table starts at 6 + 2 = 8 mm and is 8 mm
    // narrower than the page, so it ends at the right edge.
    Sestava::Sloupce opravy({{QString(), Druh::Cislo, {QStringLiteral("-")}, 1, Qt::AlignLeft},
                             {QString(), Druh::Text, {}, 1},
                             {QString(), Druh::Cislo, Sestava::nejsirsiHodnoty(Zaruky::pole(), poleCenyOpravy(1))},
                             {QString(), Druh::Cislo, {QStringLiteral("Kč")}, 1, Qt::AlignLeft}},
                            m, w - kOdsazeni - 2, kOdsazeni + 2);
    // Every repair is measured before rozvrhni fixes the columns, since one set of columns serves
    // the whole report.
    if (volby.opravy)
        for (const ZarukaSestavy& z : zaruky)
            for (const OpravaSestavy& o : z.opravy)
                opravy.zmer(hodnotyOpravy(o));
    opravy.rozvrhni();

    bool prvni = true;
    QString posledni;
    for (const ZarukaSestavy& z : zaruky) {
        // posledni starts empty, so without prvni a first record with an empty description would
        // look like a repeat and get no header.
        if (prvni || z.nazev != posledni) {
            Sestava::Pruh hlavicka;
            Sestava::Pruh pokracovani;
            const QStringList radky = Sestava::zalom(z.nazev, w, Pismo::Tucne, m);
            for (int r = 0; r < radky.size(); ++r)
                hlavicka.text(0, r * tucny, w, tucny, radky[r], Pismo::Tucne);
            // An empty description still takes one line.
            hlavicka.vyska = qMax<qsizetype>(radky.size(), 1) * tucny;
            // The continuation text differs from the plain description and can wrap into another
            // number of lines, so it is wrapped on its own.
            const QStringList dalsi = Sestava::zalom(Sestava::Rozvrh::pokracovani(z.nazev), w, Pismo::Tucne, m);
            for (int r = 0; r < dalsi.size(); ++r)
                pokracovani.text(0, r * tucny, w, tucny, dalsi[r], Pismo::Tucne);
            pokracovani.vyska = dalsi.size() * tucny;
            rozvrh.pridejSkupinu(hlavicka, pokracovani);
            prvni = false;
            posledni = z.nazev;
        }

        // Packed from the left: an item not chosen leaves no gap. An item
        // that does not fit the rest of the line starts the next one, and a
        // value longer than a whole line wraps.
        Sestava::Pruh detail;
        double x = kOdsazeni;
        double yd = 0;
        for (const auto& [stitek, hodnota] : polozkyRadku(z, volby)) {
            const double s = m.sirka(stitek);
            const double h = m.sirka(hodnota);
            // An item already at the start of a line is not moved, or a too long one would leave
            // an empty line above. Example: a label of 20 and a value of 15 end at 6 + 20 + 1.5 +
            // 15 = 42.5, and the next item starts at 48.5.
            if (x > kOdsazeni && x + s + kMezera + h > w) {
                x = kOdsazeni;
                yd += radek;
            }
            detail.text(x, yd, s + 0.01, radek, stitek);
            x += s + kMezera;
            const QStringList casti = Sestava::zalom(hodnota, w - x, Pismo::Normalni, m);
            for (int r = 0; r < casti.size(); ++r)
                detail.text(x, yd + r * radek, w - x, radek, casti[r]);
            if (casti.size() > 1) {
                yd += (casti.size() - 1) * radek;
                x = kOdsazeni + m.sirka(casti.last());
            } else {
                x += h;
            }
            x += kOddeleni;
        }
        // With no item chosen nothing was placed, and the band keeps its initial height instead of
        // taking an empty line.
        if (!detail.texty.isEmpty())
            detail.vyska = yd + radek;

        // The record and its repairs stay together on one page.
        Sestava::Pruh blokOprav;
        if (volby.opravy && !z.opravy.isEmpty()) {
            double yo = 0;
            blokOprav.text(kOdsazeni, yo, w - kOdsazeni, radek, QStringLiteral("Záruční opravy :"));
            yo += radek;
            for (const OpravaSestavy& o : z.opravy) {
                // Each row comes laid out from its own top, so its texts are moved down by the
                // height used so far. With a heading of 5 and rows of 5 and 10, they move by 5 and
                // 10 and the block is 20 high.
                const Sestava::Pruh r = opravy.radek(hodnotyOpravy(o));
                for (Sestava::Text t : r.texty) {
                    t.obdelnik.translate(0, yo);
                    blokOprav.texty.append(std::move(t));
                }
                yo += r.vyska;
            }
            blokOprav.vyska = yo;
        }
        rozvrh.pridejBlok({detail, blokOprav});
    }
    return rozvrh.dokonci();
}

} // namespace Zaruky
