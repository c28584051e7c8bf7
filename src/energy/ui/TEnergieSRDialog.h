#pragma once

#include "StatistikaDialog.h"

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
    QComboBox* m_rok;
};
