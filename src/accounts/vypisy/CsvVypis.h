#pragma once

#include "Vypis.h"

#include <QStringList>

// A CSV statement: every bank writes its own columns, so the reader follows
// a mapping that is first guessed from the file and then corrected by the
// user and remembered per account.
namespace Vypis {

struct MapovaniCsv
{
    Kodovani kodovani = Kodovani::Utf8;
    QChar oddelovac = QLatin1Char(';');
    QChar desetinna = QLatin1Char(',');
    int zahlavi = 1;   // leading rows that are not movements
    int datum = -1;    // column index, -1: none
    int castka = -1;   // one signed amount column; -1 when a debit/credit pair is used
    int debet = -1;    // the pair: a debit counts as an expense whatever its sign
    int kredit = -1;
    QList<int> popis;  // joined by ", " into the message
    int poznamka = -1;

    bool operator==(const MapovaniCsv&) const = default;
    // One line for the settings file, and back; nothing for a line that is not one.
    QString text() const;
    static std::optional<MapovaniCsv> zTextu(const QString& text);
};

// The cells of the file's rows under the mapping's encoding and separator
// (quotes as RFC 4180 writes them: "" inside a quoted cell is one "), each
// with the line it starts on.
struct RadekCsv
{
    int radek = 0;
    QStringList bunky;
};
QList<RadekCsv> bunkyCsv(const QByteArray& data, Kodovani kodovani, QChar oddelovac);

// Encoding, separator, decimal mark, header rows and columns guessed from
// the content; a column a header names ("Datum", "Částka", "Debet",
// "Kredit", "Zpráva", ...) wins over a guess from the values.
MapovaniCsv odhadniCsv(const QByteArray& data);

// The captions of the columns: the last header row's cells, else "Sloupec 1", ...
QStringList sloupceCsv(const QList<RadekCsv>& radky, const MapovaniCsv& m);

// What the mapping misses (a date column, an amount or a pair), or empty.
QString overMapovani(const MapovaniCsv& m);

Vysledek ctiCsv(const QByteArray& data, const MapovaniCsv& m);

} // namespace Vypis
