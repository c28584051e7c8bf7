#include "Modul.h"

#include "TDataModule1.h"

namespace Moduly {

namespace {

QList<const Modul*>& seznam()
{
    static QList<const Modul*> moduly;
    return moduly;
}

} // namespace

void nastav(const QList<const Modul*>& moduly)
{
    seznam() = moduly;
}

const QList<const Modul*>& vsechny()
{
    return seznam();
}

const Modul* podleId(StrankaId id)
{
    for (const Modul* m : seznam()) {
        if (m->popis.id == id)
            return m;
    }
    return nullptr;
}

const Modul* podlePrikazu(const QString& prikaz)
{
    for (const Modul* m : seznam()) {
        if (m->prikaz == prikaz)
            return m;
    }
    return nullptr;
}

void deklarujDatasety(TDataModule1& data)
{
    for (const Modul* m : seznam()) {
        for (const DatasetModulu& d : m->datasety)
            data.pridej(d.jmeno, d.tabulka, d.razeni);
    }
}

QStringList zavritPriVstupu()
{
    QStringList jmena;
    for (const Modul* m : seznam())
        jmena << m->zavritPriVstupu;
    return jmena;
}

QStringList zavritDomu()
{
    QStringList jmena;
    for (const Modul* m : seznam())
        jmena << m->zavritDomu;
    return jmena;
}

} // namespace Moduly
