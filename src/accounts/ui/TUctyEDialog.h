#pragma once

#include "UctyPohybDialog.h"

// Editing a movement ("Editace záznamu"). A car that is not registered
// saves nothing and keeps the dialog open with what was typed, so a mirror
// never keeps old values beside an edited movement.
class TUctyEDialog : public UctyPohybDialog
{
    Q_OBJECT
public:
    explicit TUctyEDialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Puvod puvod) override;
};
