#pragma once

#include "KvDialog.h"

// Removing a car from the register. Shown over the main window; its form is not built yet.
class TAutaODDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaODDialog(QWidget* parent = nullptr);
};
