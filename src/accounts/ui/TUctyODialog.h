#pragma once

#include "ZaznamDialog.h"

// Deleting an account movement. Shown over the main window; its form is not built yet.
class TUctyODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TUctyODialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
