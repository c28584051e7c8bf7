#pragma once

#include "KvDialog.h"

// Report layout of the wallet entries. Shown over the main window; its form is not built yet.
class TPenezenkaT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaT1Dialog(QWidget* parent = nullptr);
};
