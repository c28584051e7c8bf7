#pragma once

#include "KvDialog.h"

// Details of a car with its total kilometres. Shown over the main window; its form is not built yet.
class TAutaPDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TAutaPDialog(QWidget* parent = nullptr);
};
