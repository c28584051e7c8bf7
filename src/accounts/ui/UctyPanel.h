#pragma once

#include "ModulovaStranka.h"

// The Účty page.
class UctyPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit UctyPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
