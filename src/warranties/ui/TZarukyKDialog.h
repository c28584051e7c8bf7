#pragma once

#include "KvDialog.h"

// The filter of the warranties. Shown over the main window; its form is not built yet.
class TZarukyKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyKDialog(QWidget* parent = nullptr);
};
