#pragma once

#include "TankovaniDialog.h"

// "Měsíční tankování": fuel bought in one month of one year.
class TAutaSDialog : public TankovaniDialog
{
    Q_OBJECT
public:
    explicit TAutaSDialog(QWidget* parent = nullptr);
    QComboBox* mesic() const { return m_mesic; }

protected:
    bool vyplneno() const override;
    std::optional<QPair<QDate, QDate>> obdobi() const override;
    void nastavDnes() override;

private:
    QComboBox* m_mesic;
};
