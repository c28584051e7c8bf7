#pragma once

#include "PohybDialog.h"

// Editing a wallet entry of the page. The entry's values at opening find
// its mirrors again; a confirmation that fails changes nothing, so they
// still do on the next one.
class TPenezenkaEDialog : public PohybDialog
{
    Q_OBJECT
public:
    explicit TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    void otevri(Dataset* p, Puvod puvod) override;

protected:
    Spoje::Operace operace() const override { return Spoje::Operace::Editace; }
    Penezenka::Zaznam stary() const override { return m_stary; }

private:
    Penezenka::Zaznam m_stary;
};
