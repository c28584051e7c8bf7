#pragma once

#include "DataError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// CSV as LibreOffice Calc and Excel open it in a Czech locale: UTF-8 with a
// byte-order mark, ";" between cells, CRLF line ends, a header row. The
// values come already in the Czech form (decimal comma, dates d.M.yyyy).
namespace CsvZapis {

inline constexpr QByteArrayView kBom = "\xEF\xBB\xBF";

// One cell: quoted when it holds ";", a quote, a line break or blanks at
// an end (quotes doubled inside). A text a spreadsheet would take for a
// formula ("=", "+", "@", or "-" not starting a number) gets a leading "'",
// so opening the file never runs what a record holds.
QString bunka(const QString& hodnota);
// One line with its CRLF.
QByteArray radek(const QStringList& hodnoty);

// The whole file through QSaveFile: an existing file stays as it was when
// the write fails (false and *error naming the file).
bool zapis(const QString& cesta, const QStringList& hlavicka, const QList<QStringList>& radky,
           DataError* error = nullptr);

} // namespace CsvZapis
