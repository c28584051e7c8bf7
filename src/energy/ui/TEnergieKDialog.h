#pragma once

#include "KvDialog.h"

// The filter of the meter readings. Shown over the main window; its form is not built yet.
class TEnergieKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieKDialog(QWidget* parent = nullptr);
};
