#pragma once

#include "UctyPohybDialog.h"

// Adding a movement ("Přidání záznamu"). A car that is not registered is
// reported with the movement saved and no mirror written, so the next
// "Přidat" writes each mirror once.
class TUctyZDialog : public UctyPohybDialog
{
    Q_OBJECT
public:
    explicit TUctyZDialog(QWidget* parent = nullptr);
    void otevri(Dataset* u, Puvod puvod) override;
};
