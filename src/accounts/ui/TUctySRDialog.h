#pragma once

#include "StatistikaObdobiDialog.h"

// Income, expenses and net result of one calendar year.
class TUctySRDialog : public StatistikaObdobiDialog
{
    Q_OBJECT
public:
    explicit TUctySRDialog(QWidget* parent = nullptr);
    void nastavUcet(const QString& cislo) { m_ucet = cislo; } // names the account in the charts

protected:
    std::optional<Kniha::Statistika> statistika(int mesic, int rok, DataError* error) override;

private:
    QString m_ucet;
};
