#pragma once

#include "PohybDialog.h"

// Adding a wallet entry, from the page or from the home page; the origin
// decides which cursor gets the new record.
class TPenezenkaNDialog : public PohybDialog
{
    Q_OBJECT
public:
    // The person picker of the services fills its person field.
    explicit TPenezenkaNDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    // Starts a new record on p and shows the empty form with the logged-in
    // user as the person ("administrátor" is nobody's name).
    void otevri(Dataset* p, Puvod puvod) override;

protected:
    Spoje::Operace operace() const override { return Spoje::Operace::Pridani; }
};
