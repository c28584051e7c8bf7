#pragma once

#include "AutaSestava.h"
#include "KvDialog.h"
#include "Metriky.h"
#include "Vystup.h"

#include <optional>

class TDataModule1;

// What the three car reports share: reading the car's logbook for the
// period and handing the laid-out pages to the preview or the printer.
class SestavaAuta : public KvDialog
{
    Q_OBJECT
public:
    // One run of a report: the car, the period, the items, the output.
    struct Uloha
    {
        TDataModule1* data = nullptr;
        QString spz;
        QString radekAuta;
        Kriterium::Obdobi obdobi;
        Auta::VolbySestavy volby;
        Sestava::Druh druh = Sestava::Druh::Nahled;
        QWidget* nad = nullptr;
    };
    // False and *error when the logbook cannot be read.
    bool spust(const Uloha& u, DataError* error);

protected:
    SestavaAuta(const QString& jmeno, const QString& titulek, QWidget* parent);
    virtual Sestava::Dokument rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy, Sestava::Metriky& m,
                                       DataError* error) = 0;

private:
    // Measured at the first run, not at start-up, then kept for every run.
    std::optional<Sestava::Metriky> m_metriky;
};
