/*
 * Runs the wallet report in one call: read the days of the period, lay them out with today's date,
 * send the pages to the chosen output.
 */
#include "TPenezenkaT1Dialog.h"

#include "Hodiny.h"
#include "PenezenkaSestava.h"

TPenezenkaT1Dialog::TPenezenkaT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaT1Dialog"));
    setWindowTitle(QStringLiteral("Peněženka"));
}

bool TPenezenkaT1Dialog::spust(const QString& slozkaDat, const Kriterium::Obdobi& obdobi, Sestava::Druh druh,
                               QWidget* nad, DataError* error)
{
    const std::optional<QList<Penezenka::DenSestavy>> dny = Penezenka::nactiSestavu(slozkaDat, obdobi, error);
    if (!dny)
        return false;
    // Reached only after a successful read, so a failed one measures nothing.
    if (!m_metriky)
        m_metriky.emplace();
    Sestava::vystup(Penezenka::rozvrhniSestavu(*dny, Hodiny::dnes(), *m_metriky), druh, nad);
    return true;
}
