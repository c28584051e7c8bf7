#pragma once

#include "ZaznamDialog.h"

// Editing an account movement. Shown over the main window; its form is not built yet.
class TUctyEDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyEDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
