#pragma once

#include "KvDialog.h"

// Monthly refuelling of a car. Shown over the main window; its form is not built yet.
class TAutaSDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaSDialog(QWidget* parent = nullptr);
};
