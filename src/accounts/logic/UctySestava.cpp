/*
 * Turns a movement table into a printable report in two steps: nactiSestavu reads the ordered,
 * filtered rows into a plain list and closes the table, and rozvrhniSestavu builds a page header
 * and lays out one line per list entry. Nothing in the second step touches the table, so pages can
 * be drawn after it is closed. Positions and widths are in millimetres and shared by the headings
 * and the lines, which keeps the columns aligned.
 */
#include "UctySestava.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "SdileneTexty.h"
#include "Cile.h"

namespace Ucty {

namespace {
using Sestava::Pismo;

// Columns, mm from the left edge of the printable area (190 mm wide): room
// for a date, 50 characters of description and the widest amount of CASTKA.
constexpr double kPomlckaS = 4;
constexpr double kDatumX = 5, kDatumS = 22;
constexpr double kPopisX = 28, kPopisS = 118;
// 147 + 34 ends at 181, leaving 1 mm before the currency column at 182, which takes the rest of
// the width: 190 - 182 = 8 mm.
constexpr double kCastkaX = 147, kCastkaS = 34; // right-aligned
constexpr double kKcX = 182, kKcS = Sestava::kSirka - 182;
} // namespace

std::optional<QList<RadekSestavy>> nactiSestavu(const QString& slozkaDat, const QString& tabulka,
                                                 const Kriterium::Obdobi& obdobi, DataError* error)
{
    Dataset sestava(QStringLiteral("UctySestava"), tabulka);
    sestava.setFolder(slozkaDat);
    sestava.setLayout(Cile::poleUctu());
    // open() has to succeed before the order and the filter are set; the first step to fail ends
    // the chain and gives nullopt rather than a partial list.
    if (!sestava.open(error) || !sestava.setOrder(QStringLiteral("DATUM"), error) ||
        !sestava.setFilter(Kriterium::filtr(obdobi, "DATUM"), error))
        return std::nullopt;
    const DbfTable& t = *sestava.table();
    const int datum = t.fieldIndex("DATUM"), popis = t.fieldIndex("POPIS"), castka = t.fieldIndex("CASTKA");
    SdileneTexty popisy(t, popis);
    QList<RadekSestavy> radky;
    radky.reserve(sestava.recordCount());
    sestava.forEachRow([&](int row) {
        RadekSestavy r;
        r.datum = t.date(row, datum);
        bool prazdna = false;
        // prazdna tells an empty field from a stored zero: an amount of 0 is kept as a value, an
        // empty field leaves r.castka unset.
        const Castka c = t.castka(row, castka, &prazdna);
        if (!prazdna)
            r.castka = c;
        if (r.datum.isNull() && !r.castka)
            return;
        r.popis = popisy.text(row);
        radky.append(std::move(r));
    });
    // The pass read the whole file; its pages stay in the system's cache.
    t.pustStranky();
    sestava.close();
    return radky;
}

QString hlavickaUctu(const QString& banka, const QString& cislo)
{
    return banka + QStringLiteral(" - č.ú: ") + cislo;
}

Sestava::Dokument rozvrhniSestavu(const QList<RadekSestavy>& radky, const QDate& dnes, const QString& banka,
                                  const QString& cislo, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;

    Sestava::Pruh zahlavi;
    double y = 0;
    zahlavi.text(0, y, w, velky, QStringLiteral("Seznam finančních operací"), Pismo::Velke, Qt::AlignCenter);
    y += velky;
    zahlavi.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - Účty)"), Pismo::Normalni, Qt::AlignCenter);
    y += radek;
    const QString stav = QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes);
    // The date text gets its measured width plus 1 mm and the account line the rest: 60 mm of text
    // gives boxes of 61 and 190 - 61 = 129 mm.
    const double stavS = m.sirka(stav) + 1;
    zahlavi.text(0, y, stavS, radek, stav);
    zahlavi.text(stavS, y, w - stavS, radek, hlavickaUctu(banka, cislo), Pismo::Normalni,
                 Qt::AlignRight | Qt::AlignVCenter);
    y += radek * 1.5;
    zahlavi.text(kDatumX, y, kDatumS, tucny, QStringLiteral("Datum"), Pismo::Tucne);
    zahlavi.text(kPopisX, y, kPopisS, tucny, QStringLiteral("Popis"), Pismo::Tucne);
    zahlavi.text(kCastkaX, y, kCastkaS, tucny, QStringLiteral("Cena"), Pismo::Tucne,
                 Qt::AlignRight | Qt::AlignVCenter);
    y += tucny + 1;
    zahlavi.cara(0, y, w, y);
    zahlavi.vyska = y + 2;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    rozvrh.setPatickaStran(radek, w);

    // One item a movement; its line is made again whenever its page is shown.
    return rozvrh.dokonciLine(int(radky.size()), [radky, radek](int i, Sestava::Rozvrh& rozvrh, bool jenVysky) {
        Sestava::Pruh p;
        // radky and radek are captured by value, as the lines are built again after this function
        // has returned; m is not needed then, the height having been measured above.
        p.vyska = radek;
        if (!jenVysky) {
            const RadekSestavy& r = radky[i];
            p.texty.reserve(5);
            p.text(0, 0, kPomlckaS, radek, QStringLiteral("-"), Pismo::Tucne);
            p.text(kDatumX, 0, kDatumS, radek, kratkeDatum(r.datum));
            p.text(kPopisX, 0, kPopisS, radek, r.popis);
            // An empty amount leaves this cell blank, though the currency is still printed beside
            // it.
            p.text(kCastkaX, 0, kCastkaS, radek, r.castka ? r.castka->text() : QString(), Pismo::Normalni,
                   Qt::AlignRight | Qt::AlignVCenter);
            p.text(kKcX, 0, kKcS, radek, QStringLiteral("Kč"));
        }
        rozvrh.pridej(p);
    });
}

} // namespace Ucty
