#pragma once

#include "ZaznamDialog.h"

// Editing a meter reading. Shown over the main window; its form is not built yet.
class TEnergieEDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TEnergieEDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
