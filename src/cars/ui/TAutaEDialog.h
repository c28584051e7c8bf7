#pragma once

#include "KvDialog.h"

// Editing a logbook entry. Shown over the main window; its form is not built yet.
class TAutaEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaEDialog(QWidget* parent = nullptr);
};
