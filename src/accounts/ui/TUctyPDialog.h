#pragma once

#include "KvDialog.h"

// Details of an account with its balance. Shown over the main window; its form is not built yet.
class TUctyPDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyPDialog(QWidget* parent = nullptr);
};
