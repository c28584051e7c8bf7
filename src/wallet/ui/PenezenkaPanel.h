#pragma once

#include "ModulovaStranka.h"

class QLabel;

// The Peněženka page: the cash balance and the filter sum above the grid.
class PenezenkaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit PenezenkaPanel(TDataModule1* data, QWidget* parent = nullptr);

    QString hotovost() const;     // the balance text, without "Kč"
    QString soucetVyberu() const; // empty while no filter is applied
    // Recomputes "Momentální hotovost :"; a table error is shown.
    void obnovHotovost();

protected:
    void vstupModulu() override;
    void poVyberu() override;
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;

private:
    // The page's own dialogs recompute the balance after a change they made from here.
    template <class D> D* sledovany();
    void dialogZmenil();

    QLabel* m_hotovost;
    QLabel* m_soucet;
};
