#pragma once

#include "OdecetDialog.h"

// Adding a meter reading. Picking a kind copies the price, fixed charge and
// advances of its first reading; "Přidat" spreads the price over the kind.
class TEnergieNDialog : public OdecetDialog
{
    Q_OBJECT
public:
    explicit TEnergieNDialog(QWidget* parent = nullptr);
    // Starts a new record in e and shows the dialog with the distinct kinds.
    void otevri(Dataset* e, Puvod puvod) override;

protected:
    void druhZmenen(const std::optional<Energie::Platby>& platby) override;
};
