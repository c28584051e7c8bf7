#pragma once

#include "KvDialog.h"

// User administration. Shown over the main window; its form is not built yet.
class TZmenaDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZmenaDialog(QWidget* parent = nullptr);
};
