/*
 * Turns the chosen period into a filter condition and into words for the report. Both first ask
 * jeUplne(), so a half-filled choice gives no restriction; a caller has to ask jeUplne() itself to
 * tell that from a choice of no period.
 */
#include "Obdobi.h"

#include "Formaty.h"

namespace Sestava {

int rokObdobi(const Obdobi& obdobi)
{
    bool cislo = false;
    // " 2004 " gives 2004, while "20a4" fails the conversion and ends as 0.
    const int rok = obdobi.rok.trimmed().toInt(&cislo);
    // QDate has no year 0; a year beyond four digits cannot be typed.
    return cislo && rok >= 1 && rok <= 9999 ? rok : 0;
}

bool jeUplne(const Obdobi& obdobi)
{
    if (!obdobi.vybrano)
        return true;
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok:
        return rokObdobi(obdobi) != 0;
    case Obdobi::Volba::Datum:
        return obdobi.datum.isValid();
    case Obdobi::Volba::Rozmezi:
        // The same day at both ends passes and means that one day.
        return obdobi.od.isValid() && obdobi.do_.isValid() && obdobi.od <= obdobi.do_;
    }
    return false;
}

Filter filtr(const Obdobi& obdobi, QByteArrayView pole)
{
    if (!obdobi.vybrano || !jeUplne(obdobi))
        return {};
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok: {
        const int rok = rokObdobi(obdobi);
        // Both ends count, so 2004 runs from 1.1.2004 to 31.12.2004.
        return Filter::between(pole, QDate(rok, 1, 1), QDate(rok, 12, 31));
    }
    case Obdobi::Volba::Datum:
        return Filter::equal(pole, obdobi.datum);
    case Obdobi::Volba::Rozmezi:
        return Filter::between(pole, obdobi.od, obdobi.do_);
    }
    return {};
}

QString popis(const Obdobi& obdobi)
{
    if (!obdobi.vybrano || !jeUplne(obdobi))
        return QStringLiteral("bez výběru");
    switch (obdobi.volba) {
    case Obdobi::Volba::Rok:
        return QStringLiteral("rok ") + QString::number(rokObdobi(obdobi));
    case Obdobi::Volba::Datum:
        return QStringLiteral("den ") + kratkeDatum(obdobi.datum);
    case Obdobi::Volba::Rozmezi:
        return QStringLiteral("rozmezí ") + kratkeDatum(obdobi.od) + QStringLiteral(" - ") + kratkeDatum(obdobi.do_);
    }
    return {};
}

} // namespace Sestava
