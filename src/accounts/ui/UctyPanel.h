#pragma once

#include "ModulovaStranka.h"

class QComboBox;
class TUctyIDialog;
class QLabel;
class QPushButton;

// The Účty page: the account chooser above the cover, and under it the
// chosen account's number, bank and owner, its balance, the filter sum and
// its movements.
class UctyPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit UctyPanel(TDataModule1* data, QWidget* parent = nullptr);

    QComboBox* seznamUctu() const { return m_seznam; }
    QPushButton* vybrat() const { return m_vybrat; }
    QString cislo() const;        // the chosen account, empty while none is
    QString banka() const;
    QString majitel() const;
    QString zustatek() const;     // the balance text, without "Kč"
    QString soucetVyberu() const; // empty while no filter is applied

    // "Vybrat": the account in the list's text, if the register has it.
    void vyberUcet();
    // Recomputes "Zústatek na účtu :"; a table error is shown.
    void obnovZustatek();
    // "Importovat výpis…" with the file chosen: the preview of the statement
    // for the chosen account. A file that cannot be read is reported.
    void importujVypis(const QString& cesta);
    TUctyIDialog* importDialog();

protected:
    void vstupModulu() override;
    void poVyberu() override;
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;
    void ctvrtyPrikaz(const QString& id) override;

private:
    // Opens the account on both cursors and shows it; false leaves the cover up.
    bool ukazUcet(const QString& cislo, bool hlasitChybejici);
    QString poleRazeni() const;
    void poImportu();
    template <class D> D* sledovany();

    QComboBox* m_seznam;
    QPushButton* m_vybrat;
    QLabel* m_info[3];
    QLabel* m_zustatek;
    QLabel* m_soucet;
    TUctyIDialog* m_import = nullptr;
};
