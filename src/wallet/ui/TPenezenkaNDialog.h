#pragma once

#include "KvDialog.h"

// Adding a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaNDialog(QWidget* parent = nullptr);
};
