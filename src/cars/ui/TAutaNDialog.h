#pragma once

#include "KvDialog.h"

// Adding a car to the register. Shown over the main window; its form is not built yet.
class TAutaNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaNDialog(QWidget* parent = nullptr);
};
