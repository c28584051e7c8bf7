/*
 * Looks up a module's manual start page, its topics and the order of modules in Moduly; an
 * unregistered module gives an empty string or list.
 */
#include "ManualObsah.h"

namespace ManualObsah {

QString startovniStranka(StrankaId modul)
{
    const Modul* m = Moduly::podleId(modul);
    return m ? m->manual.start : QString();
}

QList<Tema> temata(StrankaId modul)
{
    const Modul* m = Moduly::podleId(modul);
    return m ? m->manual.temata : QList<Tema>();
}

QList<StrankaId> moduly()
{
    QList<StrankaId> seznam;
    for (const Modul* m : Moduly::poradiManualu())
        seznam.append(m->popis.id);
    return seznam;
}

} // namespace ManualObsah
