#pragma once

#include "KvDialog.h"

// Report layout of the fuel expenses. Shown over the main window; its form is not built yet.
class TAutaT2Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaT2Dialog(QWidget* parent = nullptr);
};
