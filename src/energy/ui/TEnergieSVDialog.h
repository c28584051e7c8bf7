#pragma once

#include "KvDialog.h"

// Consumption of a chosen period. Shown over the main window; its form is not built yet.
class TEnergieSVDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TEnergieSVDialog(QWidget* parent = nullptr);
};
