/*
 * Supplies the layout step of the other expenses report; the optional items in u.volby have no
 * effect on this one.
 */
#include "TAutaT3Dialog.h"

#include "Hodiny.h"

TAutaT3Dialog::TAutaT3Dialog(QWidget* parent)
    : SestavaAuta(QStringLiteral("TAutaT3Dialog"), QStringLiteral("Ostatní výdaje"), parent)
{
}

Sestava::Dokument TAutaT3Dialog::rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy,
                                          Sestava::Metriky& m, DataError* error)
{
    Q_UNUSED(error);
    return Auta::ostatniVydaje(zaznamy, u.radekAuta, Hodiny::dnes(), m);
}
