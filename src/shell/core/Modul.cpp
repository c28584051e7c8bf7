#include "Modul.h"

#include "TDataModule1.h"

#include <algorithm>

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

QList<const SeznamDomova*> seznamyDomova()
{
    QList<const SeznamDomova*> out;
    for (const Modul* m : seznam()) {
        if (m->domov)
            out.append(&*m->domov);
    }
    std::sort(out.begin(), out.end(),
              [](const SeznamDomova* a, const SeznamDomova* b) { return a->pozice < b->pozice; });
    return out;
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
