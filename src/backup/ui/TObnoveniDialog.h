#pragma once

#include "KvDialog.h"

// Restoring the tables from an archive. Shown over the main window; its form is not built yet.
class TObnoveniDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TObnoveniDialog(QWidget* parent = nullptr);
};
