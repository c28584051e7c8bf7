#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Dataset;
class QCollator;

// Short date "d.M.yyyy" (15.6.2004); empty for an empty date.
QString kratkeDatum(const QDate& date);
// Reads "d.M.yyyy" (also with leading zeros); an invalid date for anything else.
QDate ctiDatum(const QString& text);

// Amount in the Czech form: decimal comma, optional minus, shortest form,
// no thousands separator ("1250,5", "-80").
QString castkaText(double value);
// Reads a typed amount ("1250,5", "-80", " 3.5 "). Returns nothing and sets
// *error to a Czech message if the text is no number.
std::optional<double> ctiCastku(const QString& text, QString* error = nullptr);

// Whole days of a minus whole days of b.
int rozdilDnu(const QDate& a, const QDate& b);

// Every distinct non-empty value of one field, read in the order of that
// field: numbers as amount text, dates as d.M.yyyy. Sets the dataset's order
// to the field; the dataset must be open.
QStringList ruzneHodnoty(Dataset& dataset, const QString& field);

// Text order of the program (Czech: "ch" after "h").
const QCollator& czechCollator();

// The file of that name inside folder, matched without regard to letter case
// ("Penezenka.dbf" finds "penezenka.dbf"); folder/name when there is none.
QString najdiSoubor(const QString& folder, const QString& name);

// The one clock that says what day it is. Tests set it.
namespace Hodiny {
QDate dnes();
void nastavDnes(const QDate& date); // an invalid date returns to the system clock
} // namespace Hodiny
