#pragma once

#include "KvDialog.h"

// Consumption of one month. Shown over the main window; its form is not built yet.
class TEnergieSDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieSDialog(QWidget* parent = nullptr);
};
