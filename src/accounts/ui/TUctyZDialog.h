#pragma once

#include "UctyPohybDialog.h"

// Adding a movement ("Přidání záznamu"). The movement is posted first; a
// missing car is then reported with the movement saved and no mirror
// written, so the next "Přidat" stores the form into the same movement and
// writes each mirror once.
class TUctyZDialog : public UctyPohybDialog
{
    Q_OBJECT
public:
    explicit TUctyZDialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Puvod puvod) override;

protected:
    void proved() override;
};
