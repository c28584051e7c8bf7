/*
 * Builds by value the description of the Rodina page: panel name, two dataset names, columns,
 * criteria, sort orders and buttons, which RodinaPanel hands to its base class.
 */
#include "RodinaStranka.h"
#include "RodinaData.h"

StrankaPopis rodinaStranka()
{
    StrankaPopis p;
    p.id = QStringLiteral("Rodina");
    p.nazev = QStringLiteral("Rodina");
    p.panel = QStringLiteral("RodinaPanel");
    p.datasetMrizky = QStringLiteral("R");
    p.datasetProhledavani = QStringLiteral("R1");
    p.razeniKlic = Rodina::kRazeni;
    p.kriteria = {QStringLiteral("jméno"), QStringLiteral("datum narození")};
    p.sloupce = {{QStringLiteral("Jméno"), QStringLiteral("OSOBA"), 240},
                 {QStringLiteral("Narozeniny"), QStringLiteral("NAROZENINY"), 90, true},
                 {QStringLiteral("Svátek"), QStringLiteral("SVATEK"), 90, true}};
    p.razeni = {{QStringLiteral("1"), QStringLiteral("OSOBA"), QStringLiteral("řazeno dle jména"),
                 QStringLiteral("Řadit dle jména")},
                {QStringLiteral("2"), QStringLiteral("NAROZENINY"), QStringLiteral("řazeno dle narození"),
                 QStringLiteral("Řadit dle narozenin")}};
    // The first two captions repeat the last text of the two entries in p.razeni word for word, so
    // change both places together.
    p.razeniTlacitka = {QStringLiteral("Řadit dle jména"), QStringLiteral("Řadit dle narozenin"), Stranka::kZrusitVyber,
                        Stranka::kProvestVyber};
    return p;
}
