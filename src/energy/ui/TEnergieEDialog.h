#pragma once

#include "OdecetDialog.h"

// Editing a meter reading. Picking a kind copies only the price of its first
// reading; "Editovat" spreads the price over the reading's kind.
class TEnergieEDialog : public OdecetDialog
{
    Q_OBJECT
public:
    explicit TEnergieEDialog(QWidget* parent = nullptr);
    // Puts e's current reading into edit mode (an empty table starts a new
    // one) and shows it with the distinct kinds.
    void otevri(Dataset* e, Puvod puvod) override;

protected:
    void druhZmenen(const std::optional<Energie::Platby>& platby) override;
};
