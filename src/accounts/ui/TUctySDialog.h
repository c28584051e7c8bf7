#pragma once

#include "StatistikaObdobiDialog.h"

// Income, expenses and net result of one month with the balance at its end.
class TUctySDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    explicit TUctySDialog(QWidget* parent = nullptr);

protected:
    std::optional<QStringList> hodnoty(int mesic, int rok, DataError* error) override;
};
