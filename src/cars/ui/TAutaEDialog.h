#pragma once

#include "JizdaDialog.h"

// Editing a logbook entry ("Editace záznamu"). The button and Enter find
// the wallet mirror each in their own way (Auta::upravZaznam).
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
};
