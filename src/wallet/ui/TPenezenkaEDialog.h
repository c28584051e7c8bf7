#pragma once

#include "PohybDialog.h"

// Editing a wallet entry of the page. The entry's values at opening find
// its mirrors again, however often the dialog is confirmed.
class TPenezenkaEDialog : public PohybDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    void otevri(Dataset* p, Puvod puvod) override;

protected:
    bool zapisZrcadla(const Penezenka::Propojeni& p, const Penezenka::Cile& c, DataError* error) override;

private:
    Penezenka::Zaznam m_stary;
};
