#pragma once

#include "KvDialog.h"

// Yearly refuelling of a car. Shown over the main window; its form is not built yet.
class TAutaSRDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaSRDialog(QWidget* parent = nullptr);
};
