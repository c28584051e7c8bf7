#pragma once

#include "UctyStatistikaDialog.h"

// Income, expenses and net result of one calendar year.
class TUctySRDialog : public UctyStatistikaDialog
{
    Q_OBJECT
public:
    explicit TUctySRDialog(QWidget* parent = nullptr)
        : UctyStatistikaDialog(QStringLiteral("TUctySRDialog"), false, parent)
    {
    }
};
