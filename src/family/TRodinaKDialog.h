#pragma once

#include "KvDialog.h"

// The filter of the family page. Shown over the main window; its form is not built yet.
class TRodinaKDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaKDialog(QWidget* parent = nullptr);
};
