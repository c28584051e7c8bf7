#pragma once

#include "KvDialog.h"

// The person picker for the person fields of other modules. Shown over the main window; its form is not built yet.
class TLidiDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TLidiDialog(QWidget* parent = nullptr);
};
