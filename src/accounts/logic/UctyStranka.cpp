/*
 * Fills one StrankaPopis with what sets this page apart: its datasets, columns, sort orders,
 * criteria and commands. It is data only; no table is opened and no command is run here, and the
 * commands are told apart by their identifiers.
 */
#include "UctyStranka.h"
#include "UctyData.h"

StrankaPopis uctyStranka()
{
    using namespace UctyPrikaz;
    StrankaPopis p;
    p.id = QStringLiteral("Ucty");
    p.nazev = QStringLiteral("Účty");
    p.panel = QStringLiteral("UctyPanel");
    p.datasetMrizky = QStringLiteral("U");
    p.datasetProhledavani = QStringLiteral("U1");
    p.razeniKlic = Ucty::kRazeni;
    p.kriteria = {QStringLiteral("datum"), QStringLiteral("částka"), QStringLiteral("text")};
    p.sloupce = {{QStringLiteral("Datum"), QStringLiteral("DATUM"), 80, true},
                 {QString(), QString()},
                 {QStringLiteral("Textový popis"), QStringLiteral("POPIS"), 280},
                 {QStringLiteral("Částka"), QStringLiteral("CASTKA"), 90, true}};
    // Each order pairs its key with the column it sorts by, so DATUM is "1", CASTKA "2" and POPIS
    // "3".
    p.razeni = {{QStringLiteral("1"), QStringLiteral("DATUM"), QStringLiteral("řazeno dle datumu"),
                 QStringLiteral("Řadit dle datumu")},
                {QStringLiteral("2"), QStringLiteral("CASTKA"), QStringLiteral("řazeno dle částky"),
                 QStringLiteral("Řadit dle částky")},
                {QStringLiteral("3"), QStringLiteral("POPIS"), QStringLiteral("řazeno dle textu"),
                 QStringLiteral("Řadit dle textu")}};
    p.razeniTlacitka = {QStringLiteral("Řadit dle datumu"), QStringLiteral("Řadit dle částky"),
                        QStringLiteral("Řadit dle textu"), Stranka::kZrusitVyber, Stranka::kProvestVyber};
    // A statement is read into the chosen account.
    p.nastrojeStranky = {{kImport, QStringLiteral("Importovat výpis…"), StavPrikazu::Druh::CtvrtaVzdy}};
    p.ctvrtaSkupina = QStringLiteral("Statistika a tisk");
    // The first two identifiers are this page's own, the preview and print ones come from
    // Stranka::Id. Tisk carries CtvrtaVzdy as the import does; the other three keep the default
    // kind.
    p.ctvrte = {{kMesicni, QStringLiteral("Měsíční pohyby")},
                {kRocni, QStringLiteral("Roční pohyby")},
                {Stranka::Id::kNahled, QStringLiteral("Náhled")},
                {Stranka::Id::kTisk, QStringLiteral("Tisk"), StavPrikazu::Druh::CtvrtaVzdy}};
    // The captions repeat those of p.ctvrte in the same order, so a caption changed there is
    // changed here too.
    p.ctvrtePopup = {QStringLiteral("Měsíční pohyby"), QStringLiteral("Roční pohyby"), Stranka::kOddelovac,
                     QStringLiteral("Náhled"), QStringLiteral("Tisk")};
    p.maKryt = true;
    return p;
}
