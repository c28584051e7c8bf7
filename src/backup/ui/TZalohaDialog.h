#pragma once

#include "KvDialog.h"

// Backing up the tables into an archive. Shown over the main window; its form is not built yet.
class TZalohaDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZalohaDialog(QWidget* parent = nullptr);
};
