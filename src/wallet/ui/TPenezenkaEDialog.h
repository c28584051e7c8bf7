#pragma once

#include "KvDialog.h"

// Editing a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaEDialog(QWidget* parent = nullptr);
};
