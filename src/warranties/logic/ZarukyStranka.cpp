/*
 * Describes the warranties page as plain data: the datasets of the grid and the search, the filter
 * lines, columns, sort orders, buttons and popup entries. Nothing is opened or read here; the
 * filled description is simply returned to the caller.
 */
#include "ZarukyStranka.h"

#include "ZarukyLogika.h"
#include "ZarukyData.h"

StrankaPopis zarukyStranka()
{
    StrankaPopis p;
    p.id = QStringLiteral("Zaruky");
    p.nazev = QStringLiteral("Záruky");
    p.panel = QStringLiteral("ZarukyPanel");
    p.datasetMrizky = QStringLiteral("Z");
    p.datasetProhledavani = QStringLiteral("Z1");
    p.razeniKlic = Zaruky::kRazeni;
    // The fourth line tells when the home page's reminder chose the warranties ending soon.
    p.kriteria = {Zaruky::kKriteriumDatum, Zaruky::kKriteriumPopis, Zaruky::kKriteriumCena, Zaruky::kKriteriumKonec};
    p.sloupce = {{QStringLiteral("Pořízení"), QStringLiteral("DATUM"), 80, true},
                 {QString(), QString()},
                 {QStringLiteral("Název"), QStringLiteral("NAZEV"), 260},
                 {QStringLiteral("Záruka"), QStringLiteral("ZARUKA"), 80, true},
                 {QString(), QString()}};
    // Each order has its key, field, status text and command caption. The one by ZARUKA has an
    // empty caption, as no button offers it, yet its key "2" stays known. The one by CENA adds a
    // second spelling of its caption.
    p.razeni = {{QStringLiteral("1"), QStringLiteral("DATUM"), QStringLiteral("řazeno dle pořízení"),
                 QStringLiteral("Řadit dle pořízení")},
                {QStringLiteral("2"), QStringLiteral("ZARUKA"), QStringLiteral("řazeno dle záruky"), QString()},
                {QStringLiteral("3"), QStringLiteral("NAZEV"), QStringLiteral("řazeno dle popisu"),
                 QStringLiteral("Řadit dle popisu")},
                {QStringLiteral("4"), QStringLiteral("CENA"), QStringLiteral("řazeno dle poř. ceny"),
                 QStringLiteral("Řadit dle poř. ceny"), QStringLiteral("Řadit dle poř.ceny")}};
    // The three sort captions repeat those given in razeni, so a changed wording has to be changed
    // in both places.
    p.razeniTlacitka = {QStringLiteral("Řadit dle pořízení"), Stranka::kZrusitVyber, Stranka::kProvestVyber,
                        QStringLiteral("Řadit dle popisu"), QStringLiteral("Řadit dle poř. ceny")};
    p.ctvrtaSkupina = QStringLiteral("Tisk");
    p.ctvrte = {{Stranka::Id::kNahled, QStringLiteral("Náhled")}, {Stranka::Id::kTisk, QStringLiteral("Tisk")}};
    // The popup repeats the captions of the two commands above, without their ids.
    p.ctvrtePopup = {Stranka::kOddelovac, QStringLiteral("Náhled"), QStringLiteral("Tisk")};
    return p;
}
