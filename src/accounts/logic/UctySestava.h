#pragma once

#include "Castka.h"
#include "DataError.h"
#include "Metriky.h"
#include "Obdobi.h"
#include "Sestava.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The account report "Seznam finančních operací": one line per movement in
// date order, for all dates or for the chosen period; no totals.
namespace Ucty {

struct RadekSestavy
{
    QDate datum;
    QString popis;
    std::optional<Castka> castka; // nothing for an empty field
};

// Reads the movement table `tabulka` of the data folder through a cursor of
// its own in DATUM order, restricted to the period; the page's order and
// filter do not apply. A movement with neither date nor amount is left out.
std::optional<QList<RadekSestavy>> nactiSestavu(const QString& slozkaDat, const QString& tabulka,
                                                 const Kriterium::Obdobi& obdobi, DataError* error = nullptr);

// "Banka - č.ú: 123456/0800", the right-hand header text.
QString hlavickaUctu(const QString& banka, const QString& cislo);

// Lays the report out: page header with the title, today's date, the
// account and the column headings, one line per movement, and the footer
// with the page number.
Sestava::Dokument rozvrhniSestavu(const QList<RadekSestavy>& radky, const QDate& dnes, const QString& banka,
                                  const QString& cislo, Sestava::Metriky& metriky);

} // namespace Ucty
