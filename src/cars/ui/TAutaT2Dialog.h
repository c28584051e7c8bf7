#pragma once

#include "SestavaAuta.h"

// The report "Výdaje na pohonné hmoty": the fuel expenses with their statistics, made once when first used and never
// shown itself.
class TAutaT2Dialog : public SestavaAuta
{
    Q_OBJECT
public:
    explicit TAutaT2Dialog(QWidget* parent = nullptr);

protected:
    Sestava::Dokument rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy, Sestava::Metriky& m,
                               DataError* error) override;
};
