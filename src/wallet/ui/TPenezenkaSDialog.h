#pragma once

#include "PohybyDialog.h"

// Income, expenses and their net result in one calendar month.
class TPenezenkaSDialog : public PohybyDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSDialog(QWidget* parent = nullptr);
    QComboBox* mesic() const { return m_mesic; }

protected:
    bool vyplneno() const override;
    void spocitej() override;
    void pripravVstupy() override;

private:
    QComboBox* m_mesic;
};
