#pragma once

#include "StatistikaDialog.h"

#include <optional>

class QComboBox;

// Consumption of one kind in one calendar year, up to the first reading of
// the next January.
class TEnergieSRDialog : public StatistikaDialog
{
    Q_OBJECT
public:
    explicit TEnergieSRDialog(QWidget* parent = nullptr);
    QComboBox* rok() const { return m_rok; }

protected:
    bool vyplneno() const override;
    void spocitej() override;
    void pripravVstupy() override;

private:
    std::optional<int> rokVstupu() const; // nothing after reporting a text that is no year
    QComboBox* m_rok;
};
