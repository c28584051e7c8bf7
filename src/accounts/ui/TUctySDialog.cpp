/*
 * Supplies one month's figures to the shared period statistics dialog, which gets the four row
 * captions in the constructor.
 */
#include "TUctySDialog.h"

#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"

TUctySDialog::TUctySDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TUctySDialog"), QStringLiteral("Účty"),
                             QStringLiteral("Měsíční statistika"), true, parent,
                             {QStringLiteral("Příjmy"), QStringLiteral("Výdaje"), QStringLiteral("Měsíční bilance"),
                              QStringLiteral("Zústatek ke konci měsíce")})
{
}

std::optional<QStringList> TUctySDialog::hodnoty(int mesic, int rok, DataError* error)
{
    const std::optional<Ucty::Statistika> s = Ucty::mesicni(*Okna::data(), mesic, rok, error);
    if (!s)
        return std::nullopt;
    // The order has to match the captions in the constructor: income, expenses, the month's net
    // result, the balance at its end.
    return QStringList{s->prijmy, s->vydaje, s->bilance, s->zustatek};
}
