#pragma once

#include "ZaznamDialog.h"
#include "Sluzby.h"

// Editing a logbook entry. Shown over the main window; its form is not built yet.
class TAutaEDialog : public ZaznamDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills its driver field.
    explicit TAutaEDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    void otevri(Dataset* dataset, Puvod puvod) override;

private:
    const Sluzby& m_sluzby;
};
