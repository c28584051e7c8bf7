#pragma once

#include "ModulovaStranka.h"
#include "RodinaLogika.h"

class QLabel;

// The Family page: the members the current user may see, and the member
// whose birthday comes next. Its dialogs do the work; the page opens them on
// R and redraws when they report a change.
class RodinaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit RodinaPanel(TDataModule1* data, QWidget* parent = nullptr);

    // The four nearest-birthday texts shown: name, date of birth, age, days.
    QStringList narozeniny() const;

protected:
    void vstupModulu() override;
    KvDialog* dialogNovy() override;
    KvDialog* dialogEditace() override;
    KvDialog* dialogOdstraneni() override;
    KvDialog* dialogVyberu() override;
    void novyZaznam() override;
    void editovatZaznam() override;
    void odstranitZaznam() override;
    void provestVyber() override;
    void zrusitVyber() override;

private:
    void ukazNarozeniny(const Rodina::NejblizsiNarozeniny& n);
    void poZmene();
    void pouzijVyber(const Rodina::Vyber& vyber);
    QString uzivatel() const;

    QLabel* m_narozeniny[4] = {};
};
