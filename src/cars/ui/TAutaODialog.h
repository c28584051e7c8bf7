#pragma once

#include "KvDialog.h"

// Deleting a logbook entry. Shown over the main window; its form is not built yet.
class TAutaODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaODialog(QWidget* parent = nullptr);
};
