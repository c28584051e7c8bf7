#pragma once

#include "EnergieLogika.h"
#include "KvDialog.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// What the three statistics dialogs share: the "Statistika" window under
// the "Energie" title, their inputs above four value lines, "Zobrazit"
// enabled while every input holds text. Changing an input clears the
// results; nothing is stored.
class StatistikaDialog : public KvDialog
{
    Q_OBJECT
public:
    QComboBox* druh() const { return m_druh; }
    QPushButton* zobrazit() const { return m_zobrazit; }
    // The four value lines and the difference label, in that order.
    QStringList vysledky() const;
    QLabel* stitekRozdilu() const { return m_stitek; }

protected:
    StatistikaDialog(const QString& objekt, const QString& druhaRadka, QWidget* parent);
    // Adds one of the dialog's own inputs; they stand above the kind.
    void pridejVstup(const QString& popisek, QWidget* vstup);
    // Every input of the dialog is non-empty.
    virtual bool vyplneno() const = 0;
    // Computes and shows; a table error or a bad input is shown and the
    // lines stay as they were.
    virtual void spocitej() = 0;
    void ukazVysledek(const Energie::Vysledek& v);
    void vymazVysledky();
    // Connects an input so that a change clears the results.
    void sleduj(QComboBox* vstup);
    void sleduj(class QLineEdit* vstup);
    // On showing, after the kinds were filled and kind and results cleared.
    virtual void pripravVstupy() = 0;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void aktualizuj();

private:
    bool priprav(); // fills the kinds, clears kind and results

    QGridLayout* m_vstupy;
    int m_pocetVstupu = 0;
    QLabel* m_popisekDruhu;
    QComboBox* m_druh;
    QPushButton* m_zobrazit;
    QLabel* m_hodnoty[4];
    QLabel* m_stitek;
};
