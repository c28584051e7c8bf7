#pragma once

#include "JizdaDialog.h"

// Editing a logbook entry ("Editace záznamu"). The button runs the wallet
// step, the account step and then saves; Enter saves first. After a missing
// account on the Enter path the entry is saved already: a further
// confirmation only runs the account step again.
class TAutaEDialog : public JizdaDialog
{
    Q_OBJECT
public:
    explicit TAutaEDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    // Remembers the entry's old values, puts it into editing and shows it.
    void otevri(Dataset* dataset, Puvod puvod) override;

protected:
    void potvrd(Auta::Cesta cesta) override;

private:
    Auta::Zaznam m_stary;
    std::optional<Auta::Zaznam> m_ulozeny; // set once the Enter path stored the entry
};
