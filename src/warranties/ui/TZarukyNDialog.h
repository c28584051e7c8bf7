#pragma once

#include "ZaznamDialog.h"

// Adding a warranty. Shown over the main window; its form is not built yet.
class TZarukyNDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TZarukyNDialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
