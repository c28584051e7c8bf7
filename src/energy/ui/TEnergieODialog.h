#pragma once

#include "KvDialog.h"

// Deleting a meter reading. Shown over the main window; its form is not built yet.
class TEnergieODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieODialog(QWidget* parent = nullptr);
};
