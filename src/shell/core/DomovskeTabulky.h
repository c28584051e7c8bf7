#pragma once

#include "Dataset.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// The main window's own datasets behind the home page lists, independent of
// the module pages' datasets: one for each module that has a home list.
class DomovskeTabulky
{
public:
    explicit DomovskeTabulky(const QString& dataFolder);

    // The datasets of the registered modules' home lists.
    void deklaruj();
    Dataset& pridej(const QString& jmeno, const QString& tabulka, const QString& razeni);
    Dataset* dataset(const QString& jmeno) const; // nullptr for a name nobody declared
    QList<Dataset*> vsechny() const;              // in the order declared

    enum class Kam
    {
        Prvni,
        Posledni
    };
    // Closes and reopens all in their orders and moves each to its first or
    // last record. Stops at the first table that cannot be opened.
    bool otevri(Kam kam, DataError* error = nullptr);
    void zavri();

private:
    QString m_slozka;
    std::vector<std::unique_ptr<Dataset>> m_datasety;
};
