#pragma once

#include "ZaznamDialog.h"

// Editing a warranty. Shown over the main window; its form is not built yet.
class TZarukyEDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TZarukyEDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
