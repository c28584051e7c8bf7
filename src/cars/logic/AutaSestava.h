#pragma once

#include "DataError.h"
#include "Metriky.h"
#include "Obdobi.h"
#include "Sestava.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDataModule1;

// The three reports of a car's logbook: "Cestovní deník", "Výdaje na
// pohonné hmoty" and "Ostatní výdaje".
namespace Auta {

// The optional items of the travel log; date, description and km always print.
struct VolbySestavy
{
    bool ridic = false;     // "Jméno řidiče"
    bool cas = false;       // "Čas cesty"
    bool tankovani = false; // "Tankování"
    bool ostatni = false;   // "Ostatní náklady"
};

// One entry as the reports print it: numbers in their shortest form, empty
// fields empty.
struct ZaznamSestavy
{
    QDate datum, datumDo;
    QString popis, km, osoba, cas, casDo, tankovani, cena, ostatni, ostatniC;
};

// The car's logbook read through a cursor of its own in DATUM order,
// restricted to the period, never to the page's filter.
std::optional<QList<ZaznamSestavy>> nactiSestavu(const QString& slozkaDat, const QString& spz,
                                                 const Kriterium::Obdobi& obdobi, DataError* error = nullptr);

// The first and last day of a complete period; null dates without one.
QPair<QDate, QDate> meze(const Kriterium::Obdobi& obdobi);

// The statistics block of the fuel report, each line as printed.
struct StatistikaPhm
{
    QString obdobi, soucet, cena, spotreba;
};
// Computed over data's work cursor A1 (pointed at the car's logbook) with
// the same period and passed through the scratch table.
std::optional<StatistikaPhm> statistikaPhm(TDataModule1& data, const QString& spz, const Kriterium::Obdobi& obdobi,
                                           DataError* error = nullptr);

// The car line of the page header: DRUH, " - SPZ: ", SPZ.
QString radekAuta(const QString& druh, const QString& spz);

Sestava::Dokument cestovniDenik(const QList<ZaznamSestavy>& zaznamy, const VolbySestavy& volby,
                                const QString& radekAuta, const QDate& dnes, Sestava::Metriky& metriky);
Sestava::Dokument vydajeNaPhm(const QList<ZaznamSestavy>& zaznamy, const StatistikaPhm& statistika,
                              const QString& radekAuta, const QDate& dnes, Sestava::Metriky& metriky);
Sestava::Dokument ostatniVydaje(const QList<ZaznamSestavy>& zaznamy, const QString& radekAuta, const QDate& dnes,
                                Sestava::Metriky& metriky);

} // namespace Auta
