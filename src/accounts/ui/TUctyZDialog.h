#pragma once

#include "ZaznamDialog.h"

// Adding an account movement. Shown over the main window; its form is not built yet.
class TUctyZDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyZDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
