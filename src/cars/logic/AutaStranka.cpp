/*
 * Builds, as a plain value, the description from which the logbook page is set up: datasets, grid
 * columns, sort orders, buttons and the fourth command group. Nothing is opened or drawn here, and
 * a new copy is made on every call. AutaPanel passes one copy to its base class and later looks up
 * the saved sort order in it, while modul() stores another in the module's entry.
 */
#include "AutaStranka.h"
#include "AutaData.h"

StrankaPopis autaStranka()
{
    using namespace AutaPrikaz;
    StrankaPopis p;
    p.id = QStringLiteral("Auta");
    p.nazev = QStringLiteral("Automobil");
    p.panel = QStringLiteral("AutaPanel");
    // The grid shows A; A1 is a second cursor that otevriAuto points at the same file, so totals
    // and value lists can be read without moving the grid's row.
    p.datasetMrizky = QStringLiteral("A");
    p.datasetProhledavani = QStringLiteral("A1");
    p.razeniKlic = Auta::kRazeni;
    p.kriteria = {QStringLiteral("datum"), QStringLiteral("řidič"), QStringLiteral("popis")};
    // Entries with neither heading nor field sit between data columns, so a column's index is not
    // its field's rank: KM is the fourth field but has index 5.
    const QString nic;
    p.sloupce = {{QStringLiteral("Datum od"), QStringLiteral("DATUM"), 0, true},
                 {nic, nic},
                 {QStringLiteral("Datum do"), QStringLiteral("DATUM_DO"), 0, true},
                 {nic, nic},
                 {QStringLiteral("Textový popis"), QStringLiteral("POPIS"), 195},
                 {QStringLiteral("Ujeté km"), QStringLiteral("KM"), 65},
                 {nic, nic},
                 {QStringLiteral("Řidič"), QStringLiteral("OSOBA"), 76},
                 {QStringLiteral("Čas od"), QStringLiteral("CAS"), 45, true},
                 {nic, nic},
                 {QStringLiteral("Čas do"), QStringLiteral("CAS_DO"), 45, true},
                 {nic, nic},
                 {QStringLiteral("Tank. l"), QStringLiteral("TANKOVANI"), 55},
                 {nic, nic},
                 {QStringLiteral("Tank. Kč"), QStringLiteral("CENA"), 60},
                 {nic, nic},
                 {QStringLiteral("Ostatní náklady - popis"), QStringLiteral("OSTATNI"), 205},
                 {QStringLiteral("Ostatní Kč"), QStringLiteral("OSTATNI_C"), 65}};
    // With "2" saved, otevriAuto orders A by KM and shows "řazeno dle ujet. km".
    p.razeni = {{QStringLiteral("1"), QStringLiteral("DATUM"), QStringLiteral("řazeno dle datumu"),
                 QStringLiteral("Řadit dle datumu")},
                {QStringLiteral("2"), QStringLiteral("KM"), QStringLiteral("řazeno dle ujet. km"),
                 QStringLiteral("Řadit dle ujet. km")},
                {QStringLiteral("3"), QStringLiteral("OSOBA"), QStringLiteral("řazeno dle řidiče"),
                 QStringLiteral("Řadit dle řidiče")},
                {QStringLiteral("4"), QStringLiteral("POPIS"), QStringLiteral("řazeno dle textu"),
                 QStringLiteral("Řadit dle textu")}};
    // The positions differ from p.razeni: "Řadit dle textu" is fourth there but sixth here, after
    // the two selection buttons.
    p.razeniTlacitka = {QStringLiteral("Řadit dle datumu"),
                        QStringLiteral("Řadit dle ujet. km"),
                        QStringLiteral("Řadit dle řidiče"),
                        Stranka::kZrusitVyber,
                        Stranka::kProvestVyber,
                        QStringLiteral("Řadit dle textu")};
    p.ctvrtaSkupina = QStringLiteral("Statistika a tisk");
    // AutaPanel::dialogCtvrty compares these identifiers to pick the dialog; one added here
    // without a branch there yields nullptr.
    p.ctvrte = {{kMesicni, QStringLiteral("Měsíční tankování")},
                {kRocni, QStringLiteral("Roční tankování")},
                {kSpotreba, QStringLiteral("Průměrná spotřeba")},
                {Stranka::Id::kNahled, QStringLiteral("Náhled")},
                {Stranka::Id::kTisk, QStringLiteral("Tisk")}};
    p.ctvrtePopup = {QStringLiteral("Měsíční tankování"),
                     QStringLiteral("Roční tankování"),
                     QStringLiteral("Průměrná spotřeba"),
                     Stranka::kOddelovac,
                     QStringLiteral("Náhled"),
                     QStringLiteral("Tisk")};
    // vstupModulu puts the cover up and otevriAuto takes it off after both cursors have opened.
    p.maKryt = true;
    return p;
}
