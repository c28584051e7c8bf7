#pragma once

#include "KvDialog.h"

// The about window. Shown over the main window; its form is not built yet.
class TOProgramuDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TOProgramuDialog(QWidget* parent = nullptr);
};
