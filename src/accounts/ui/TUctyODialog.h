#pragma once

#include "KvDialog.h"

// Deleting an account movement. Shown over the main window; its form is not built yet.
class TUctyODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyODialog(QWidget* parent = nullptr);
};
