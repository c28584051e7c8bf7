/*
 * Assembles the complete description of the wallet page as one value: data sources, search
 * criteria, grid columns, sort orders, buttons and the fourth command group. Nothing is read or
 * opened here. Each call builds a new object; the module record keeps one and PenezenkaPanel hands
 * another to its base class.
 */
#include "PenezenkaStranka.h"
#include "PenezenkaData.h"

StrankaPopis penezenkaStranka()
{
    using namespace PenezenkaPrikaz;
    StrankaPopis p;
    p.id = QStringLiteral("Penezenka");
    p.nazev = QStringLiteral("Peněženka");
    p.panel = QStringLiteral("PenezenkaPanel");
    p.datasetMrizky = QStringLiteral("P");
    p.datasetProhledavani = QStringLiteral("P1");
    p.razeniKlic = Penezenka::kRazeni;
    p.kriteria = {QStringLiteral("datum"), QStringLiteral("částka"), QStringLiteral("text"), QStringLiteral("osoba")};
    p.sloupce = {{QStringLiteral("Datum"), QStringLiteral("DATUM"), 75, true},
                 {QString(), QString()},
                 {QStringLiteral("Textový popis"), QStringLiteral("POPIS"), 110},
                 {QString(), QString()},
                 {QStringLiteral("Podrobný popis"), QStringLiteral("POZNAMKA"), 95},
                 {QString(), QString()},
                 {QStringLiteral("Částka"), QStringLiteral("CASTKA"), 65, true},
                 {QString(), QString()},
                 {QStringLiteral("Osoba"), QStringLiteral("OSOBA"), 80}};
    // Each order holds its key, the table field, the status text and the button caption. The
    // caption recurs in razeniTlacitka, and the status text of order "1" is set again by the
    // PenezenkaPanel constructor, so a wording changed here has to be changed there too.
    p.razeni = {{QStringLiteral("1"), QStringLiteral("DATUM"), QStringLiteral("řazeno dle datumu"),
                 QStringLiteral("Řadit dle datumu")},
                {QStringLiteral("2"), QStringLiteral("CASTKA"), QStringLiteral("řazeno dle částky"),
                 QStringLiteral("Řadit dle částky")},
                {QStringLiteral("3"), QStringLiteral("POPIS"), QStringLiteral("řazeno dle textu"),
                 QStringLiteral("Řadit dle textu")},
                {QStringLiteral("4"), QStringLiteral("OSOBA"), QStringLiteral("řazeno dle osoby"),
                 QStringLiteral("Řadit dle osoby")}};
    p.razeniTlacitka = {QStringLiteral("Řadit dle datumu"),
                        QStringLiteral("Řadit dle částky"),
                        QStringLiteral("Řadit dle textu"),
                        Stranka::kZrusitVyber,
                        Stranka::kProvestVyber,
                        QStringLiteral("Řadit dle osoby")};
    p.ctvrtaSkupina = QStringLiteral("Statistika a tisk");
    // The first two ids are the page's own and are told apart in PenezenkaPanel::dialogCtvrty,
    // which answers an id it does not know with nullptr; a command added here needs a branch
    // there.
    p.ctvrte = {{kMesicni, QStringLiteral("Měsíční pohyby")},
                {kRocni, QStringLiteral("Roční pohyby")},
                {Stranka::Id::kNahled, QStringLiteral("Náhled")},
                {Stranka::Id::kTisk, QStringLiteral("Tisk"), StavPrikazu::Druh::CtvrtaVzdy}};
    p.ctvrtePopup = {QStringLiteral("Měsíční pohyby"), QStringLiteral("Roční pohyby"), Stranka::kOddelovac,
                     QStringLiteral("Náhled"), QStringLiteral("Tisk")};
    return p;
}
