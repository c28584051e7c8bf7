#pragma once

#include "KvDialog.h"

// Print options of the logbook reports. Shown over the main window; its form is not built yet.
class TAutaTDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaTDialog(QWidget* parent = nullptr);
};
