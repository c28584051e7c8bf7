#pragma once

#include "KvDialog.h"

// The login. Shown over the main window; its form is not built yet.
class TPrihlaseniDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPrihlaseniDialog(QWidget* parent = nullptr);
};
