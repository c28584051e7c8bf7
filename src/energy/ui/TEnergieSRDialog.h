#pragma once

#include "KvDialog.h"

// Consumption of one year. Shown over the main window; its form is not built yet.
class TEnergieSRDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieSRDialog(QWidget* parent = nullptr);
};
