#pragma once

#include "ZaznamDialog.h"

// Deleting a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaODialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
