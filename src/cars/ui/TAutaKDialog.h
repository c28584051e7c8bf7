#pragma once

#include "ZaznamDialog.h"

// The filter of the logbook. Shown over the main window; its form is not built yet.
class TAutaKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TAutaKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* mrizka, Dataset* prohledavaci) override;
};
