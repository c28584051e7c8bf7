#include "TDataModule1.h"

#include "Katalog.h"


TDataModule1::TDataModule1(const QString& dataFolder) : m_dataFolder(dataFolder)
{
    for (Dataset* d : vsechny())
        d->setFolder(dataFolder);
    Ucty.setOrder(QStringLiteral("CISLO"));
    Auta.setOrder(QStringLiteral("SPZ"));
    R.setOrder(QStringLiteral("MESIC"));
    Table1.setOrder(QStringLiteral("UZIVATEL"));
}

TDataModule1::~TDataModule1()
{
    zavriVse();
}

QList<Dataset*> TDataModule1::vsechny()
{
    return {&Ucty, &Auta, &U, &U1, &P, &P1, &A, &A1, &R, &R1, &Z, &Z1, &E, &E1, &Pom, &Table1};
}

void TDataModule1::zavriVse()
{
    for (Dataset* d : vsechny())
        d->close();
}

bool TDataModule1::nastavUcet(const QString& cislo, DataError* error)
{
    const auto jmeno = Katalog::tabulkaUctu(cislo, error);
    if (!jmeno)
        return false;
    for (Dataset* d : {&U, &U1}) {
        d->close();
        d->setFolder(m_dataFolder);
        d->setTableName(*jmeno);
        d->setLayout(Katalog::poleUctu());
    }
    return true;
}

bool TDataModule1::nastavAuto(const QString& spz, DataError* error)
{
    const auto jmeno = Katalog::tabulkaAuta(spz, error);
    if (!jmeno)
        return false;
    for (Dataset* d : {&A, &A1}) {
        d->close();
        d->setFolder(m_dataFolder);
        d->setTableName(*jmeno);
        d->setLayout(Katalog::poleKnihyJizd());
    }
    return true;
}

std::optional<QString> TDataModule1::mezisoucet(const char* pole, Castka hodnota, DataError* error)
{
    Pom.setFolder(m_dataFolder);
    if (!Pom.open(error))
        return std::nullopt;
    const int i = Pom.table()->fieldIndex(pole);
    const auto zaokrouhlena = hodnota.zaokrouhleno(i >= 0 ? Pom.table()->fields()[i].decimals : Castka::kMista);
    if (!zaokrouhlena) {
        fail(error, DataError::ValueTooWide,
             QStringLiteral("„%1“: součet %2 nelze zaokrouhlit.").arg(Katalog::kPomocna, hodnota.text()));
        Pom.close();
        return std::nullopt;
    }
    std::optional<QString> vysledek;
    if (Pom.append(error) && Pom.setCastka(pole, *zaokrouhlena, error) && Pom.post(error)) {
        vysledek = Pom.text(pole);
        // The scratch record leaves the file again, so the table stays empty
        // and small however often it is used.
        if (!Pom.table()->dropLast(error))
            vysledek.reset();
    }
    Pom.cancel();
    Pom.close();
    return vysledek;
}
