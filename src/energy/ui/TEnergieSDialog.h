#pragma once

#include "StatistikaDialog.h"

class QComboBox;

// Consumption of one kind in one calendar month, against the state of the
// following month's first reading.
class TEnergieSDialog : public StatistikaDialog
{
    Q_OBJECT
public:
    explicit TEnergieSDialog(QWidget* parent = nullptr);
    QComboBox* mesic() const { return m_mesic; }
    QComboBox* rok() const { return m_rok; }

protected:
    bool vyplneno() const override;
    void spocitej() override;
    void pripravVstupy() override;

private:
    QComboBox* m_mesic;
    QComboBox* m_rok;
};
