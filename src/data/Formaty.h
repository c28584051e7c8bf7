#pragma once

#include <QDate>
#include <QString>

class QCollator;

// How dates and text are shown, read and ordered. Amounts are Castka's.

// Short date "d.M.yyyy" (15.6.2004); empty for an empty date.
QString kratkeDatum(const QDate& date);

// Reads a typed date "d.M.yyyy", also with leading zeros. A two-digit year
// lies in the hundred years from 80 years before to 19 years after today's
// year (Hodiny::dnes()): in 2026 "15.3.85" is 1985, "1.1.45" 2045 and
// "1.1.46" 1946. Returns the date as read (so a field can show the
// expanded year), or an invalid date and *chyba set to a Czech message: for
// a one- or three-digit year, a day that does not exist, or anything else
// that is no date. Empty text is no date and no error (*chyba stays empty).
QDate ctiDatum(const QString& text, QString* chyba = nullptr);

// Whole days of a minus whole days of b.
int rozdilDnu(const QDate& a, const QDate& b);

// Text order of the program (Czech: "ch" after "h", case ignored).
const QCollator& czechCollator();
