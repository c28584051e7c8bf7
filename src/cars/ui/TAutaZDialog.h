#pragma once

#include "JizdaDialog.h"

// Adding a logbook entry ("Přidání záznamu").
class TAutaZDialog : public JizdaDialog
{
    Q_OBJECT
public:
    explicit TAutaZDialog(const Sluzby& sluzby, QWidget* parent = nullptr);
    // Starts a new record in dataset and shows the empty form.
    void otevri(Dataset* dataset, Puvod puvod) override;

protected:
    void potvrd(Auta::Cesta cesta) override;
};
