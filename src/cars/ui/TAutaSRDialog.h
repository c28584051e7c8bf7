#pragma once

#include "TankovaniDialog.h"

// "Roční tankování": fuel bought in one year.
class TAutaSRDialog : public TankovaniDialog
{
    Q_OBJECT
public:
    explicit TAutaSRDialog(QWidget* parent = nullptr) : TankovaniDialog(QStringLiteral("TAutaSRDialog"), false, parent)
    {
    }
};
