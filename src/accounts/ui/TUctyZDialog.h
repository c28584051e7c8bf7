#pragma once

#include "KvDialog.h"

// Adding an account movement. Shown over the main window; its form is not built yet.
class TUctyZDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyZDialog(QWidget* parent = nullptr);
};
