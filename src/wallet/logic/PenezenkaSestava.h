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

// The wallet report "Seznam finančních operací": the entries grouped by
// date, for all dates or for the chosen period.
namespace Penezenka {

struct RadekSestavy
{
    QDate datum;
    QString popis;
    QString poznamka;
    std::optional<Castka> castka; // nothing for an empty field
    QString osoba;
};

// The entries of one date, in the order they were read.
struct DenSestavy
{
    QDate datum; // invalid for entries without a date
    QList<RadekSestavy> radky;
};

// Reads Penezenka.dbf of the data folder through a cursor of its own, in
// DATUM order, restricted to the period; the page's order and filter do not
// apply. An entry with neither DATUM nor CASTKA is left out. Entries of one
// date come under one day. Nothing (and *error) when the table cannot be read.
std::optional<QList<DenSestavy>> nactiSestavu(const QString& slozkaDat, const Kriterium::Obdobi& obdobi,
                                               DataError* error = nullptr);

// Groups rows already in date order: a new day each time the date changes.
// Rows with neither date nor amount are left out.
QList<DenSestavy> seskup(QList<RadekSestavy> radky);

// Lays the report out: page header with the title, today's date and the
// column headings, a bold date line per day, one line per entry, and the
// page footer with the page number.
Sestava::Dokument rozvrhniSestavu(const QList<DenSestavy>& dny, const QDate& dnes, Sestava::Metriky& metriky);

} // namespace Penezenka
