#pragma once

#include "KvDialog.h"

// Adding an account to the register. Shown over the main window; its form is not built yet.
class TUctyNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyNDialog(QWidget* parent = nullptr);
};
