/*
 * Builds the page description that EnergiePanel hands to its base class and EnergieModul registers
 * with the module. It is plain data: a fresh value is filled on each call and returned, with no
 * shared state, so a change here reaches both.
 */
#include "EnergieStranka.h"
#include "EnergieData.h"

StrankaPopis energieStranka()
{
    using namespace EnergiePrikaz;
    StrankaPopis p;
    p.id = QStringLiteral("Energie");
    p.nazev = QStringLiteral("Energie");
    p.panel = QStringLiteral("EnergiePanel");
    // Both names have to match the datasets EnergieModul registers; the dialogs also ask for "E1"
    // by name.
    p.datasetMrizky = QStringLiteral("E");
    p.datasetProhledavani = QStringLiteral("E1");
    p.razeniKlic = Energie::kRazeni;
    p.kriteria = {QStringLiteral("datum odečtu"), QStringLiteral("druh energie"), QStringLiteral("spotřeba")};
    p.sloupce = {{QStringLiteral("Datum"), QStringLiteral("DATUM"), 70, true},
                 {QString(), QString()},
                 {QStringLiteral("Druh energie"), QStringLiteral("ENERGIE"), 340},
                 {QStringLiteral("Spotřeba"), QStringLiteral("SPOTREBA"), 105, false, true},
                 {QStringLiteral("Cena za jednotku"), QStringLiteral("CENA"), 0},
                 {QStringLiteral("Platba za zařízení"), QStringLiteral("PEVNA"), 0},
                 {QStringLiteral("Zaplacené zálohy"), QStringLiteral("ZALOHA"), 0}};
    p.razeni = {{QStringLiteral("1"), QStringLiteral("DATUM"), QStringLiteral("řazeno dle data"),
                 QStringLiteral("Řadit dle data")},
                {QStringLiteral("2"), QStringLiteral("ENERGIE"), QStringLiteral("řazeno dle energie"),
                 QStringLiteral("Řadit dle energie")},
                {QStringLiteral("3"), QStringLiteral("SPOTREBA"), QStringLiteral("řazeno dle spotřeby"),
                 QStringLiteral("Řadit dle spotřeby")}};
    // Repeats the captions of p.razeni word for word, so a renamed sort has to change in both
    // lists.
    p.razeniTlacitka = {QStringLiteral("Řadit dle data"), Stranka::kZrusitVyber, Stranka::kProvestVyber,
                        QStringLiteral("Řadit dle energie"), QStringLiteral("Řadit dle spotřeby")};
    p.ctvrtaSkupina = QStringLiteral("Statistika");
    // EnergiePanel::dialogCtvrty compares these identifiers; a command added here without a branch
    // there gets nullptr instead of a dialog.
    p.ctvrte = {{kMesicni, QStringLiteral("Měsíční spotřeba")},
                {kRocni, QStringLiteral("Roční spotřeba")},
                {kObdobi, QStringLiteral("Vybrané období")}};
    p.ctvrtePopup = {QStringLiteral("Vybrané období"), Stranka::kOddelovac, QStringLiteral("Měsíční spotřeba"),
                     QStringLiteral("Roční spotřeba")};
    return p;
}
