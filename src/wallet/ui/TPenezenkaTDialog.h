#pragma once

#include "TiskDialog.h"

class ObdobiVolba;

// Print options of the wallet ("Tisk / náhled", headline "Peněženka"): all
// entries or those of one year, one day or a range. The main button runs
// TPenezenkaT1Dialog as a preview or a print, as the page command said.
class TPenezenkaTDialog : public TiskDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaTDialog(QWidget* parent = nullptr);
    ObdobiVolba* obdobi() const { return m_obdobi; }

protected:
    bool lzeSpustit() const override;
    bool spust() override;
    void showEvent(QShowEvent* event) override;

private:
    ObdobiVolba* m_obdobi;
};
