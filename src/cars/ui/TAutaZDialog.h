#pragma once

#include "KvDialog.h"

// Adding a logbook entry. Shown over the main window; its form is not built yet.
class TAutaZDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaZDialog(QWidget* parent = nullptr);
};
