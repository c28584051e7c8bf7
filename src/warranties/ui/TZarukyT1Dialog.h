#pragma once

#include "KvDialog.h"

// Report layout of the warranty list. Shown over the main window; its form is not built yet.
class TZarukyT1Dialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TZarukyT1Dialog(QWidget* parent = nullptr);
};
