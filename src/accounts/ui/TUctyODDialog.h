#pragma once

#include "KvDialog.h"

// Removing an account from the register. Shown over the main window; its form is not built yet.
class TUctyODDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyODDialog(QWidget* parent = nullptr);
};
