#pragma once

#include "KvDialog.h"

// Report layout of the account movements. Shown over the main window; its form is not built yet.
class TUctyT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyT1Dialog(QWidget* parent = nullptr);
};
