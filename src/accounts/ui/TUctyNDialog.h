#pragma once

#include "KvDialog.h"
#include "Sluzby.h"

// Adding an account to the register. Shown over the main window; its form is not built yet.
class TUctyNDialog : public KvDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills its holder field.
    explicit TUctyNDialog(const Sluzby& sluzby, QWidget* parent = nullptr);

private:
    const Sluzby& m_sluzby;
};
