/*
 * Keeps one dataset for each home list and opens, positions and closes them as a group. deklaruj
 * fills the set from the module registry, so it has to run after registration and before the first
 * otevri.
 */
#include "DomovskeTabulky.h"

#include "Modul.h"

DomovskeTabulky::DomovskeTabulky(const QString& dataFolder) : m_slozka(dataFolder) {}

void DomovskeTabulky::deklaruj()
{
    for (const SeznamDomova* s : Moduly::seznamyDomova())
        pridej(s->dataset, s->tabulka, s->razeni);
}

// A name already declared returns the existing dataset, ignoring the new table and order.
// References stay valid as the vector grows, because it holds pointers.
Dataset& DomovskeTabulky::pridej(const QString& jmeno, const QString& tabulka, const QString& razeni)
{
    if (Dataset* d = dataset(jmeno))
        return *d;
    auto d = std::make_unique<Dataset>(jmeno, tabulka);
    d->setFolder(m_slozka);
    d->setOrder(razeni);
    m_datasety.push_back(std::move(d));
    return *m_datasety.back();
}

Dataset* DomovskeTabulky::dataset(const QString& jmeno) const
{
    for (const auto& d : m_datasety) {
        if (d->name() == jmeno)
            return d.get();
    }
    return nullptr;
}

QList<Dataset*> DomovskeTabulky::vsechny() const
{
    QList<Dataset*> out;
    for (const auto& d : m_datasety)
        out.append(d.get());
    return out;
}

// On failure, tables opened before the bad one stay open and the later ones stay closed. With no
// datasets it succeeds.
bool DomovskeTabulky::otevri(Kam kam, DataError* error)
{
    zavri();
    for (Dataset* d : vsechny()) {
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
    for (Dataset* d : vsechny())
        d->close();
}
