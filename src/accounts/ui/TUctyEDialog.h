#pragma once

#include "UctyPohybDialog.h"

// Editing a movement ("Editace záznamu"). Every ticked target is checked
// before the movement is saved: a missing car saves nothing and keeps the
// dialog open with what was typed, so a mirror never keeps old values
// beside an edited movement.
class TUctyEDialog : public UctyPohybDialog
{
    Q_OBJECT
public:
    explicit TUctyEDialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Puvod puvod) override;

protected:
    void proved() override;

private:
    Ucty::Pohyb m_stary; // the values the mirrors carry
};
