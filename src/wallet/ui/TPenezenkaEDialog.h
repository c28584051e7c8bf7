#pragma once

#include "ZaznamDialog.h"
#include "Sluzby.h"

// Editing a wallet entry. Shown over the main window; its form is not built yet.
class TPenezenkaEDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills its person field.
    explicit TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;

private:
    const Sluzby& m_sluzby;
};
