#pragma once

#include "TankovaniDialog.h"

// "Měsíční tankování": fuel bought in one month of one year.
class TAutaSDialog : public TankovaniDialog
{
    Q_OBJECT
public:
    explicit TAutaSDialog(QWidget* parent = nullptr) : TankovaniDialog(QStringLiteral("TAutaSDialog"), true, parent) {}
};
