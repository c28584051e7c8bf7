#pragma once

#include "KvDialog.h"

// Yearly statistics of the wallet. Shown over the main window; its form is not built yet.
class TPenezenkaSRDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSRDialog(QWidget* parent = nullptr);
};
