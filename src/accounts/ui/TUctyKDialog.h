#pragma once

#include "ZaznamDialog.h"

// The filter of the account movements. Shown over the main window; its form is not built yet.
class TUctyKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TUctyKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* mrizka, Dataset* prohledavaci) override;
};
