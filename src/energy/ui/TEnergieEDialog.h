#pragma once

#include "KvDialog.h"

// Editing a meter reading. Shown over the main window; its form is not built yet.
class TEnergieEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieEDialog(QWidget* parent = nullptr);
};
