#pragma once

#include "Dataset.h"
#include "Katalog.h"

#include <QString>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The one data module: every dataset of the program by its name. The
// modules declare theirs at start-up; the data module keeps its own two, the
// scratch table and the users. Pages and dialogs point a dataset at the data
// folder and open it when they need it.
class TDataModule1
{
public:
    explicit TDataModule1(const QString& dataFolder);
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    QString dataFolder() const { return m_dataFolder; }

    // Declares a dataset: its name, its table file (empty for a table chosen
    // later, such as one account's movements) and its order. A name declared
    // twice keeps the first declaration.
    Dataset& pridej(const QString& jmeno, const QString& tabulka = {}, const QString& razeni = {});
    // The dataset of that name; nullptr when nobody declared it.
    Dataset* dataset(const QString& jmeno) const;
    // The same for a name the caller declared itself.
    Dataset& sada(const QString& jmeno) const;

    Dataset Pom{QStringLiteral("Pom"), Katalog::kPomocna};
    Dataset Table1{QStringLiteral("Table1"), Katalog::kUzivatele}; // users

    // Every dataset, the declared ones first.
    QList<Dataset*> vsechny();
    void zavriVse();

    // Points the named datasets at one table file of the data folder with
    // the layout it must have (an account's movements, a car's logbook).
    void nasmeruj(const QStringList& jmena, const QString& soubor, const QList<DbfFieldDef>& pole);

    // Passes a computed total through a numeric field of the scratch table
    // and returns the stored text ("1234,57", "0"). The total is rounded to
    // the field's decimals, half away from zero, on the exact value. The
    // table is empty again afterwards. Nothing on error (and *error set).
    std::optional<QString> mezisoucet(const char* pole, Castka hodnota, DataError* error = nullptr);

private:
    QString m_dataFolder;
    std::vector<std::unique_ptr<Dataset>> m_deklarovane; // in the order declared
};
