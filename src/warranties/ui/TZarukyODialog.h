#pragma once

#include "KvDialog.h"

// Deleting a warranty. Shown over the main window; its form is not built yet.
class TZarukyODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyODialog(QWidget* parent = nullptr);
};
