#pragma once

#include "KvDialog.h"

// Monthly statistics of the wallet. Shown over the main window; its form is not built yet.
class TPenezenkaSDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaSDialog(QWidget* parent = nullptr);
};
