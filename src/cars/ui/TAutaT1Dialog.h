#pragma once

#include "KvDialog.h"

// Report layout of the travel log. Shown over the main window; its form is not built yet.
class TAutaT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaT1Dialog(QWidget* parent = nullptr);
};
