#pragma once

#include "ModulovaStranka.h"
#include "RodinaLogika.h"

class QLabel;

// The Family page: the members the current user may see, and the member
// whose birthday comes next. Its dialogs do the work; the page pattern opens
// them on R and redraws when they report a change.
class RodinaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit RodinaPanel(TDataModule1* data, QWidget* parent = nullptr);

    // The four nearest-birthday texts shown: name, date of birth, age, days.
    QStringList narozeniny() const;

protected:
    void vstupModulu() override;
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    // A user other than the administrator sees only his own record.
    Filter zakladniFiltr() const override;

private:
    void ukazNarozeniny(const Rodina::NejblizsiNarozeniny& n);
    QString uzivatel() const;

    QLabel* m_narozeniny[4] = {};
};
