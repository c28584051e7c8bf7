#pragma once

#include "ModulovaStranka.h"

// The Automobil page.
class AutaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit AutaPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    KvDialog* dialogNovy() override;
    KvDialog* dialogEditace() override;
    KvDialog* dialogOdstraneni() override;
    KvDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
