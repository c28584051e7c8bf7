/*
 * Runs the report from reading to output; a failed read returns before anything is measured or
 * laid out.
 */
#include "TZarukyT1Dialog.h"

#include "Hodiny.h"

TZarukyT1Dialog::TZarukyT1Dialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyT1Dialog"));
    setWindowTitle(QStringLiteral("Abecední seznam spotřebičů"));
}

bool TZarukyT1Dialog::spust(const QString& slozkaDat, const Zaruky::VolbySestavy& volby, Sestava::Druh druh,
                            QWidget* nad, DataError* error)
{
    const std::optional<QList<Zaruky::ZarukaSestavy>> zaruky = Zaruky::nactiSestavu(slozkaDat, error);
    // An empty list is no failure: it still holds a value and gives a report.
    if (!zaruky)
        return false;
    if (!m_metriky)
        m_metriky.emplace();
    Sestava::vystup(Zaruky::rozvrhniSestavu(*zaruky, volby, Hodiny::dnes(), *m_metriky), druh, nad);
    return true;
}
