#pragma once

#include "TiskDialog.h"

class ObdobiVolba;

// Print options of the accounts ("Tisk / náhled", headline "Účty"): all
// movements of the chosen account or those of one year, one day or a range.
// The page hands over the account's table, number and bank before showing.
class TUctyTDialog : public TiskDialog
{
    Q_OBJECT
public:
    explicit TUctyTDialog(QWidget* parent = nullptr);
    void nastavUcet(const QString& tabulka, const QString& cislo, const QString& banka);
    ObdobiVolba* obdobi() const { return m_obdobi; }

protected:
    bool lzeSpustit() const override;
    bool spust() override;
    void showEvent(QShowEvent* event) override;

private:
    ObdobiVolba* m_obdobi;
    QString m_tabulka, m_cislo, m_banka;
};
