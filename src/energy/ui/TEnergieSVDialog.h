#pragma once

#include "StatistikaDialog.h"

class DatumEdit;

// Consumption of one kind between two chosen dates, both included.
class TEnergieSVDialog : public StatistikaDialog
{
    Q_OBJECT
public:
    explicit TEnergieSVDialog(QWidget* parent = nullptr);
    DatumEdit* pocatek() const { return m_pocatek; }
    DatumEdit* konec() const { return m_konec; }

protected:
    bool vyplneno() const override;
    void spocitej() override;
    void pripravVstupy() override;

private:
    DatumEdit* m_pocatek;
    DatumEdit* m_konec;
};
