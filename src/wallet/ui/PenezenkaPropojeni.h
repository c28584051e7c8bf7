#pragma once

#include "PenezenkaLogika.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;

// The link controls of the add, edit and delete dialogs: "Propojit s účtem
// číslo" with the account list, "Propojit s automobilem SPZ" with the car
// list and the kind of a car cost. Both lists can be typed into.
class PenezenkaPropojeni : public QWidget
{
    Q_OBJECT
public:
    explicit PenezenkaPropojeni(QWidget* parent = nullptr);

    // Fills both lists from the registers, sets their texts from the
    // settings "Ucet" and "Auto", unticks both and chooses the fuel. False
    // (and the error shown) when a register cannot be read.
    bool priprav();
    Penezenka::Propojeni propojeni() const;
    // The ticked targets that were found are remembered for next time: both
    // after the links were done, the account alone when only the car was missing.
    void zapamatuj(Penezenka::Kontrola kontrola = Penezenka::Kontrola::Vse) const;

    QCheckBox* ucet() const { return m_ucet; }
    QComboBox* cisloUctu() const { return m_cislo; }
    QCheckBox* automobil() const { return m_automobil; }
    QComboBox* spz() const { return m_spz; }
    QRadioButton* pohonneHmoty() const { return m_pohonne; }
    QRadioButton* ostatniNaklady() const { return m_ostatni; }

private:
    QCheckBox* m_ucet;
    QComboBox* m_cislo;
    QCheckBox* m_automobil;
    QComboBox* m_spz;
    QRadioButton* m_pohonne;
    QRadioButton* m_ostatni;
};
