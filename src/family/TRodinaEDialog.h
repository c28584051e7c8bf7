#pragma once

#include "KvDialog.h"

// Editing a household member. Shown over the main window; its form is not built yet.
class TRodinaEDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaEDialog(QWidget* parent = nullptr);
};
