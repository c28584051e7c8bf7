#pragma once

#include "StatistikaObdobiDialog.h"

// Income, expenses and their net result in one calendar month.
class TPenezenkaSDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSDialog(QWidget* parent = nullptr);

protected:
    std::optional<Kniha::Statistika> statistika(int mesic, int rok, DataError* error) override;
};
