#pragma once

#include "PohybyDialog.h"

// Income, expenses and their net result in one calendar year.
class TPenezenkaSRDialog : public PohybyDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSRDialog(QWidget* parent = nullptr);

protected:
    void spocitej() override;
    void pripravVstupy() override;
};
