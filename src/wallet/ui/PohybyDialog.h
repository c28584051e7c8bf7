#pragma once

#include "KvDialog.h"
#include "PenezenkaLogika.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// What the monthly and yearly statistics of the wallet share: the
// "Statistika" window under the "Peněženka" title, the period inputs above
// "Příjmy", "Výdaje" and "Konečný zůstatek", and "Zobrazit" enabled while
// every input holds text. Changing an input empties the values.
class PohybyDialog : public KvDialog
{
    Q_OBJECT
public:
    QComboBox* rok() const { return m_rok; }
    QPushButton* zobrazit() const { return m_zobrazit; }
    QStringList vysledky() const; // the three values

protected:
    PohybyDialog(const QString& objekt, QWidget* parent);
    void pridejVstup(const QString& popisek, QComboBox* vstup);
    virtual bool vyplneno() const;
    // Computes and shows; a table error is shown and the values stay empty.
    virtual void spocitej() = 0;
    // On showing: the current period, values empty, focus on the first input.
    virtual void pripravVstupy() = 0;
    void ukaz(const Penezenka::Statistika& s);
    void showEvent(QShowEvent* event) override;
    void aktualizuj();

private:
    QGridLayout* m_vstupy;
    int m_pocetVstupu = 0;
    QComboBox* m_rok;
    QPushButton* m_zobrazit;
    QLabel* m_hodnoty[3];
};
