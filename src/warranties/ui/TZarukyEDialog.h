#pragma once

#include "KvDialog.h"

// Editing a warranty. Shown over the main window; its form is not built yet.
class TZarukyEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyEDialog(QWidget* parent = nullptr);
};
