#pragma once

#include "ZaznamDialog.h"

// The filter of the warranties. Shown over the main window; its form is not built yet.
class TZarukyKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TZarukyKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* mrizka, Dataset* prohledavaci) override;
};
