#pragma once

#include "KvDialog.h"

// Print options of the warranty list. Shown over the main window; its form is not built yet.
class TZarukyTDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyTDialog(QWidget* parent = nullptr);
};
