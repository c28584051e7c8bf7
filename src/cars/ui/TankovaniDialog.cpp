/*
 * Translates the chosen month or year into a date range and fetches the fuel total and litre price
 * for it.
 */
#include "TankovaniDialog.h"

#include <QDate>

#include "AutaLogika.h"
#include "Kniha.h"
#include "Okna.h"
#include "TDataModule1.h"

TankovaniDialog::TankovaniDialog(const QString& jmeno, bool mesicni, QWidget* parent)
    : StatistikaObdobiDialog(jmeno, QStringLiteral("Automobil"), {}, mesicni, parent,
                             {QStringLiteral("Měsíční tankování"), QStringLiteral("Průměrná cena za 1 litr :")})
{
}

std::optional<QStringList> TankovaniDialog::hodnoty(int mesic, int rok, DataError* error)
{
    // Month 0 means the whole year: 2024 gives 1 January to 31 December.
    const QDate od(rok, mesic ? mesic : 1, 1);
    const QDate do_ = mesic ? QDate(rok, mesic, Kniha::posledniDen(mesic, rok)) : QDate(rok, 12, 31);
    const std::optional<Auta::Tankovani> t = Auta::tankovani(*Okna::data(), od, do_, error);
    if (!t)
        return std::nullopt;
    // soucet() and cena() read positions 0 and 1, so keep this order.
    return QStringList{t->soucet, t->cena};
}
