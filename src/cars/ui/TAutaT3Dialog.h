#pragma once

#include "KvDialog.h"

// Report layout of the other expenses. Shown over the main window; its form is not built yet.
class TAutaT3Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaT3Dialog(QWidget* parent = nullptr);
};
