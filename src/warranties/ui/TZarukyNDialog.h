#pragma once

#include "KvDialog.h"

// Adding a warranty. Shown over the main window; its form is not built yet.
class TZarukyNDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyNDialog(QWidget* parent = nullptr);
};
