#pragma once

#include "StatistikaObdobiDialog.h"

// What the monthly and yearly refuelling statistics share ("Statistika"
// under "Automobil"): the period inputs of the ledger's statistics above
// the litres with their cost and the average price of a litre.
class TankovaniDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    QString soucet() const { return vysledky().value(0); }
    QString cena() const { return vysledky().value(1); }

protected:
    TankovaniDialog(const QString& jmeno, bool mesicni, QWidget* parent);
    // The fuel bought in the month (1..12) or, for 0, the whole year.
    std::optional<QStringList> hodnoty(int mesic, int rok, DataError* error) override;
};
