#pragma once

#include "SestavaAuta.h"

// The report "Cestovní deník": the travel log, made once when first used and never
// shown itself.
class TAutaT1Dialog : public SestavaAuta
{
    Q_OBJECT
public:
    explicit TAutaT1Dialog(QWidget* parent = nullptr);

protected:
    Sestava::Dokument rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy, Sestava::Metriky& m,
                               DataError* error) override;
};
