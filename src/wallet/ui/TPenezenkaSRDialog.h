#pragma once

#include "StatistikaObdobiDialog.h"

// Income, expenses and their net result in one calendar year.
class TPenezenkaSRDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSRDialog(QWidget* parent = nullptr);

protected:
    std::optional<Kniha::Statistika> statistika(int mesic, int rok, DataError* error) override;
};
