#pragma once

#include "ModulovaStranka.h"

class QComboBox;
class QLabel;
class QPushButton;

// The Automobil page: the choice of the car above its logbook, the car's
// plate and name, and the total of kilometres driven.
class AutaPanel : public ModulovaStranka
{
    Q_OBJECT
public:
    explicit AutaPanel(TDataModule1* data, QWidget* parent = nullptr);
    ~AutaPanel() override;

    // The page of this program, for the car dialogs; nullptr before it exists.
    static AutaPanel* stranka();

    // The current car; empty while none is chosen.
    QString spz() const;
    QString druh() const;
    QString celkem() const; // the total text, without "km"
    QComboBox* seznamAut() const { return m_seznam; }
    QPushButton* vybrat() const { return m_vybrat; }

    // "Vybrat": makes the car of the list's text the current one.
    void vyberAuto();
    // Recomputes "Celkový počet ujetých km"; a table error is shown.
    void obnovCelkem();

protected:
    void vstupModulu() override;
    ZaznamDialog* dialogNovy() override;
    ZaznamDialog* dialogEditace() override;
    ZaznamDialog* dialogOdstraneni() override;
    VyberDialog* dialogVyberu() override;
    KvDialog* dialogCtvrty(const QString& prikaz) override;

private:
    template <class D> D* sledovany();
    // Points A and A1 at the car's logbook, opens them without a filter at
    // the last entry and shows the car; false (the error shown) on failure.
    bool otevriAuto(const QString& spz, const QString& druh);
    void naplnSeznam();

    QComboBox* m_seznam;
    QPushButton* m_vybrat;
    QLabel* m_spz;
    QLabel* m_druh;
    QLabel* m_celkem;
};
