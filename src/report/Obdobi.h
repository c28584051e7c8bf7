#pragma once

#include "Filter.h"

#include <QDate>
#include <QString>

namespace Sestava {

// The optional date restriction of the account, wallet and car reports:
// one year, one day, or a range with both ends included.
struct Obdobi
{
    enum class Volba
    {
        Rok,
        Datum,
        Rozmezi
    };
    bool vybrano = false; // "Vybrat specifické datum" ticked
    Volba volba = Volba::Rok;
    QString rok; // as typed into the year list
    QDate datum, od, do_;
};

// The years the year list offers.
constexpr int kPrvniRok = 2000;
constexpr int kPosledniRok = 2050;

// The year of the typed text; 0 for text that is no year (empty, "0").
int rokObdobi(const Obdobi& obdobi);

// Whether the report may run: always without a restriction; with one, when
// the chosen option is complete: a year, a date, or two dates with "od" not
// later than "do". A date entry holding text that is no date is incomplete.
bool jeUplne(const Obdobi& obdobi);

// The condition on the date field `pole`; none without a restriction or for
// an incomplete choice.
Filter filtr(const Obdobi& obdobi, QByteArrayView pole);

// How the car's fuel report names the period: "bez výběru", "rok 2004",
// "den 1.2.2004", "rozmezí 1.2.2004 - 3.4.2004".
QString popis(const Obdobi& obdobi);

} // namespace Sestava
