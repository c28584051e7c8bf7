#pragma once

#include "KvDialog.h"

// Monthly statistics of an account. Shown over the main window; its form is not built yet.
class TUctySDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctySDialog(QWidget* parent = nullptr);
};
