#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Metriky.h"
#include "Sestava.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The warranty report "Abecední seznam spotřebičů": every warranty under
// its description, with the items the user chose.
namespace Zaruky {

// The optional items of the print options; the description always prints.
struct VolbySestavy
{
    bool datum = false;   // "Datum pořízení"
    bool zaruka = false;  // "Datum záruky"
    bool cena = false;    // "Pořizovací cena"
    bool ulozeni = false; // "Místo uložení ZL"
    bool opravy = false;  // "Záruční opravy"
};

struct OpravaSestavy
{
    QString popis;
    std::optional<Castka> cena; // nothing for an empty field
};

struct ZarukaSestavy
{
    QString nazev;
    QDate datum, zaruka;
    std::optional<Castka> cena;
    QString ulozeni;
    QList<OpravaSestavy> opravy; // the non-empty ones of OP1N ... OP5N, in that order
};

// Reads zaruky.dbf of the data folder through a cursor of its own, in NAZEV
// order, without the page's filter. Nothing (and *error) when the table
// cannot be read.
std::optional<QList<ZarukaSestavy>> nactiSestavu(const QString& slozkaDat, DataError* error = nullptr);

// The chosen items of the detail line, each as its label and value
// ("Pořízení :", "1.2.2004"), in the order of the options; empty when none
// of the four is chosen.
QList<QPair<QString, QString>> polozkyRadku(const ZarukaSestavy& zaruka, const VolbySestavy& volby);

// Lays the report out: the page header, a group header each time NAZEV
// changes, the packed detail line, the repairs block, the page footer.
// An empty list still gives one page with header and footer.
Sestava::Dokument rozvrhniSestavu(const QList<ZarukaSestavy>& zaruky, const VolbySestavy& volby, const QDate& dnes,
                                  Sestava::Metriky& metriky);

} // namespace Zaruky
