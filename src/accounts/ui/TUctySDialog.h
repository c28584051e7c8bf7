#pragma once

#include "UctyStatistikaDialog.h"

// Income, expenses and net result of one month with the balance at its end.
class TUctySDialog : public UctyStatistikaDialog
{
    Q_OBJECT
public:
    explicit TUctySDialog(QWidget* parent = nullptr)
        : UctyStatistikaDialog(QStringLiteral("TUctySDialog"), true, parent)
    {
    }
};
