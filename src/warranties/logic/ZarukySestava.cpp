#include "ZarukySestava.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "ZarukyLogika.h"

namespace Zaruky {

namespace {
using Sestava::Pismo;

constexpr double kOdsazeni = 6;   // details stand under the description, indented (mm)
constexpr double kMezera = 1.5;   // between a label and its value
constexpr double kOddeleni = 6;   // between two packed items
constexpr double kCenaS = 30;     // the repair's cost, right-aligned before "Kč"
constexpr double kKcS = 7;
} // namespace

std::optional<QList<ZarukaSestavy>> nactiSestavu(const QString& slozkaDat, DataError* error)
{
    Dataset sestava(QStringLiteral("ZarukySestava"), Katalog::kZaruky);
    sestava.setFolder(slozkaDat);
    if (!sestava.open(error) || !sestava.setOrder(QStringLiteral("NAZEV"), error))
        return std::nullopt;
    const DbfTable& t = *sestava.table();
    const int nazev = t.fieldIndex("NAZEV"), datum = t.fieldIndex("DATUM"), zaruka = t.fieldIndex("ZARUKA"),
              cena = t.fieldIndex("CENA"), ulozeni = t.fieldIndex("ULOZENI");
    int popisy[kOprav], ceny[kOprav];
    for (int n = 1; n <= kOprav; ++n) {
        popisy[n - 1] = t.fieldIndex(polePopisuOpravy(n));
        ceny[n - 1] = t.fieldIndex(poleCenyOpravy(n));
    }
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
            if (!popis.trimmed().isEmpty())
                z.opravy.append({popis, castka(row, ceny[i])});
        }
        out.append(std::move(z));
    });
    sestava.close();
    return out;
}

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
    zahlavi.vyska = y + 2;

    Sestava::Rozvrh rozvrh;
    rozvrh.setZahlavi(zahlavi);
    rozvrh.setPaticka(
        [radek, w](int strana) {
            Sestava::Pruh p;
            p.vyska = radek + 2;
            p.text(0, 2, w / 2, radek, QStringLiteral("Stránka číslo : ") + QString::number(strana));
            p.text(w / 2, 2, w / 2, radek, QStringLiteral("Orvanta"), Pismo::Normalni,
                   Qt::AlignRight | Qt::AlignVCenter);
            return p;
        },
        radek + 2);

    const double cenaX = w - kKcS - kCenaS - 1;
    bool prvni = true;
    QString posledni;
    for (const ZarukaSestavy& z : zaruky) {
        if (prvni || z.nazev != posledni) {
            Sestava::Pruh hlavicka;
            hlavicka.vyska = tucny;
            hlavicka.drzSeDalsim = true;
            hlavicka.text(0, 0, w, tucny, z.nazev, Pismo::Tucne);
            rozvrh.pridej(hlavicka);
            prvni = false;
            posledni = z.nazev;
        }

        // Packed from the left: an item not chosen leaves no gap.
        Sestava::Pruh detail;
        double x = kOdsazeni;
        for (const auto& [stitek, hodnota] : polozkyRadku(z, volby)) {
            const double s = m.sirka(stitek);
            detail.text(x, 0, qMax(0.0, w - x), radek, stitek);
            x += s + kMezera;
            const double h = hodnota.isEmpty() ? 0 : m.sirka(hodnota);
            if (!hodnota.isEmpty())
                detail.text(x, 0, qMax(0.0, w - x), radek, hodnota);
            x += h + kOddeleni;
        }
        if (!detail.texty.isEmpty())
            detail.vyska = radek;
        rozvrh.pridej(detail);

        if (volby.opravy && !z.opravy.isEmpty()) {
            Sestava::Pruh opravy;
            double yo = 0;
            opravy.text(kOdsazeni, yo, w - kOdsazeni, radek, QStringLiteral("Záruční opravy :"));
            yo += radek;
            for (const OpravaSestavy& o : z.opravy) {
                opravy.text(kOdsazeni + 2, yo, 4, radek, QStringLiteral("-"));
                opravy.text(kOdsazeni + 6, yo, cenaX - kOdsazeni - 8, radek, o.popis);
                if (o.cena) {
                    opravy.text(cenaX, yo, kCenaS, radek, o.cena->text(), Pismo::Normalni,
                                Qt::AlignRight | Qt::AlignVCenter);
                    opravy.text(w - kKcS, yo, kKcS, radek, QStringLiteral("Kč"));
                }
                yo += radek;
            }
            opravy.vyska = yo;
            rozvrh.pridej(opravy);
        }
    }
    return rozvrh.dokonci();
}

} // namespace Zaruky
