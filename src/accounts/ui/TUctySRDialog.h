#pragma once

#include "KvDialog.h"

// Yearly statistics of an account. Shown over the main window; its form is not built yet.
class TUctySRDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctySRDialog(QWidget* parent = nullptr);
};
