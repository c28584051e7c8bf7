#include "PenezenkaSestava.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "SdileneTexty.h"
#include "Sloupce.h"
#include "PenezenkaData.h"

#include <memory>

namespace Penezenka {

namespace {
using Sestava::Pismo;

enum Sloupec
{
    Datum,
    Popis,
    Poznamka,
    Cena,
    Kc,
    Osoba,
};

// The row's values in the columns' order.
QStringList hodnoty(const RadekSestavy& r)
{
    return {QString(), r.popis, r.poznamka, r.castka ? r.castka->text() : QString(), QStringLiteral("Kč"), r.osoba};
}

// Only the values that wrap, for measuring and for a row's height, into a
// list kept for the purpose: a million rows make no list of their own.
const QStringList& texty(QStringList& seznam, const RadekSestavy& r)
{
    if (seznam.size() != 6)
        seznam = QStringList(6);
    seznam[1] = r.popis;
    seznam[2] = r.poznamka;
    seznam[5] = r.osoba;
    return seznam;
}
} // namespace

QList<DenSestavy> seskup(QList<RadekSestavy> radky)
{
    QList<DenSestavy> dny;
    for (RadekSestavy& r : radky) {
        if (r.datum.isNull() && !r.castka)
            continue;
        if (dny.isEmpty() || dny.last().datum != r.datum)
            dny.append({r.datum, {}});
        dny.last().radky.append(std::move(r));
    }
    return dny;
}

std::optional<QList<DenSestavy>> nactiSestavu(const QString& slozkaDat, const Kriterium::Obdobi& obdobi,
                                              DataError* error)
{
    Dataset sestava(QStringLiteral("PenezenkaSestava"), Penezenka::kSoubor);
    sestava.setFolder(slozkaDat);
    if (!sestava.open(error) || !sestava.setOrder(QStringLiteral("DATUM"), error) ||
        !sestava.setFilter(Kriterium::filtr(obdobi, "DATUM"), error))
        return std::nullopt;
    const DbfTable& t = *sestava.table();
    const int datum = t.fieldIndex("DATUM"), popis = t.fieldIndex("POPIS"), castka = t.fieldIndex("CASTKA"),
              osoba = t.fieldIndex("OSOBA"), poznamka = t.fieldIndex("POZNAMKA");
    SdileneTexty popisy(t, popis), poznamky(t, poznamka), osoby(t, osoba);
    QList<RadekSestavy> radky;
    radky.reserve(sestava.recordCount());
    sestava.forEachRow([&](int row) {
        RadekSestavy r;
        r.datum = t.date(row, datum);
        r.popis = popisy.text(row);
        r.poznamka = poznamky.text(row);
        r.osoba = osoby.text(row);
        bool prazdna = false;
        const Castka c = t.castka(row, castka, &prazdna);
        if (!prazdna)
            r.castka = c;
        radky.append(std::move(r));
    });
    // The pass read the whole file; its pages stay in the system's cache.
    t.pustStranky();
    sestava.close();
    return seskup(std::move(radky));
}

Sestava::Dokument rozvrhniSestavu(const QList<DenSestavy>& dny, const QDate& dnes, Sestava::Metriky& metriky)
{
    // The pages are laid out again whenever they are shown: they measure
    // with a copy of their own, which lives as long as they do.
    const auto m = std::make_shared<Sestava::Metriky>(metriky);
    const double radek = m->vyskaRadku(Pismo::Normalni);
    const double tucny = m->vyskaRadku(Pismo::Tucne);
    const double velky = m->vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;

    // Columns sized for what is printed: the amount as wide as CASTKA can
    // hold, the texts wrapping, an unused note column giving up its room.
    using Sestava::Druh;
    const auto sloupce = std::make_shared<Sestava::Sloupce>(
        QList<Sestava::Sloupec>{
            {QStringLiteral("Datum"), Druh::Cislo, {QStringLiteral("28.12.2026")}, 1, Qt::AlignLeft},
            {QStringLiteral("Popis"), Druh::Text, {}, 1},
            {QStringLiteral("Podrobný popis"), Druh::Text, {}, 1.4},
            {QStringLiteral("Cena"), Druh::Cislo, Sestava::nejsirsiHodnoty(Penezenka::pole(), "CASTKA")},
            {QString(), Druh::Cislo, {QStringLiteral("Kč")}, 1, Qt::AlignLeft},
            {QStringLiteral("Osoba"), Druh::Text, {}, 0.8}},
        *m);
    // Only the texts are measured: the number columns are already as wide
    // as the widest value their fields can hold.
    QStringList seznam;
    for (const DenSestavy& den : dny)
        for (const RadekSestavy& r : den.radky)
            sloupce->zmer(texty(seznam, r));
    sloupce->rozvrhni();

    Sestava::Pruh zahlavi;
    double y = 0;
    zahlavi.text(0, y, w, velky, QStringLiteral("Seznam finančních operací"), Pismo::Velke, Qt::AlignCenter);
    y += velky;
    zahlavi.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - Peněženka)"), Pismo::Normalni, Qt::AlignCenter);
    y += radek;
    zahlavi.text(0, y, w, radek, QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes));
    y += radek * 1.5;
    sloupce->nadpisy(zahlavi, y);
    y += tucny + 1;
    zahlavi.cara(0, y, w, y);
    zahlavi.vyska = y + 2;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    rozvrh.setPatickaStran(radek, w);

    // One item a day: its date heading and its entries.
    return rozvrh.dokonciLine(
        int(dny.size()), [dny, m, sloupce, tucny, w, seznam](int i, Sestava::Rozvrh& r, bool jenVysky) mutable {
            const DenSestavy& den = dny.at(i); // at(): the list is shared, never copied
            Sestava::Pruh hlavicka;
            hlavicka.vyska = tucny;
            hlavicka.text(0, 0, sloupce->sirka(Datum), tucny, kratkeDatum(den.datum), Pismo::Tucne);
            Sestava::Pruh pokracovani;
            pokracovani.vyska = tucny;
            pokracovani.text(0, 0, w, tucny, Sestava::Rozvrh::pokracovani(kratkeDatum(den.datum)), Pismo::Tucne);
            r.pridejSkupinu(hlavicka, pokracovani);
            for (const RadekSestavy& radek : den.radky) {
                if (jenVysky) {
                    Sestava::Pruh p;
                    p.vyska = sloupce->vyska(texty(seznam, radek));
                    r.pridej(p);
                } else {
                    r.pridej(sloupce->radek(hodnoty(radek)));
                }
            }
        });
}

} // namespace Penezenka
