#pragma once

#include "KvDialog.h"

// Adding a household member. Shown over the main window; its form is not built yet.
class TRodinaNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaNDialog(QWidget* parent = nullptr);
};
