#pragma once

#include "KvDialog.h"

// Choosing the assistant character. Shown over the main window; its form is not built yet.
class TVybratDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TVybratDialog(QWidget* parent = nullptr);
};
