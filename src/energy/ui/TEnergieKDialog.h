#pragma once

#include "ZaznamDialog.h"

// The filter of the meter readings. Shown over the main window; its form is not built yet.
class TEnergieKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TEnergieKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* mrizka, Dataset* prohledavaci) override;
};
