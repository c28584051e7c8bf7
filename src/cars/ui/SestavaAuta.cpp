/*
 * Runs a car report: reads the car's entries for the period, lets the subclass lay them out in
 * rozvrhni and outputs the pages.
 */
#include "SestavaAuta.h"

#include "TDataModule1.h"

SestavaAuta::SestavaAuta(const QString& jmeno, const QString& titulek, QWidget* parent) : KvDialog(parent)
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
}

bool SestavaAuta::spust(const Uloha& u, DataError* error)
{
    if (!u.data)
        return false;
    const std::optional<QList<Auta::ZaznamSestavy>> zaznamy =
        Auta::nactiSestavu(u.data->dataFolder(), u.spz, u.obdobi, error);
    if (!zaznamy)
        return false;
    if (!m_metriky)
        m_metriky.emplace();
    // The caller's error may be null, and rozvrhni has no other way to report failure, so it
    // writes to a local first.
    DataError chyba;
    const Sestava::Dokument d = rozvrhni(u, *zaznamy, *m_metriky, &chyba);
    if (chyba.isError()) {
        if (error)
            *error = chyba;
        return false;
    }
    Sestava::vystup(d, u.druh, u.nad);
    return true;
}
