#pragma once

#include "KvDialog.h"

// Deleting a household member. Shown over the main window; its form is not built yet.
class TRodinaODialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaODialog(QWidget* parent = nullptr);
};
