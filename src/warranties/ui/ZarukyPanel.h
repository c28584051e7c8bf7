#pragma once

#include "ModulovaStranka.h"

// The Záruky page.
class ZarukyPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit ZarukyPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
