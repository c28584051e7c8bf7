#pragma once

#include "Castka.h"
#include "Filter.h"

#include <QString>

#include <optional>

namespace Kriterium {

// The amount criterion: a numeric field greater than, equal to or less than
// an amount typed in the Czech form ("1234,5", "-20").
struct Porovnani
{
    enum class Operator
    {
        Vetsi,
        Rovno,
        Mensi
    };
    bool vybrano = false; // the criterion's tick box
    Operator op = Operator::Rovno;
    QString castka; // as typed
};

// Always true without the tick; with it, once an amount is typed. Whether
// it is a number is told only by filtr(), so the dialog can say why not.
bool jeUplne(const Porovnani& porovnani);

// The typed amount, compared as the exact value it reads as; nothing for
// text that is no number.
std::optional<Castka> hodnota(const Porovnani& porovnani);

// The condition on the numeric field `pole`: none without the tick, nothing
// when the amount is no number.
std::optional<Filter> filtr(const Porovnani& porovnani, QByteArrayView pole);

// The description line: the amount as typed with the unit after it and the
// operator before it unless it is "=": "> 5 Kč", "5 Kč", "< 5 Kč". An empty
// unit adds nothing: "> 5".
QString popis(const Porovnani& porovnani, const QString& jednotka);

} // namespace Kriterium
