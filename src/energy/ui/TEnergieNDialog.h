#pragma once

#include "KvDialog.h"

// Adding a meter reading. Shown over the main window; its form is not built yet.
class TEnergieNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieNDialog(QWidget* parent = nullptr);
};
