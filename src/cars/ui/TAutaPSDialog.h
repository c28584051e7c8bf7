#pragma once

#include "KvDialog.h"

// Average consumption of a car. Shown over the main window; its form is not built yet.
class TAutaPSDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaPSDialog(QWidget* parent = nullptr);
};
