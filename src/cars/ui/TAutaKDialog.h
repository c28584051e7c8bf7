#pragma once

#include "KvDialog.h"

// The filter of the logbook. Shown over the main window; its form is not built yet.
class TAutaKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaKDialog(QWidget* parent = nullptr);
};
