#pragma once

#include "ModulovaStranka.h"

// The Peněženka page.
class PenezenkaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit PenezenkaPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    KvDialog* dialogNovy() override;
    KvDialog* dialogEditace() override;
    KvDialog* dialogOdstraneni() override;
    KvDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
