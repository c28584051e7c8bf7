#pragma once

#include "KvDialog.h"

// The filter of the wallet. Shown over the main window; its form is not built yet.
class TPenezenkaKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaKDialog(QWidget* parent = nullptr);
};
