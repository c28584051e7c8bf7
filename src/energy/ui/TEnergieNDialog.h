#pragma once

#include "ZaznamDialog.h"

// Adding a meter reading. Shown over the main window; its form is not built yet.
class TEnergieNDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TEnergieNDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
