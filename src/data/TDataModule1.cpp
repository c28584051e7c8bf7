/*
 * Owns the program's datasets and hands them out by name. Modules declare theirs through pridej,
 * which gives each the data folder; dataset searches those first and then the two built-in
 * members, and the other look-ups rest on it. Tables are opened on demand elsewhere, except in
 * mezisoucet, which opens and closes the scratch table itself.
 */
#include "TDataModule1.h"

#include "Katalog.h"

TDataModule1::TDataModule1(const QString& dataFolder) : m_dataFolder(dataFolder)
{
    Pom.setFolder(dataFolder);
    Table1.setFolder(dataFolder);
    Table1.setOrder(QStringLiteral("UZIVATEL"));
}

TDataModule1::~TDataModule1()
{
    zavriVse();
}

Dataset& TDataModule1::pridej(const QString& jmeno, const QString& tabulka, const QString& razeni)
{
    // The look-up also covers Pom and Table1, so declaring one of these names returns the built-in
    // dataset.
    if (Dataset* d = dataset(jmeno))
        return *d;
    auto d = std::make_unique<Dataset>(jmeno, tabulka);
    d->setFolder(m_dataFolder);
    if (!razeni.isEmpty())
        d->setOrder(razeni);
    // The vector holds pointers, so references handed out earlier stay valid when it grows.
    m_deklarovane.push_back(std::move(d));
    return *m_deklarovane.back();
}

Dataset* TDataModule1::dataset(const QString& jmeno) const
{
    for (const auto& d : m_deklarovane) {
        if (d->name() == jmeno)
            return d.get();
    }
    if (jmeno == Pom.name())
        return const_cast<Dataset*>(&Pom);
    if (jmeno == Table1.name())
        return const_cast<Dataset*>(&Table1);
    return nullptr;
}

// The name must have been declared: the assertion checks this in debug builds only, and the
// pointer is dereferenced right after.
Dataset& TDataModule1::sada(const QString& jmeno) const
{
    Dataset* d = dataset(jmeno);
    Q_ASSERT(d); // the module that asks declared it at start-up
    return *d;
}

QList<Dataset*> TDataModule1::vsechny()
{
    QList<Dataset*> out;
    for (const auto& d : m_deklarovane)
        out.append(d.get());
    out << &Pom << &Table1;
    return out;
}

void TDataModule1::zavriVse()
{
    for (Dataset* d : vsechny())
        d->close();
}

void TDataModule1::nasmeruj(const QStringList& jmena, const QString& soubor, const QList<DbfFieldDef>& pole)
{
    for (const QString& jmeno : jmena) {
        if (Dataset* d = dataset(jmeno)) {
            // Closed first, so that no dataset stays open on its former table while file and
            // layout change. Undeclared names are skipped.
            d->close();
            d->setFolder(m_dataFolder);
            d->setTableName(soubor);
            d->setLayout(pole);
        }
    }
}

// Lets the table's own field format the total: round, store in a new record, read the text back,
// drop the record. With two decimals 1234,565 becomes "1234,57".
std::optional<QString> TDataModule1::mezisoucet(const char* pole, Castka hodnota, DataError* error)
{
    Pom.setFolder(m_dataFolder);
    if (!Pom.open(error))
        return std::nullopt;
    Pom.table()->setDurable(false); // the record leaves the file again right away
    const int i = Pom.table()->fieldIndex(pole);
    const auto zaokrouhlena = hodnota.zaokrouhleno(i >= 0 ? Pom.table()->fields()[i].decimals : Castka::kMista);
    if (!zaokrouhlena) {
        fail(error, DataError::ValueTooWide,
             QStringLiteral("„%1“: součet %2 nelze zaokrouhlit.").arg(Katalog::kPomocna, hodnota.text()));
        Pom.close();
        return std::nullopt;
    }
    std::optional<QString> vysledek;
    // Each step runs only if the one before it succeeded; otherwise vysledek stays empty and
    // *error comes from the step that failed.
    if (Pom.append(error) && Pom.setCastka(pole, *zaokrouhlena, error) && Pom.post(error)) {
        vysledek = Pom.text(pole);
        // The scratch record leaves the file again, so the table stays empty
        // and small however often it is used.
        if (!Pom.table()->dropLast(error))
            vysledek.reset();
    }
    // Reached after success and failure alike, so a record left unposted by a failed step is given
    // up before the table closes.
    Pom.cancel();
    Pom.close();
    return vysledek;
}
