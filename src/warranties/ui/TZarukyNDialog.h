#pragma once

#include "ZarukaDialog.h"

// Adding a warranty: the description and place lists offer what is stored,
// both texts start empty; "Přidat" posts the new record.
class TZarukyNDialog : public ZarukaDialog
{
    Q_OBJECT
public:
    explicit TZarukyNDialog(QWidget* parent = nullptr);
    // Starts a new record in z and shows the empty form.
    void otevri(Dataset* z, Puvod puvod) override;
};
