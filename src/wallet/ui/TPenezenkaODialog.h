#pragma once

#include "KvDialog.h"

// Deleting a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaODialog(QWidget* parent = nullptr);
};
