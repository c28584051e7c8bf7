#pragma once

#include "KvDialog.h"

// Print options of the wallet. Shown over the main window; its form is not built yet.
class TPenezenkaTDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaTDialog(QWidget* parent = nullptr);
};
