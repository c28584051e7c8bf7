#include "PenezenkaSestava.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"

namespace Penezenka {

namespace {
using Sestava::Pismo;

// Columns, mm from the left edge of the printable area (190 mm wide).
constexpr double kPopisX = 24, kPopisS = 44;
constexpr double kPoznamkaX = 70, kPoznamkaS = 62;
constexpr double kCastkaX = 133, kCastkaS = 24; // right-aligned
constexpr double kKcX = 158, kKcS = 7;
constexpr double kOsobaX = 166, kOsobaS = Sestava::kSirka - 166;
} // namespace

QList<DenSestavy> seskup(const QList<RadekSestavy>& radky)
{
    QList<DenSestavy> dny;
    for (const RadekSestavy& r : radky) {
        if (r.datum.isNull() && !r.castka)
            continue;
        if (dny.isEmpty() || dny.last().datum != r.datum)
            dny.append({r.datum, {}});
        dny.last().radky.append(r);
    }
    return dny;
}

std::optional<QList<DenSestavy>> nactiSestavu(const QString& slozkaDat, const Kriterium::Obdobi& obdobi,
                                               DataError* error)
{
    Dataset sestava(QStringLiteral("PenezenkaSestava"), Katalog::kPenezenka);
    sestava.setFolder(slozkaDat);
    if (!sestava.open(error) || !sestava.setOrder(QStringLiteral("DATUM"), error)
        || !sestava.setFilter(Kriterium::filtr(obdobi, "DATUM"), error))
        return std::nullopt;
    const DbfTable& t = *sestava.table();
    const int datum = t.fieldIndex("DATUM"), popis = t.fieldIndex("POPIS"), castka = t.fieldIndex("CASTKA"),
              osoba = t.fieldIndex("OSOBA"), poznamka = t.fieldIndex("POZNAMKA");
    QList<RadekSestavy> radky;
    sestava.forEachRow([&](int row) {
        RadekSestavy r;
        r.datum = t.date(row, datum);
        r.popis = t.text(row, popis);
        r.poznamka = t.text(row, poznamka);
        r.osoba = t.text(row, osoba);
        bool prazdna = false;
        const Castka c = t.castka(row, castka, &prazdna);
        if (!prazdna)
            r.castka = c;
        radky.append(std::move(r));
    });
    sestava.close();
    return seskup(radky);
}

Sestava::Dokument rozvrhniSestavu(const QList<DenSestavy>& dny, const QDate& dnes, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;

    Sestava::Pruh zahlavi;
    double y = 0;
    zahlavi.text(0, y, w, velky, QStringLiteral("Seznam finančních operací"), Pismo::Velke, Qt::AlignCenter);
    y += velky;
    zahlavi.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - Peněženka)"), Pismo::Normalni, Qt::AlignCenter);
    y += radek;
    zahlavi.text(0, y, w, radek, QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes));
    y += radek * 1.5;
    zahlavi.text(0, y, kPopisX, tucny, QStringLiteral("Datum"), Pismo::Tucne);
    zahlavi.text(kPopisX, y, kPopisS, tucny, QStringLiteral("Popis"), Pismo::Tucne);
    zahlavi.text(kPoznamkaX, y, kPoznamkaS, tucny, QStringLiteral("Podrobný popis"), Pismo::Tucne);
    zahlavi.text(kCastkaX, y, kCastkaS, tucny, QStringLiteral("Cena"), Pismo::Tucne,
                 Qt::AlignRight | Qt::AlignVCenter);
    zahlavi.text(kOsobaX, y, kOsobaS, tucny, QStringLiteral("Osoba"), Pismo::Tucne);
    y += tucny + 1;
    zahlavi.cara(0, y, w, y);
    zahlavi.vyska = y + 2;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    const double vyskaPaticky = radek + 2;
    rozvrh.setPaticka(
        [radek, w](int strana) {
            Sestava::Pruh p;
            p.vyska = radek + 2;
            p.text(0, 2, w / 2, radek, QStringLiteral("Stránka číslo : ") + QString::number(strana));
            p.text(w / 2, 2, w / 2, radek, QStringLiteral("Orvanta"), Pismo::Normalni,
                   Qt::AlignRight | Qt::AlignVCenter);
            return p;
        },
        vyskaPaticky);

    for (const DenSestavy& den : dny) {
        Sestava::Pruh hlavicka;
        hlavicka.vyska = tucny;
        hlavicka.drzSeDalsim = true;
        hlavicka.text(0, 0, kPopisX, tucny, kratkeDatum(den.datum), Pismo::Tucne);
        rozvrh.pridej(hlavicka);
        for (const RadekSestavy& r : den.radky) {
            Sestava::Pruh p;
            p.vyska = radek;
            p.texty.reserve(5);
            p.text(kPopisX, 0, kPopisS, radek, r.popis);
            p.text(kPoznamkaX, 0, kPoznamkaS, radek, r.poznamka);
            p.text(kCastkaX, 0, kCastkaS, radek, r.castka ? r.castka->text() : QString(), Pismo::Normalni,
                   Qt::AlignRight | Qt::AlignVCenter);
            p.text(kKcX, 0, kKcS, radek, QStringLiteral("Kč"));
            p.text(kOsobaX, 0, kOsobaS, radek, r.osoba);
            rozvrh.pridej(p);
        }
    }
    return rozvrh.dokonci();
}

} // namespace Penezenka
