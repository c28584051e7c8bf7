#pragma once

#include "KvDialog.h"

// Print options of the account movements. Shown over the main window; its form is not built yet.
class TUctyTDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyTDialog(QWidget* parent = nullptr);
};
