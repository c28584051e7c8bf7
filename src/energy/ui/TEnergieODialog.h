#pragma once

#include "ZaznamDialog.h"

// Deleting a meter reading. Shown over the main window; its form is not built yet.
class TEnergieODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TEnergieODialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
