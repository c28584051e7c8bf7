#pragma once

#include "KvDialog.h"

// Editing an account movement. Shown over the main window; its form is not built yet.
class TUctyEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyEDialog(QWidget* parent = nullptr);
};
