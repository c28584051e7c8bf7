#pragma once

#include "ZaznamDialog.h"

// Deleting a warranty. Shown over the main window; its form is not built yet.
class TZarukyODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TZarukyODialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
