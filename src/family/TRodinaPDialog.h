#pragma once

#include "KvDialog.h"

// Read-only details of a household member. Shown over the main window; its form is not built yet.
class TRodinaPDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaPDialog(QWidget* parent = nullptr);
};
