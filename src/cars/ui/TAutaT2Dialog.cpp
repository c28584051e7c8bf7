/*
 * Supplies the layout step of the fuel expenses report, which needs statistics for the same car
 * and period besides the records.
 */
#include "TAutaT2Dialog.h"

#include "Hodiny.h"

TAutaT2Dialog::TAutaT2Dialog(QWidget* parent)
    : SestavaAuta(QStringLiteral("TAutaT2Dialog"), QStringLiteral("Výdaje na pohonné hmoty"), parent)
{
}

Sestava::Dokument TAutaT2Dialog::rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy,
                                          Sestava::Metriky& m, DataError* error)
{
    // The statistics block reads the work cursor with the same period.
    const std::optional<Auta::StatistikaPhm> s = Auta::statistikaPhm(*u.data, u.spz, u.obdobi, error);
    // Missing statistics are replaced by default ones, so a document is still returned.
    return Auta::vydajeNaPhm(zaznamy, s.value_or(Auta::StatistikaPhm{}), u.radekAuta, Hodiny::dnes(), m);
}
