/*
 * Runs the account report without showing itself: it reads the period's movements, lays them out
 * under today's date and passes the pages to the chosen output.
 */
#include "TUctyT1Dialog.h"

#include "Hodiny.h"
#include "UctySestava.h"

TUctyT1Dialog::TUctyT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyT1Dialog"));
    setWindowTitle(QStringLiteral("Účty"));
}

bool TUctyT1Dialog::spust(const QString& slozkaDat, const QString& tabulka, const QString& cislo,
                          const QString& banka, const Kriterium::Obdobi& obdobi, Sestava::Druh druh, QWidget* nad,
                          DataError* error)
{
    const std::optional<QList<Ucty::RadekSestavy>> radky = Ucty::nactiSestavu(slozkaDat, tabulka, obdobi, error);
    if (!radky)
        return false;
    // Reached only after a successful read, so a failed run measures nothing.
    if (!m_metriky)
        m_metriky.emplace();
    Sestava::vystup(Ucty::rozvrhniSestavu(*radky, Hodiny::dnes(), banka, cislo, *m_metriky), druh, nad);
    return true;
}
