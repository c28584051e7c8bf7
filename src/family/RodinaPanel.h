/*
 * Ties the general module page to the family data and its dialogs for adding, editing, deleting
 * and filtering.
 */
#pragma once

#include "ModulovaStranka.h"

// The Family page.
class RodinaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit RodinaPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    KvDialog* dialogNovy() override;
    KvDialog* dialogEditace() override;
    KvDialog* dialogOdstraneni() override;
    KvDialog* dialogVyberu() override;
};
