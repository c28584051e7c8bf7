#pragma once

#include "ZaznamDialog.h"

// The filter of the wallet. Shown over the main window; its form is not built yet.
class TPenezenkaKDialog : public VyberDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaKDialog(QWidget* parent = nullptr);
    void otevri(Dataset* mrizka, Dataset* prohledavaci) override;
};
