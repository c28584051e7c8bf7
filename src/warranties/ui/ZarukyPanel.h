#pragma once

#include "ModulovaStranka.h"

// The Záruky page.
class ZarukyPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit ZarukyPanel(TDataModule1* data, QWidget* parent = nullptr);

protected:
    KvDialog* dialogNovy() override;
    KvDialog* dialogEditace() override;
    KvDialog* dialogOdstraneni() override;
    KvDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
};
