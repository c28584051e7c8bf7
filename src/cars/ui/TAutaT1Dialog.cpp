/*
 * Supplies the layout step of the travel log: the records go to Auta::cestovniDenik with the
 * chosen optional items, the car's line and today's date.
 */
#include "TAutaT1Dialog.h"

#include "Hodiny.h"

TAutaT1Dialog::TAutaT1Dialog(QWidget* parent)
    : SestavaAuta(QStringLiteral("TAutaT1Dialog"), QStringLiteral("Cestovní deník"), parent)
{
}

Sestava::Dokument TAutaT1Dialog::rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy,
                                          Sestava::Metriky& m, DataError* error)
{
    Q_UNUSED(error);
    return Auta::cestovniDenik(zaznamy, u.volby, u.radekAuta, Hodiny::dnes(), m);
}
