#pragma once

#include "ZaznamDialog.h"

// Deleting a logbook entry. Shown over the main window; its form is not built yet.
class TAutaODialog : public ZaznamDialog
{
    Q_OBJECT
public:
    explicit TAutaODialog(QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;
};
