#pragma once

#include "ModulovaStranka.h"

// The Automobil page.
class AutaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit AutaPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
