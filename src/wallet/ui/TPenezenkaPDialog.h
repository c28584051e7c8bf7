#pragma once

#include "KvDialog.h"

// Read-only details of a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaPDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaPDialog(QWidget* parent = nullptr);
};
