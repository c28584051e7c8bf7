#pragma once

#include "KvDialog.h"
#include "Sluzby.h"

// Adding a logbook entry. Shown over the main window; its form is not built yet.
class TAutaZDialog : public KvDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills its driver field.
    explicit TAutaZDialog(const Sluzby& sluzby, QWidget* parent = nullptr);

private:
    const Sluzby& m_sluzby;
};
