#pragma once

#include "ZarukaDialog.h"

// Editing a warranty: the form starts with the record's values, the lists
// are filled without losing them; "Editovat" posts the change.
class TZarukyEDialog : public ZarukaDialog
{
    Q_OBJECT
public:
    explicit TZarukyEDialog(QWidget* parent = nullptr);
    // Puts z's current record into edit mode (an empty table starts a new
    // one) and shows it.
    void otevri(Dataset* z, Puvod puvod) override;
};
