#pragma once

#include "Dataset.h"
#include "Katalog.h"

#include <QString>

#include <optional>

// The one data module: every dataset of the program by its name. Pages and
// dialogs point a dataset at the data folder and open it when they need it.
class TDataModule1
{
public:
    explicit TDataModule1(const QString& dataFolder);
    ~TDataModule1();

    QString dataFolder() const { return m_dataFolder; }

    Dataset Ucty{QStringLiteral("Ucty"), Katalog::kUcty};
    Dataset Auta{QStringLiteral("Auta"), Katalog::kAuta};
    Dataset U{QStringLiteral("U")};   // the chosen account's movements: page grid
    Dataset U1{QStringLiteral("U1")}; // same file: scans
    Dataset P{QStringLiteral("P"), Katalog::kPenezenka};
    Dataset P1{QStringLiteral("P1"), Katalog::kPenezenka};
    Dataset A{QStringLiteral("A")};   // the chosen car's logbook: page grid
    Dataset A1{QStringLiteral("A1")}; // same file: scans
    Dataset R{QStringLiteral("R"), Katalog::kRodina};
    Dataset R1{QStringLiteral("R1"), Katalog::kRodina};
    Dataset Z{QStringLiteral("Z"), Katalog::kZaruky};
    Dataset Z1{QStringLiteral("Z1"), Katalog::kZaruky};
    Dataset E{QStringLiteral("E"), Katalog::kEnergie};
    Dataset E1{QStringLiteral("E1"), Katalog::kEnergie};
    Dataset Pom{QStringLiteral("Pom"), Katalog::kPomocna};
    Dataset Table1{QStringLiteral("Table1"), Katalog::kUzivatele}; // users

    // Every dataset, for closing them all (a restore replaces the files).
    QList<Dataset*> vsechny();
    void zavriVse();

    // Points U and U1 at an account's movement table, A and A1 at a car's
    // logbook. Refuses names that would leave the data folder.
    bool nastavUcet(const QString& cislo, DataError* error = nullptr);
    bool nastavAuto(const QString& spz, DataError* error = nullptr);

    // Passes a computed total through a numeric field of the scratch table
    // and returns the stored text ("1234,57", "0"). The total is rounded to
    // the field's decimals, half away from zero, on the exact value. The
    // table is empty again afterwards. Nothing on error (and *error set).
    std::optional<QString> mezisoucet(const char* pole, Castka hodnota, DataError* error = nullptr);

private:
    QString m_dataFolder;
};
