#pragma once

#include "StatistikaObdobiDialog.h"

// Income, expenses and net result of one calendar year.
class TUctySRDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    explicit TUctySRDialog(QWidget* parent = nullptr);

protected:
    std::optional<Kniha::Statistika> statistika(int mesic, int rok, DataError* error) override;
};
