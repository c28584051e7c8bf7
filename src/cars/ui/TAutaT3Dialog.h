#pragma once

#include "SestavaAuta.h"

// The report "Ostatní výdaje": the other expenses, made once when first used and never
// shown itself.
class TAutaT3Dialog : public SestavaAuta
{
    Q_OBJECT
public:
    explicit TAutaT3Dialog(QWidget* parent = nullptr);

protected:
    Sestava::Dokument rozvrhni(const Uloha& u, const QList<Auta::ZaznamSestavy>& zaznamy, Sestava::Metriky& m,
                               DataError* error) override;
};
