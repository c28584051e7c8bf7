#pragma once

#include "Dataset.h"
#include "Katalog.h"

#include <QString>

// The main window's own four datasets behind the home page lists,
// independent of the module pages' datasets.
class DomovskeTabulky
{
public:
    explicit DomovskeTabulky(const QString& dataFolder);

    Dataset Table1{QStringLiteral("Table1"), Katalog::kUcty};      // order CISLO
    Dataset Table2{QStringLiteral("Table2"), Katalog::kPenezenka}; // order DATUM
    Dataset Table3{QStringLiteral("Table3"), Katalog::kAuta};      // order SPZ
    Dataset Table4{QStringLiteral("Table4"), Katalog::kRodina};    // order OSOBA

    enum class Kam
    {
        Prvni,
        Posledni
    };
    // Closes and reopens the four in their orders and moves each to its
    // first or last record. Stops at the first table that cannot be opened.
    bool otevri(Kam kam, DataError* error = nullptr);
    void zavri();

    // Record counts in the order accounts, wallet, cars, family.
    int pocetUctu() const { return Table1.recordCount(); }
    int pocetPenezenka() const { return Table2.recordCount(); }
    int pocetAut() const { return Table3.recordCount(); }
    int pocetClenu() const { return Table4.recordCount(); }
};
