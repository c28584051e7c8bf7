/*
 * Holds the program's table of modules and checks it before accepting it. nastav validates the
 * whole list into a local registry and replaces the shared one only at the end, so a refusal
 * leaves the previous registration intact. The other functions read that registry, so they return
 * nothing useful until nastav has succeeded. The registry keeps plain pointers to the modules,
 * which must therefore outlive it.
 */
#include "Modul.h"

#include "TDataModule1.h"

#include <QSet>

#include <algorithm>

namespace Moduly {

namespace {

struct Registr
{
    QList<const Modul*> moduly;
    QList<const Modul*> prechody;
    QList<const Modul*> manual;
    // The home lists with the slots the table gave them.
    QList<SeznamDomova> domov;
};

// A function-local static is created on first use, so the registry is ready whenever it is first
// asked for.
Registr& registr()
{
    static Registr r;
    return r;
}

// Sorts a copy by the chosen member, so one function serves both orders. Places 2, 0, 1 for
// modules A, B, C give B, C, A; equal places keep the order of the list.
QList<const Modul*> podle(const QList<ZarazeniModulu>& moduly, int ZarazeniModulu::*poradi)
{
    QList<ZarazeniModulu> serazene = moduly;
    std::stable_sort(serazene.begin(), serazene.end(),
                     [poradi](const ZarazeniModulu& a, const ZarazeniModulu& b) { return a.*poradi < b.*poradi; });
    QList<const Modul*> out;
    for (const ZarazeniModulu& z : serazene)
        out.append(z.modul);
    return out;
}

} // namespace

// An empty result means success; otherwise the text names the first problem found.
QString nastav(const QList<ZarazeniModulu>& moduly)
{
    QSet<StrankaId> ids;
    QSet<int> sloty;
    // Whose each settings line is: the program's own first.
    QList<QPair<Nastaveni::Klic, QString>> klice;
    for (const Nastaveni::Klic& k : Nastaveni::programove())
        klice.append({k, QStringLiteral("programu")});
    Registr r;
    for (const ZarazeniModulu& z : moduly) {
        const Modul* m = z.modul;
        if (!m)
            return QStringLiteral("Modul v seznamu modulů chybí.");
        // A module without an id is named by its caption in the messages.
        const QString jmeno = m->popis.id.isEmpty() ? m->prikaz : m->popis.id;
        if (m->popis.id.isEmpty() || m->prikaz.isEmpty() || !m->stranka)
            return QStringLiteral("Modul „%1“ nemá své id, popisek nebo stránku.").arg(jmeno);
        if (m->manual.start.isEmpty())
            return QStringLiteral("Modul „%1“ nemá svůj manuál.").arg(jmeno);
        if (ids.contains(m->popis.id))
            return QStringLiteral("Modul „%1“ je v seznamu modulů dvakrát.").arg(jmeno);
        ids.insert(m->popis.id);
        // Without one of its own the page would keep its order under another module's key.
        const auto svuj = [m](const Nastaveni::Klic& k) {
            return std::any_of(m->nastaveni.begin(), m->nastaveni.end(),
                               [&k](const Nastaveni::Klic& n) { return Nastaveni::stejny(n, k); });
        };
        if (!m->popis.razeniKlic || !svuj(*m->popis.razeniKlic))
            return QStringLiteral("Modul „%1“ neuvádí klíč nastavení pro své řazení.").arg(jmeno);
        // Each accepted key joins klice at once, so a key that one module lists twice is refused
        // just like one belonging to another module or to the program.
        for (const Nastaveni::Klic& k : m->nastaveni) {
            for (const auto& [jiny, vlastnik] : klice) {
                if (Nastaveni::stejny(k, jiny))
                    return QStringLiteral("Klíč nastavení %1 modulu „%2“ už patří %3.")
                        .arg(Nastaveni::nazev(k), jmeno, vlastnik);
            }
            klice.append({k, QStringLiteral("modulu „%1“").arg(jmeno)});
        }
        // A module must have both a list and a slot, or neither. Slots run from 0 to 3, and each
        // can be taken once; -1 is never put into sloty, so any number of modules may go without a
        // list.
        if (m->domov.has_value() != (z.domov >= 0) || z.domov > 3 || sloty.contains(z.domov))
            return QStringLiteral("Seznam modulu „%1“ na úvodní straně nemá své vlastní místo.").arg(jmeno);
        if (m->domov) {
            sloty.insert(z.domov);
            // The slot is written into a copy, leaving the module's own description unchanged.
            SeznamDomova seznam = *m->domov;
            seznam.pozice = z.domov;
            r.domov.append(seznam);
        }
        r.moduly.append(m);
    }
    r.prechody = podle(moduly, &ZarazeniModulu::prechod);
    r.manual = podle(moduly, &ZarazeniModulu::manual);
    std::sort(r.domov.begin(), r.domov.end(),
              [](const SeznamDomova& a, const SeznamDomova& b) { return a.pozice < b.pozice; });
    registr() = r;
    return {};
}

QString nastav(const QList<const Modul*>& moduly)
{
    QList<ZarazeniModulu> tabulka;
    int slot = 0;
    // Only modules with a home list use up a slot: lists on the first and third of three modules
    // give 0, -1, 1. A fifth list would get slot 4, and a null entry passes through with -1; the
    // checks in the other overload refuse both.
    for (const Modul* m : moduly) {
        const int poradi = int(tabulka.size());
        tabulka.append({m, poradi, m && m->domov ? slot++ : -1, poradi});
    }
    return nastav(tabulka);
}

const QList<const Modul*>& vsechny()
{
    return registr().moduly;
}

const Modul* podleId(StrankaId id)
{
    for (const Modul* m : registr().moduly) {
        if (m->popis.id == id)
            return m;
    }
    return nullptr;
}

QList<const Modul*> poradiPrechodu()
{
    return registr().prechody;
}

QList<const Modul*> poradiManualu()
{
    return registr().manual;
}

void deklarujDatasety(TDataModule1& data)
{
    for (const Modul* m : registr().moduly) {
        for (const DatasetModulu& d : m->datasety)
            data.pridej(d.jmeno, d.tabulka, d.razeni);
    }
}

// The pointers lead into the registry itself and hold only until the next successful nastav, so
// they should not be stored.
QList<const SeznamDomova*> seznamyDomova()
{
    QList<const SeznamDomova*> out;
    for (const SeznamDomova& s : registr().domov)
        out.append(&s);
    return out;
}

// A name listed by several modules appears several times.
QStringList zavritPriVstupu()
{
    QStringList jmena;
    for (const Modul* m : registr().moduly)
        jmena << m->zavritPriVstupu;
    return jmena;
}

QStringList zavritDomu()
{
    QStringList jmena;
    for (const Modul* m : registr().moduly)
        jmena << m->zavritDomu;
    return jmena;
}

} // namespace Moduly
