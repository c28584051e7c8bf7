#pragma once

#include "TiskDialog.h"

class ObdobiVolba;
class QCheckBox;
class QRadioButton;

// Print options of the car ("Tisk / náhled", headline "Automobil"): the
// items of the travel log, the report, and the period. The main button runs
// the chosen report of the current car as a preview or a print.
class TAutaTDialog : public TiskDialog
{
    Q_OBJECT
public:
    explicit TAutaTDialog(QWidget* parent = nullptr);
    ObdobiVolba* obdobi() const { return m_obdobi; }
    QCheckBox* ridic() const { return m_ridic; }
    QCheckBox* cas() const { return m_cas; }
    QCheckBox* tankovani() const { return m_tankovani; }
    QCheckBox* ostatni() const { return m_ostatni; }
    QRadioButton* denik() const { return m_denik; }
    QRadioButton* phm() const { return m_phm; }
    QRadioButton* vydaje() const { return m_vydaje; }

protected:
    bool lzeSpustit() const override;
    bool spust() override;
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_ridic;
    QCheckBox* m_cas;
    QCheckBox* m_tankovani;
    QCheckBox* m_ostatni;
    QRadioButton* m_denik;
    QRadioButton* m_phm;
    QRadioButton* m_vydaje;
    ObdobiVolba* m_obdobi;
};
