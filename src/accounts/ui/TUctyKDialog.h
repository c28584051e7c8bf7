#pragma once

#include "KvDialog.h"

// The filter of the account movements. Shown over the main window; its form is not built yet.
class TUctyKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyKDialog(QWidget* parent = nullptr);
};
