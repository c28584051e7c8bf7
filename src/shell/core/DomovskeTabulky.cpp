#include "DomovskeTabulky.h"

DomovskeTabulky::DomovskeTabulky(const QString& dataFolder)
{
    Table1.setFolder(dataFolder);
    Table2.setFolder(dataFolder);
    Table3.setFolder(dataFolder);
    Table4.setFolder(dataFolder);
    Table1.setOrder(QStringLiteral("CISLO"));
    Table2.setOrder(QStringLiteral("DATUM"));
    Table3.setOrder(QStringLiteral("SPZ"));
    Table4.setOrder(QStringLiteral("OSOBA"));
}

bool DomovskeTabulky::otevri(Kam kam, DataError* error)
{
    zavri();
    for (Dataset* d : {&Table1, &Table2, &Table3, &Table4}) {
        if (!d->open(error))
            return false;
        if (kam == Kam::Prvni)
            d->first();
        else
            d->last();
    }
    return true;
}

void DomovskeTabulky::zavri()
{
    Table1.close();
    Table2.close();
    Table3.close();
    Table4.close();
}
